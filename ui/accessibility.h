#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>
#include <QWidget>

/**
 * What screen readers are told of the programs' own widgets beyond what the toolkit tells of its own: the windows
 * are frames named by their titles, and the batch gauge's value is its percentage.
 */
namespace Accessibility {

/** Installs the interfaces; once per program, before anything asks. */
void install();

} // namespace Accessibility

/** The batch gauge: its range is finer than a percent, what it tells a screen reader is the percent. */
class PercentGauge final : public QProgressBar
{
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

    /** The share of the range done, 0 to 100. */
    int percent() const;
};

/**
 * The bitrate slider: its positions stand for LAME's bitrates, and what it tells a screen reader as its value is
 * the bitrate in kbit/s, not the position.
 */
class BitrateSlider final : public QSlider
{
    Q_OBJECT

public:
    using QSlider::QSlider;

    /** The bitrate in kbit/s of the slider's position. */
    int bitrate() const;
    /** Moves to the position of the bitrate the table holds nearest to the one given. */
    void setBitrate(int bitrate);
};

/**
 * A picture that works as a button: reached by Tab, pressed by Space, told to a screen reader as a push button
 * with its name. It shows its second picture while the pointer was over it and while it has the focus.
 */
class PictureButton final : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(const QPixmap &normal, const QPixmap &highlighted, QWidget *parent);

    void setHighlighted(bool highlighted);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_normal;
    QPixmap m_highlightedPicture;
    bool m_highlighted = false;
};

/**
 * Says a text to a screen reader without showing anything: Orca, like other readers, speaks a notification as it
 * appears, while it stays silent on labels that change away from the focus. The announcer is an empty widget of
 * one pixel that a screen reader takes for a notification; each text shows it anew. Texts that come faster than a
 * listener can follow are paced: the last of them is said once the pause is over.
 */
class Announcer final : public QWidget
{
    Q_OBJECT

public:
    /** The pause between two announcements. */
    static constexpr int PauseMs = 1500;

    explicit Announcer(QWidget *window);

    /** The text is said, now or after the pause, unless it is what was said last. */
    void say(const QString &text);
    /** The text stands as known without being said: what a screen reader reads anyway, as a window opens. */
    void know(const QString &text) { setAccessibleName(text); }

private:
    void announce();

    QString m_pending;
    QTimer m_pause;
};
