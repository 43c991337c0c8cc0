#include "uilanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

/** Where the build puts the programs' translations: resources of the executable, beside nothing on disk. */
const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString CatalogueName = QStringLiteral("tolvane");

// Qt turns its widgets right to left when the loaded translation says so; the entry's text must match Qt's own
// to the letter, its comment included, for the translation to be found.
[[maybe_unused]] constexpr struct
{
    const char *source;
    const char *comment;
} LayoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                                       "Translate this string to the string 'LTR' in left-to-right languages or to "
                                       "'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper "
                                       "widget layout.");

/** The translators installed now; the only owner of them. */
struct Installed
{
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    /** The language of the program's translator, as its file names it. */
    QString language;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

/** "pt-BR" → "pt_BR", then "pt"; "zh-Hans-CN" → "zh_CN", then "zh"; "de" → "de". */
QStringList candidates(const QString &language)
{
    const QString name = QLocale(language).name();
    QStringList names{name};
    const QString bare = name.section(u'_', 0, 0);
    if (bare != name)
        names.append(bare);
    return names;
}

std::unique_ptr<QTranslator> loaded(const QStringList &baseNames, const QString &name, const QString &folder)
{
    for (const QString &baseName : baseNames) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(baseName + u'_' + name, folder))
            return translator;
    }
    return nullptr;
}

} // namespace

namespace UiLanguage {

QStringList shipped()
{
    QStringList languages;
    const QStringList files = QDir(CatalogueFolder).entryList({CatalogueName + QStringLiteral("_*.qm")}, QDir::Files);
    for (const QString &file : files)
        languages.append(QFileInfo(file).completeBaseName().mid(CatalogueName.size() + 1));
    return languages;
}

void uninstall()
{
    Installed &now = installed();
    for (std::unique_ptr<QTranslator> *translator : {&now.program, &now.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    now.language.clear();
}

QString install(const QStringList &languages)
{
    uninstall();
    const QStringList ours = shipped();
    for (const QString &language : languages) {
        // English is the programs' own language: a user who puts it before another wants it.
        if (QLocale(language).language() == QLocale::English)
            return {};
        for (const QString &name : candidates(language)) {
            if (!ours.contains(name))
                continue;
            Installed &now = installed();
            now.program = loaded({CatalogueName}, name, CatalogueFolder);
            if (!now.program)
                continue;
            QCoreApplication::installTranslator(now.program.get());
            // Qt's own texts, when the system has them (Debian's qt6-translations-l10n): "qt_de" gathers Qt's
            // modules; a language without it may still have its base module's.
            now.qt = loaded({QStringLiteral("qt"), QStringLiteral("qtbase")}, name,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            if (now.qt)
                QCoreApplication::installTranslator(now.qt.get());
            now.language = name;
            return name;
        }
    }
    return {};
}

QString current()
{
    return installed().language;
}

QString localizedFolder(const QString &folder)
{
    const QString language = current();
    if (language.isEmpty())
        return folder;
    const QString localized = QDir(folder).filePath(language);
    return QFileInfo(localized).isDir() ? localized : folder;
}

} // namespace UiLanguage
