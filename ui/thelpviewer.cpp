#include "thelpviewer.h"

#include "apperror.h"
#include "modules.h"

#include <QAction>

namespace {

const QSize ViewerSize(760, 520);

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
    const auto create =
        reinterpret_cast<Modules::CreateHelpPages>(Modules::entry(Modules::Help, Modules::CreateHelpPagesEntry));
    if (!create)
        throw AppError(NotLoadedText);
    Modules::HelpSetUp outcome = Modules::HelpSetUp::NotLoaded;
    std::unique_ptr<Modules::HelpPages> pages(create(m_helpFile, this, &outcome));
    if (!pages)
        throw AppError(outcome == Modules::HelpSetUp::NotInstalled ? NotInstalledText : NotLoadedText);
    m_pages = std::move(pages);
    ++m_setups;
}

void THelpViewer::ShowHtmlHelp(const QString &topic)
{
    if (!m_pages)
        setUp();
    m_pages->showTopic(topic);
    show();
    raise();
    activateWindow();
}

QString THelpViewer::currentTopic() const
{
    return m_pages ? m_pages->currentTopic() : QString();
}
