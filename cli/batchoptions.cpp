/*
 * Turns a batch's arguments into BatchOptions, writes the help for them and lays the chosen values
 * over the loaded settings. One table, Options, drives parsing, help and option names; optionsOf
 * filters it for the program at hand. parse finds an argument's row and hands the value to take,
 * which checks and stores it, and the first problem ends the walk as Parsed::error.
 * BatchCommand::run looks at that error before anything else and calls applyTo after reading the
 * settings, as applyTo overwrites their fields. Inputs, overwrite rule, log file and quiet flag do
 * not pass through applyTo; the batch command and the terminal host read them directly.
 */
#include "batchoptions.h"

#include "optionschoices.h"
#include "paths.h"
#include "programdescription.h"
#include "tglobalvars.h"
#include "tmp3settings.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

namespace {

// Ties a row of Options to its case in take. A new option needs a value here, a row in the table
// and a case there, and a line in applyTo if it overrides a setting.
enum class Option {
    Output,
    KeepFolders,
    NoKeepFolders,
    Jobs,
    Bitrate,
    Vbr,
    ReplayGain,
    Name,
    Delete,
    Overwrite,
    Log,
    Quiet,
    Help,
    Version
};

// One row of the table. An empty value name makes the option a switch: parse then refuses
// "--quiet=1" and does not consume the argument that follows.
struct OptionSpec
{
    Option option;
    // Null when the option has no one-letter form; findShort skips such rows and helpText fills
    // the gap with blanks.
    QChar shortName;
    // Without the leading dashes, which the code adds wherever it shows the name.
    QLatin1StringView longName;
    /** The value's name in the help; empty for a switch. */
    QLatin1StringView value;
    // For a program that is not an encoder the row is left out altogether, so parse calls the
    // option unknown and the help does not list it.
    bool encoderOnly;
    /** Translated where the help is written. */
    const char *help;
};

using namespace Qt::Literals::StringLiterals;

// The order here is the order in the help. The help texts are only marked for translation, because
// the table is set up before the application object exists; helpText translates them when it runs.
const OptionSpec Options[] = {
    {Option::Output, u'o', "output"_L1, "DIR"_L1, false,
     QT_TRANSLATE_NOOP("BatchOptions",
                       "write the new files into DIR, made when missing (default: the settings' output folder)")},
    {Option::KeepFolders,
     {},
     "keep-folders"_L1,
     {},
     false,
     QT_TRANSLATE_NOOP("BatchOptions", "below DIR, keep the folders that a named folder holds (Artist/Album/...)")},
    {Option::NoKeepFolders,
     {},
     "no-keep-folders"_L1,
     {},
     false,
     QT_TRANSLATE_NOOP("BatchOptions", "put every new file straight into DIR, whatever the settings say")},
    {Option::Jobs, u'j', "jobs"_L1, "N"_L1, false,
     QT_TRANSLATE_NOOP("BatchOptions", "convert N files at once, at most one per core")},
    {Option::Bitrate, u'b', "bitrate"_L1, "N"_L1, true,
     QT_TRANSLATE_NOOP("BatchOptions",
                       "constant bitrate of N kbit/s: 8 16 24 32 40 48 56 64 80 96 112 128 160 192 224 256 320")},
    {Option::Vbr, u'V', "vbr"_L1, "N"_L1, true,
     QT_TRANSLATE_NOOP("BatchOptions", "variable bitrate of quality N, from 0 (best) to 9 (smallest)")},
    {Option::ReplayGain,
     {},
     "replaygain"_L1,
     {},
     true,
     QT_TRANSLATE_NOOP("BatchOptions", "write each MP3's ReplayGain: its track's and its album's gain and peak")},
    {Option::Name,
     {},
     "name"_L1,
     "PATTERN"_L1,
     false,
     QT_TRANSLATE_NOOP(
         "BatchOptions",
         "name the new files from their tags, as in \"%artist%/%album%/%track% - %title%\" (default: the window's "
         "name pattern; \"\" keeps each file's own name)")},
    {Option::Delete,
     {},
     "delete"_L1,
     {},
     false,
     QT_TRANSLATE_NOOP("BatchOptions", "delete each source once its output was verified whole")},
    {Option::Overwrite,
     {},
     "overwrite"_L1,
     "WHEN"_L1,
     false,
     QT_TRANSLATE_NOOP("BatchOptions",
                       "ask, yes or no: replace outputs that exist (default ask; without a terminal ask means no)")},
    {Option::Log,
     {},
     "log"_L1,
     "FILE"_L1,
     false,
     QT_TRANSLATE_NOOP("BatchOptions", "write the run log to FILE (without it, a batch writes no log file)")},
    {Option::Quiet, u'q', "quiet"_L1, {}, false, QT_TRANSLATE_NOOP("BatchOptions", "print failures only")},
    {Option::Help, {}, "help"_L1, {}, false, QT_TRANSLATE_NOOP("BatchOptions", "print this help and exit")},
    {Option::Version, {}, "version"_L1, {}, false, QT_TRANSLATE_NOOP("BatchOptions", "print the version and exit")},
};

/** The values --overwrite takes. */
const std::pair<BatchOptions::Overwrite, QLatin1StringView> OverwriteValues[] = {
    {BatchOptions::Overwrite::Ask, "ask"_L1},
    {BatchOptions::Overwrite::Yes, "yes"_L1},
    {BatchOptions::Overwrite::No, "no"_L1},
};

// Copies the rows that fit the program into storage and returns a view of them. The view and any
// pointer found through it hold only while the caller keeps storage alive and unchanged. Pass an
// empty list, since rows are appended to what is there.
std::span<const OptionSpec> optionsOf(const ProgramDescription &program, QList<OptionSpec> &storage)
{
    for (const OptionSpec &spec : Options) {
        if (!spec.encoderOnly || program.isEncoder())
            storage.append(spec);
    }
    return storage;
}

// Matches the whole name, case included, with no abbreviations: "out" does not find "output". Null
// when nothing fits.
const OptionSpec *findLong(std::span<const OptionSpec> options, QStringView name)
{
    for (const OptionSpec &spec : options) {
        if (name == spec.longName)
            return &spec;
    }
    return nullptr;
}

// Case counts: 'V' is the variable bitrate, 'v' finds nothing. The null test keeps a null
// character in an argument from matching a row without a letter.
const OptionSpec *findShort(std::span<const OptionSpec> options, QChar name)
{
    for (const OptionSpec &spec : options) {
        if (!spec.shortName.isNull() && name == spec.shortName)
            return &spec;
    }
    return nullptr;
}

// Nothing for text that is not a number or does not fit 32 bits. The base is fixed at 10, so "010"
// is ten and "0x10" is refused.
std::optional<qint32> wholeNumber(const QString &text)
{
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

/** Takes the option's value into options; why it cannot, or nothing. */
QString take(const OptionSpec &spec, const QString &value, BatchOptions &options)
{
    const QString named = "--"_L1 + spec.longName;
    // Both texts go in with one arg call, so a "%1" or "%2" that the user typed, quoted inside
    // why, is not itself replaced.
    const auto badValue = [&](const QString &why) {
        return u"%1: %2"_s.arg(named, why);
    };
    // A repeated option simply stores again, so the last one counts: "--overwrite=no
    // --overwrite=yes" replaces. The two folder switches share one field and follow the same rule.
    switch (spec.option) {
    case Option::Output:
        if (value.trimmed().isEmpty())
            return badValue(QCoreApplication::translate("BatchOptions", "the folder is empty"));
        // Trimming serves the emptiness test alone; the name is kept as typed, blanks included.
        options.outputFolder = value;
        break;
    case Option::Jobs: {
        const auto jobs = wholeNumber(value);
        // Only the lower bound is refused here. A number that is too high passes and is brought
        // into range by allowedJobs in applyTo.
        if (!jobs || *jobs < 1)
            return badValue(
                QCoreApplication::translate("BatchOptions", "\"%1\" is not a number of files from 1 up").arg(value));
        options.jobs = *jobs;
        break;
    }
    case Option::Bitrate: {
        const auto bitrate = wholeNumber(value);
        // The number is written out again before the lookup, so "0128" is looked up as "128".
        if (!bitrate || !OptionsChoices::BitrateTable.contains(QString::number(*bitrate)))
            return badValue(
                QCoreApplication::translate("BatchOptions", "\"%1\" is not one of LAME's bitrates (8 to 320 kbit/s)")
                    .arg(value));
        options.bitrate = *bitrate;
        break;
    }
    case Option::Vbr: {
        const auto quality = wholeNumber(value);
        // A quality that allowedVBRQuality would change is refused instead of being silently
        // adjusted.
        if (!quality || *quality != TMP3Settings::allowedVBRQuality(*quality))
            return badValue(
                QCoreApplication::translate("BatchOptions", "\"%1\" is not a quality from 0 to 9").arg(value));
        options.vbrQuality = *quality;
        break;
    }
    case Option::Overwrite: {
        // This named hides the option's name declared above, but badValue captured the outer one,
        // so its message still begins with "--overwrite". The comparison is exact: "Yes" is
        // refused.
        const auto named = std::find_if(std::begin(OverwriteValues), std::end(OverwriteValues),
                                        [&](const auto &entry) { return value == entry.second; });
        if (named == std::end(OverwriteValues))
            return badValue(QCoreApplication::translate("BatchOptions", "\"%1\" is not ask, yes or no").arg(value));
        options.overwrite = named->first;
        break;
    }
    case Option::Log:
        if (value.trimmed().isEmpty())
            return badValue(QCoreApplication::translate("BatchOptions", "the file name is empty"));
        options.logFile = value;
        break;
    case Option::KeepFolders:
        options.keepFolders = true;
        break;
    case Option::NoKeepFolders:
        options.keepFolders = false;
        break;
    case Option::Delete:
        options.deleteSources = true;
        break;
    case Option::ReplayGain:
        options.replayGain = true;
        break;
    case Option::Name:
        // Empty is a choice of its own: no pattern, whatever the settings hold.
        options.namePattern = value;
        break;
    case Option::Quiet:
        options.quiet = true;
        break;
    case Option::Help:
        options.help = true;
        break;
    case Option::Version:
        options.version = true;
        break;
    }
    // An empty string means the value was taken.
    return {};
}

} // namespace

// Goes through the arguments once, left to right. After an error the options hold whatever was
// stored before it, so callers must test error first.
BatchOptions::Parsed BatchOptions::parse(const ProgramDescription &program, const QStringList &arguments)
{
    // Must outlive the loop, as options and spec point into it.
    QList<OptionSpec> storage;
    const auto options = optionsOf(program, storage);
    Parsed parsed;
    BatchOptions &result = parsed.options;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A lone "-" counts as an input, which also guarantees that the short form below has a
        // character at index 1. Once "--" has been seen, everything is an input, even a second
        // "--".
        if (onlyFiles || argument == "-"_L1 || !argument.startsWith(u'-')) {
            result.inputs.append(argument);
            continue;
        }
        if (argument == "--"_L1) {
            onlyFiles = true;
            continue;
        }
        const OptionSpec *spec = nullptr;
        std::optional<QString> value;
        if (argument.startsWith("--"_L1)) {
            // The first "=" splits name and value: "--jobs=4" has it at 6, giving "jobs" and "4",
            // while "--name=a=b" gives the value "a=b".
            const qsizetype equals = argument.indexOf(u'=');
            const QStringView name = QStringView(argument).mid(2, equals < 0 ? -1 : equals - 2);
            spec = findLong(options, name);
            if (!spec) {
                parsed.error = QCoreApplication::translate("BatchOptions", "unknown option \"--%1\"").arg(name);
                return parsed;
            }
            if (equals >= 0) {
                if (spec->value.isEmpty()) {
                    parsed.error =
                        QCoreApplication::translate("BatchOptions", "--%1 takes no value").arg(spec->longName);
                    return parsed;
                }
                // "--name=" yields a value that is present but empty, unlike "--name" alone, which
                // takes the next argument.
                value = argument.mid(equals + 1);
            }
        } else {
            spec = findShort(options, argument.at(1));
            if (!spec) {
                parsed.error =
                    QCoreApplication::translate("BatchOptions", "unknown option \"-%1\"").arg(argument.at(1));
                return parsed;
            }
            // The rest of the argument is the value, as in "-j4". Switches cannot be bundled:
            // "-qj4" is refused because -q takes none.
            if (argument.size() > 2) {
                if (spec->value.isEmpty()) {
                    parsed.error = QCoreApplication::translate("BatchOptions", "unknown option \"%1\"").arg(argument);
                    return parsed;
                }
                value = argument.mid(2);
            }
        }
        if (!spec->value.isEmpty() && !value) {
            if (i + 1 >= arguments.size()) {
                parsed.error = QCoreApplication::translate("BatchOptions", "--%1 needs a value (%2)")
                                   .arg(spec->longName, spec->value);
                return parsed;
            }
            // The next argument is taken whatever it looks like: "--name --quiet" sets the pattern
            // "--quiet". Moving i on keeps it from being read again as an option or input.
            value = arguments.at(++i);
        }
        if (QString why = take(*spec, value.value_or(QString()), result); !why.isEmpty()) {
            parsed.error = std::move(why);
            return parsed;
        }
    }
    // Help and version need no inputs, so the checks below are skipped. A bad option anywhere
    // before "--" has already returned its error, even beside --help.
    if (result.help || result.version)
        return parsed;
    // Checked after the loop so that the order of the two options does not matter.
    if (result.bitrate && result.vbrQuality)
        parsed.error = QCoreApplication::translate("BatchOptions", "--bitrate and --vbr cannot both be given");
    else if (result.inputs.isEmpty())
        parsed.error = QCoreApplication::translate("BatchOptions", "no files, folders or playlists to convert");
    return parsed;
}

