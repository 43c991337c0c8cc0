#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QWidget;

/** The log viewer: the run log of the last batch in a read-only text box. */
class TFormLog final : public QDialog
{
    Q_OBJECT

public:
    TFormLog(const QString &caption, const QStringList &lines, QWidget *owner);

    /** Centred over the owner, outer sizes, halves truncated; the caller keeps it on the screen. */
    static QPoint centredOver(const QRect &owner, const QSize &own);
    /**
     * The viewer's inner size: as wide as a log line needs (lineWidth) and never narrower than it was drawn, as
     * high as it was drawn, both within the screen's free area with the frame.
     */
    static QSize openingSize(int lineWidth, const QSize &frame, const QRect &area);
    /** The OK button's left edge for a panel width: centred, truncated toward zero. */
    static int buttonLeft(int panelWidth, int buttonWidth);

    QPlainTextEdit *MemoLog = nullptr;
    QWidget *PanelBottom = nullptr;
    QPushButton *ButtonOK = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PanelBottomResize();
};
