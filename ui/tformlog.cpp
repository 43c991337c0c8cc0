#include "tformlog.h"

#include "windowplacement.h"
#include "windowplacer.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QSize DesignSize(384, 254);
constexpr int PanelHeight = 37;
const QSize ButtonSize(75, 25);
constexpr int ButtonTop = 7;
/** The run log's lines are rarely longer: LAME's statistics, a verdict with a file name. */
constexpr int LineCharacters = 100;

} // namespace

TFormLog::TFormLog(const QString &caption, const QStringList &lines, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);

    MemoLog = new QPlainTextEdit(this);
    MemoLog->setAccessibleName(tr("Run log"));
    MemoLog->setReadOnly(true);
    // A caret the arrow keys move, line by line, as a screen reader reads the log.
    MemoLog->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    MemoLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoLog->setPlainText(lines.join(u'\n'));

    PanelBottom = new QWidget(this);
    PanelBottom->setFixedHeight(PanelHeight);
    PanelBottom->installEventFilter(this);
    ButtonOK = new QPushButton(tr("&OK"), PanelBottom);
    ButtonOK->setGeometry(QRect(QPoint(0, ButtonTop), ButtonSize));
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MemoLog);
    layout->addWidget(PanelBottom);
    // Wide enough for a log line beside the scroll bar, the frame taken as the owner's (this one has none yet).
    const QSize frame = owner ? WindowPlacer::frameOf(*owner) : QSize(0, 0);
    const QRect area = WindowPlacer::areaFor(owner ? owner->frameGeometry() : QRect(pos(), DesignSize));
    const int lineWidth = MemoLog->fontMetrics().averageCharWidth() * LineCharacters +
                          MemoLog->verticalScrollBar()->sizeHint().width() + 2 * MemoLog->frameWidth() +
                          int(MemoLog->document()->documentMargin() * 2);
    const QSize size = openingSize(lineWidth, frame, area);
    resize(size);
    if (owner) {
        const QPoint centred = centredOver(owner->frameGeometry(), size + frame);
        move(WindowPlacement::fitInside(QRect(centred, size), frame, area).topLeft());
    }
}

QSize TFormLog::openingSize(int lineWidth, const QSize &frame, const QRect &area)
{
    const QSize wanted(std::max(DesignSize.width(), lineWidth), DesignSize.height());
    return wanted.boundedTo(area.size() - frame);
}

// For an owner at left 100 and 800 wide, a viewer 384 wide lands at 100 + 416 / 2 = 308. With an
// owner 301 wide, -83 / 2 gives -41, so it starts at 59, left of its owner.
QPoint TFormLog::centredOver(const QRect &owner, const QSize &own)
{
    // Integer division truncates toward zero, also for a viewer larger than its owner.
    return {owner.left() + (owner.width() - own.width()) / 2, owner.top() + (owner.height() - own.height()) / 2};
}

// A panel of 384 and a button of 75 give 309 / 2 = 154; the odd pixel falls to the right.
int TFormLog::buttonLeft(int panelWidth, int buttonWidth)
{
    return (panelWidth - buttonWidth) / 2;
}

void TFormLog::PanelBottomResize()
{
    ButtonOK->move(buttonLeft(PanelBottom->width(), ButtonOK->width()), ButtonOK->y());
}

bool TFormLog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PanelBottom && event->type() == QEvent::Resize)
        PanelBottomResize();
    // The resize is only observed, then passed on, so the panel still handles it.
    return QDialog::eventFilter(watched, event);
}