// Builds the option list in two passes, because the width of the left column is known only after
// all rows were put together.
QString BatchOptions::helpText(const ProgramDescription &program, const QString &programName)
{
    QList<OptionSpec> storage;
    const auto options = optionsOf(program, storage);
    const QString source = program.isEncoder()
                               ? QCoreApplication::translate("BatchOptions", "WAV and other sound files")
                               : QCoreApplication::translate("BatchOptions", "MP3 files");
    //: The head of --help; %1 is the program's command, %2 what it reads, %3 the output type ("MP3"). The words in
    //: capitals in the first line name what the user types and may be translated; the options stay as they are.
    QString text = QCoreApplication::translate("BatchOptions",
                                               "Usage: %1 --batch [OPTIONS] FILE|FOLDER|PLAYLIST...\n"
                                               "Converts %2 into %3 files with LAME, without a window.\n"
                                               "Folders are converted with everything below them; M3U and PLS "
                                               "playlists for their entries.\n"
                                               "What no option says comes from the program's settings, which stay as "
                                               "they are.\n\n")
                       .arg(programName, source, program.outputExtension.mid(1).toUpper());
    QStringList lefts;
    qsizetype widest = 0;
    for (const OptionSpec &spec : options) {
        // Four blanks stand in for "-o, " so that the long names line up.
        QString left = spec.shortName.isNull() ? u"    "_s : u"-%1, "_s.arg(spec.shortName);
        left += "--"_L1 + spec.longName;
        if (!spec.value.isEmpty())
            left += u' ' + spec.value;
        widest = std::max(widest, left.size());
        lefts.append(left);
    }
    // lefts and options run in the same order, so one index serves both. The negative width pads
    // on the right: the widest entry, "--no-keep-folders" with its four blanks, has 21 characters,
    // so "-o, --output DIR" with 16 gets five more.
    for (qsizetype i = 0; i < lefts.size(); ++i)
        text += u"  %1  %2\n"_s.arg(lefts.at(i), -int(widest))
                    .arg(QCoreApplication::translate("BatchOptions", options[i].help));
    // These numbers repeat the Exit constants in batchcommand.h by hand; change them together.
    text += QCoreApplication::translate(
        "BatchOptions", "\nExit status: 0 every file converted, 1 a file failed, 2 a usage error, 130 interrupted.\n");
    return text;
}

