#include "thelpviewer.h"

#include "apperror.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

namespace {

const QString VirtualFolder = QStringLiteral("help");
const QSize ViewerSize(760, 520);

/** A text browser that reads its pages and pictures from the help file. */
class HelpBrowser final : public QTextBrowser
{
public:
    HelpBrowser(QHelpEngine *engine, QWidget *parent)
        : QTextBrowser(parent)
        , m_engine(engine)
    {}

    QVariant loadResource(int type, const QUrl &url) override
    {
        if (url.scheme() == u"qthelp")
            return m_engine->fileData(url);
        return QTextBrowser::loadResource(type, url);
    }

private:
    QHelpEngine *m_engine;
};

} // namespace

// The texts the help has always given when it could not be shown; a bare CR parts the first one.
const QString THelpViewer::NotInstalledText = QStringLiteral("HHCtrl.OCX not installed!\r HTMLHELP cannot displayed!");
const QString THelpViewer::NotLoadedText = QStringLiteral("Function HTMLHELP cannot loaded!");

THelpViewer::THelpViewer(const QString &helpFile, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_helpFile(helpFile)
{
    setObjectName(QStringLiteral("HelpViewer"));
    resize(ViewerSize);
    auto *closing = new QAction(this);
    closing->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);
}

THelpViewer::~THelpViewer() = default;

void THelpViewer::setUp()
{
    if (!QFileInfo(m_helpFile).isFile())
        throw AppError(NotInstalledText);
    // The help engine keeps its register of help files in a collection file of its own; one in a private
    // folder leaves nothing behind and never meets another program's.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        throw AppError(NotLoadedText);
    auto *engine = new QHelpEngine(folder->filePath(QStringLiteral("help.qhc")), this);
    engine->setReadOnly(false); // it registers the help file in its collection
    const QString name = QHelpEngineCore::namespaceName(m_helpFile);
    if (!engine->setupData() || name.isEmpty() || !engine->registerDocumentation(m_helpFile)) {
        delete engine;
        throw AppError(name.isEmpty() ? NotInstalledText : NotLoadedText);
    }

    m_collectionFolder = std::move(folder);
    m_engine = engine;
    m_namespace = name;
    m_browser = new HelpBrowser(m_engine, this);
    m_browser->setObjectName(QStringLiteral("HelpPage"));
    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_engine->contentWidget());
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 560});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, m_browser,
            [this](const QUrl &link) { m_browser->setSource(link); });
    // One click on a topic opens it, as in a web page's side bar.
    connect(m_engine->contentWidget(), &QTreeView::clicked, m_browser, [this](const QModelIndex &index) {
        if (const QHelpContentItem *item = m_engine->contentModel()->contentItemAt(index))
            m_browser->setSource(item->url());
    });
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(m_browser->documentTitle()); });
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, m_engine->contentWidget(),
            &QTreeView::expandAll);
    m_engine->contentModel()->createContents(QString());
    ++m_setups;
}

void THelpViewer::ShowHtmlHelp(const QString &topic)
{
    if (!m_engine)
        setUp();
    m_browser->setSource(QUrl(QStringLiteral("qthelp://%1/%2/%3").arg(m_namespace, VirtualFolder, topic)));
    show();
    raise();
    activateWindow();
}

QString THelpViewer::currentTopic() const
{
    return m_browser ? m_browser->source().fileName() : QString();
}
