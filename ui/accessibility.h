#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QProgressBar>
#include <QSlider>
#include <QStringList>
#include <QTimer>
#include <QWidget>

/**
 * What screen readers are told of the programs' own widgets beyond what the toolkit tells of its own: the windows
 * are frames named by their titles, and the batch gauge's value is its percentage.
 */
namespace Accessibility {

/** Installs the interfaces; once per program, before anything asks. */
void install();
/**
 * The label is for the eye alone: a screen reader, which reads a dialog's loose labels as it opens, leaves it out.
 * What it shows must reach the reader another way, as the description of the control it belongs to. Call before the
 * label is shown.
 */
void leaveToSight(QWidget *label);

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
 * one pixel that a screen reader takes for a notification; each text shows it anew. A reader breaks off what it
 * was saying for a notification, so texts are paced, one per pause: of status texts only the latest waiting one is
 * said, news (a file's start, a failure) is said in the order it came. While held, as a question is read, nothing
 * is said; what waits is said once the reader has read what the user came back to.
 */
class Announcer final : public QWidget
{
    Q_OBJECT

public:
    /** The pause between two announcements. */
    static constexpr int PauseMs = 1500;
    /** After a hold: the reader reads the window the focus came back to first. */
    static constexpr int AfterHoldMs = 2500;

    explicit Announcer(QWidget *window);

    /** A status text: said, now or after the pause, unless it is what was said last; a later one replaces it. */
    void say(const QString &text);
    /** News: each is said, after the texts waiting before it. */
    void tell(const QString &text);
    /** The text stands as known without being said: what a screen reader reads anyway, as a window opens. */
    void know(const QString &text) { setAccessibleName(text); }
    /** Nothing is said while held: a question or dialog is being read. */
    void setHeld(bool held);
    bool isHeld() const { return m_held; }
    /** Whether texts wait to be said. */
    bool isWaiting() const { return !m_news.isEmpty() || !m_pending.isEmpty(); }
    /** Whether the last text has had its pause and nothing waits: a question may open without cutting one off. */
    bool isQuiet() const { return !isWaiting() && !m_pause.isActive(); }

signals:
    /** A text was said: shown as a notification. */
    void announced(const QString &text);
    /** The last text's pause is over and nothing waits. */
    void quietened();

private:
    void next();
    void announce(const QString &text);

    /** The status text waiting, after the news. */
    QString m_pending;
    QStringList m_news;
    QTimer m_pause;
    bool m_held = false;
};