// Built from the same tables that parse reads, so a renamed option shows up in TerminalHost's
// messages too. Both results are used without a test for the end: Options must keep its Overwrite
// row, and OverwriteValues needs a row for each value of the enum.
QString BatchOptions::overwriteSwitch(Overwrite overwrite)
{
    const auto spec = std::find_if(std::begin(Options), std::end(Options),
                                   [](const OptionSpec &entry) { return entry.option == Option::Overwrite; });
    const auto named = std::find_if(std::begin(OverwriteValues), std::end(OverwriteValues),
                                    [&](const auto &entry) { return entry.first == overwrite; });
    return "--"_L1 + spec->longName + u'=' + named->second;
}

// Gives 14 names for an encoder and 11 otherwise. "--batch" is not among them, as
// BatchCommand::run removes it before parsing.
QStringList BatchOptions::longOptions(const ProgramDescription &program)
{
    QList<OptionSpec> storage;
    QStringList names;
    for (const OptionSpec &spec : optionsOf(program, storage))
        names.append("--"_L1 + spec.longName);
    return names;
}

// An optional without a value leaves its setting alone.
void BatchOptions::applyTo(TGlobalVars &globals, TMP3Settings &mp3) const
{
    // The home folder and working folder steps come in the same order as for the log file in
    // BatchCommand::run; a folder gets its closing delimiter on top.
    if (outputFolder)
        globals.OutDir = Paths::withDelimiter(Paths::fromWorkingFolder(Paths::withHomeFolder(*outputFolder)));
    if (keepFolders)
        globals.KeepFolders = *keepFolders;
    if (jobs)
        globals.Jobs = TSettings::allowedJobs(*jobs);
    // Deleting and ReplayGain can only be switched on from here; without the switch the setting
    // decides, which may be on already.
    if (deleteSources)
        globals.Delete = true;
    if (replayGain)
        globals.ReplayGain = true;
    // Tests for presence, not for text: an empty pattern must still replace the one in the
    // settings.
    if (namePattern)
        globals.NamePattern = *namePattern;
    // parse refuses a bitrate together with a quality, so for options it accepted at most one of
    // these two blocks runs.
    if (bitrate) {
        mp3.Bitrate = *bitrate;
        mp3.VBR = false;
    }
    // The mode flags are set along with the quality, so the option takes effect even when the
    // settings chose another mode.
    if (vbrQuality) {
        mp3.VBR = true;
        mp3.ABR = false;
        mp3.VBRQuality = *vbrQuality;
    }
    // A batch in a terminal plays nothing, opens nothing and has no window to close.
    globals.PlaySound = false;
    globals.AutoOpen = false;
    globals.ExitWhenDone = false;
}
