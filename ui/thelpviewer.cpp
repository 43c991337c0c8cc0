#include "thelpviewer.h"

#include "accessibility.h"
#include "apperror.h"
#include "windowplacement.h"
#include "windowplacer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace {

const QSize ViewerSize(760, 520);
constexpr int ContentsWidth = 200;
/** The topics under the first in the contents, in their order there. */
const QStringList ContentTopics = {HelpTopics::Questions, HelpTopics::Options, HelpTopics::CommandLine};

/** The page's own title, or its file name when it names none. */
QString pageTitle(const QString &path)
{
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch match = title.match(QString::fromUtf8(file.read(4096)));
    return match.hasMatch() ? match.captured(1).simplified() : QFileInfo(path).completeBaseName();
}

} // namespace

THelpViewer::THelpViewer(const QString &helpFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_helpFolder(helpFolder)
{
    setObjectName(QStringLiteral("HelpViewer"));
    resize(ViewerSize);
    auto *closing = new QAction(this);
    closing->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
}

void THelpViewer::setUp()
{
    // No folder means no help was installed; a folder short of a topic's page is a help that cannot be loaded.
    const QDir folder(m_helpFolder);
    if (!QFileInfo(m_helpFolder).isDir())
        throw AppError(NotInstalledText);
    QStringList topics = ContentTopics;
    if (folder.exists(HelpTopics::CueSheets))
        topics.append(HelpTopics::CueSheets);
    QStringList titles;
    for (const QString &topic : QStringList{HelpTopics::Contents} + topics) {
        const QString title = pageTitle(folder.filePath(topic));
        if (title.isEmpty())
            throw AppError(NotLoadedText);
        titles.append(title);
    }

    m_contents = new QTreeWidget(this);
    m_contents->setAccessibleName(tr("Contents"));
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setHeaderHidden(true);
    auto *top = new QTreeWidgetItem(m_contents, {titles.takeFirst()});
    top->setData(0, Qt::UserRole, HelpTopics::Contents);
    for (qsizetype i = 0; i < topics.size(); ++i) {
        auto *entry = new QTreeWidgetItem(top, {titles.at(i)});
        entry->setData(0, Qt::UserRole, topics.at(i));
    }
    m_contents->expandAll();
    // One click on a topic opens it, as in a web page's side bar.
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { showSource(item->data(0, Qt::UserRole).toString()); });
    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { showSource(item->data(0, Qt::UserRole).toString()); });

    m_page = new QTextBrowser(this);
    m_page->setAccessibleName(tr("Help page"));
    m_page->setObjectName(QStringLiteral("HelpPage"));
    m_page->setSearchPaths({m_helpFolder});
    m_page->setOpenExternalLinks(true);
    // A caret the arrow keys move, line by line, as a screen reader reads a page; links stay reachable by Tab.
    m_page->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // A link reached by Tab tells a screen reader nothing by itself: it is told as a link, with its words.
    m_announcer = new Announcer(this);
    m_page->installEventFilter(this);
    connect(m_page, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(m_page->documentTitle()); });

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ContentsWidth, ViewerSize.width() - ContentsWidth});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    // The page takes the keys first: arrows and page keys scroll it, Tab walks its links.
    m_page->setFocus();
    ++m_setups;
}

bool THelpViewer::eventFilter(QObject *watched, QEvent *event)
{
    // Tab and Shift+Tab move to a link and select its words, which a screen reader is not told of: once the page
    // has moved, the link is told.
    if (watched == m_page && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            QTimer::singleShot(0, this, [this] { tellFocusedLink(); });
    }
    return QWidget::eventFilter(watched, event);
}

void THelpViewer::tellFocusedLink()
{
    const QTextCursor cursor = m_page->textCursor();
    if (cursor.hasSelection() && !cursor.charFormat().anchorHref().isEmpty())
        m_announcer->say(tr("link %1").arg(cursor.selectedText()));
}

void THelpViewer::ShowHtmlHelp(const QString &topic)
{
    if (!m_page)
        setUp();
    showSource(topic);
    // Opened the first time within the screen's free area, centred on it; later the user's own place and size stay,
    // brought back inside the screen's free area when they are no longer on it as the viewer opens again.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *where = QGuiApplication::primaryScreen()) {
            const QRect area = where->availableGeometry();
            resize(size().boundedTo(area.size() * 9 / 10));
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    } else if (!isVisible()) {
        const QRect now(pos(), size());
        const QRect fitted = WindowPlacement::fitInside(now, WindowPlacer::frameOf(*this), WindowPlacer::areaFor(now));
        resize(fitted.size());
        move(fitted.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void THelpViewer::showSource(const QString &topic)
{
    m_page->setSource(QUrl::fromLocalFile(QDir(m_helpFolder).filePath(topic)));
}

QString THelpViewer::currentTopic() const
{
    return m_page ? m_page->source().fileName() : QString();
}

QStringList THelpViewer::contentTitles() const
{
    QStringList titles;
    if (m_contents) {
        for (QTreeWidgetItemIterator it(m_contents); *it; ++it)
            titles.append((*it)->text(0));
    }
    return titles;
}
