// The help viewer's pages through Qt's help engine, which the program loads only when help is first asked
// for: the engine and its database libraries would otherwise be loaded at every start.

#include "modules.h"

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

#include <memory>

namespace {

const QString VirtualFolder = QStringLiteral("help");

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

class EnginePages final : public Modules::HelpPages
{
public:
    EnginePages(std::unique_ptr<QTemporaryDir> folder, QHelpEngine *engine, const QString &name, QWidget *window)
        : m_collectionFolder(std::move(folder))
        , m_engine(engine)
        , m_namespace(name)
    {
        m_browser = new HelpBrowser(m_engine, window);
        m_browser->setObjectName(QStringLiteral("HelpPage"));
        auto *splitter = new QSplitter(window);
        splitter->addWidget(m_engine->contentWidget());
        splitter->addWidget(m_browser);
        splitter->setStretchFactor(1, 1);
        splitter->setSizes({200, 560});
        auto *layout = new QHBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(splitter);
        QHelpContentWidget *contents = m_engine->contentWidget();
        QObject::connect(contents, &QHelpContentWidget::linkActivated, m_browser,
                         [this](const QUrl &link) { m_browser->setSource(link); });
        // One click on a topic opens it, as in a web page's side bar.
        QObject::connect(contents, &QTreeView::clicked, m_browser, [this](const QModelIndex &index) {
            if (const QHelpContentItem *item = m_engine->contentModel()->contentItemAt(index))
                m_browser->setSource(item->url());
        });
        QObject::connect(m_browser, &QTextBrowser::sourceChanged, window,
                         [this, window] { window->setWindowTitle(m_browser->documentTitle()); });
        QObject::connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents,
                         &QTreeView::expandAll);
        m_engine->contentModel()->createContents(QString());
    }

    void showTopic(const QString &topic) override
    {
        m_browser->setSource(QUrl(QStringLiteral("qthelp://%1/%2/%3").arg(m_namespace, VirtualFolder, topic)));
    }

    QString currentTopic() const override { return m_browser->source().fileName(); }

private:
    std::unique_ptr<QTemporaryDir> m_collectionFolder;
    QHelpEngine *m_engine;
    QString m_namespace;
    QTextBrowser *m_browser = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT Modules::HelpPages *tolvaneCreateHelpPages(const QString &helpFile, QWidget *window,
                                                                    Modules::HelpSetUp *outcome)
{
    if (!QFileInfo(helpFile).isFile()) {
        *outcome = Modules::HelpSetUp::NotInstalled;
        return nullptr;
    }
    // The help engine keeps its register of help files in a collection file of its own; one in a private
    // folder leaves nothing behind and never meets another program's.
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        *outcome = Modules::HelpSetUp::NotLoaded;
        return nullptr;
    }
    auto *engine = new QHelpEngine(folder->filePath(QStringLiteral("help.qhc")), window);
    engine->setReadOnly(false); // it registers the help file in its collection
    const QString name = QHelpEngineCore::namespaceName(helpFile);
    if (!engine->setupData() || name.isEmpty() || !engine->registerDocumentation(helpFile)) {
        delete engine;
        *outcome = name.isEmpty() ? Modules::HelpSetUp::NotInstalled : Modules::HelpSetUp::NotLoaded;
        return nullptr;
    }
    *outcome = Modules::HelpSetUp::Done;
    return new EnginePages(std::move(folder), engine, name, window);
}
