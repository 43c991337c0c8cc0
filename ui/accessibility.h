#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QProgressBar>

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
