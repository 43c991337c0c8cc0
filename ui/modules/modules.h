#pragma once

#include <QString>

class QWidget;

/**
 * The parts of the program that need large libraries only some runs use (audio, the help engine) live in
 * modules beside the executable, loaded on first use: a start then loads only what every run needs.
 */
namespace Modules {

inline const QString Sound = QStringLiteral("libtolvanesound.so");
inline const QString Help = QStringLiteral("libtolvanehelp.so");

/** The sound module's entry: plays the file, waiting no longer than durationMs and a little more. */
using PlaySound = void (*)(const QString &path, int durationMs);
inline constexpr char PlaySoundEntry[] = "tolvanePlaySound";

/** The help module's pages: the contents beside the page of a topic, inside the viewer's window. */
class HelpPages
{
public:
    virtual ~HelpPages() = default;
    /** Shows a topic, by its file name in the help file. */
    virtual void showTopic(const QString &topic) = 0;
    /** The page shown, as its file name in the help file. */
    virtual QString currentTopic() const = 0;
};

enum class HelpSetUp { Done, NotInstalled, NotLoaded };

/**
 * The help module's entry: sets the help file up and lays its pages into the window; null, with the reason in
 * outcome, when it cannot.
 */
using CreateHelpPages = HelpPages *(*)(const QString &helpFile, QWidget *window, HelpSetUp *outcome);
inline constexpr char CreateHelpPagesEntry[] = "tolvaneCreateHelpPages";

/** The module's entry, loaded from beside the executable; null when the module or the entry is missing. */
void *entry(const QString &module, const char *name);

} // namespace Modules
