/*
 * Builds a fixed-size picture dialog whose two clickable labels send their mouse events through
 * one event filter. Moves over either label switch the link's highlight, and a button release
 * either closes the dialog or opens the home page.
 */
#include "tfrmabout.h"

#include "artwork.h"
#include "programdescription.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

TfrmAbout::TfrmAbout(const ProgramDescription &program, QWidget *parent)
    // A title bar with a close button, as any window has: a click on the picture or Escape still closes it.
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_homePage(program.homePage)
{
    setWindowTitle(tr("About..."));
    setFixedSize(400, 234);

    Image1 = new QLabel(this);
    Image1->setPixmap(Artwork::aboutPicture(program.title));
    Image1->setGeometry(0, 0, 400, 234);
    // Without tracking, moves arrive only while a button is held; moves over the picture are what
    // take the link's highlight away.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    Label3 = new QLabel(tr("Version 2.0"), this);
    Label3->setFont(font);
    Label3->move(8, 66);
    Label3->adjustSize();
    Label4 = new QLabel(m_homePage, this);
    Label4->setFont(font);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->move(8, 98);
    Label4->setMouseTracking(true);
    Label4->installEventFilter(this);
    setLinkHighlighted(false);

    if (parent) {
        const QRect owner = parent->frameGeometry();
        // An owner frame at (100, 100) sized 800x600 has its centre at (499, 399); less this
        // dialog's (199, 116), the dialog goes to (300, 283).
        move(owner.center() - rect().center());
    }
}

void TfrmAbout::setLinkHighlighted(bool highlighted)
{
    QFont font = Label4->font();
    font.setBold(highlighted);
    font.setUnderline(highlighted);
    Label4->setFont(font);
    Label4->setStyleSheet(highlighted ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
    // No layout manages the label, so it must be resized here or the wider bold text would be cut
    // off.
    Label4->adjustSize();
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        setLinkHighlighted(watched == Label4);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Image1) {
            accept();
            return true;
        }
        if (watched == Label4) {
            QDesktopServices::openUrl(QUrl(m_homePage));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
