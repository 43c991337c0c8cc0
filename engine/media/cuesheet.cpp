/*
 * Turns a cue sheet into a list of audio tracks, each tied to a file found on disk and to a span
 * of CD frames within it. CueSheet::read() brings the bytes to text, refuses what does not look
 * like a sheet, has libcue parse the rest, then looks up the named files and lets a track's start
 * set the end of the track before it in the same file. A track left without an end runs to the end
 * of its file, whose length is known only when samples() is called. The other methods build names
 * and captions from the result, and trackPath() and splitTrackPath() carry a sheet and a track
 * number through a single path string and back.
 */
#include "cuesheet.h"

#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <libcue.h>
#include <mutex>

namespace {

/** What Windows-1252 puts at 0x80 to 0x9F; the rest of it is Latin-1. Unassigned places keep their code. */
constexpr std::array<char16_t, 32> Windows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Cannot fail, as each byte gives exactly one character, so it can be the last resort after UTF-8.
// Byte 0x93 takes entry 19 of the table, the opening curly quote 0x201C; byte 0xE9 is outside the
// table's range and keeps its code.
QString windows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        // A plain char may be signed: without the cast, bytes from 0x80 up could be negative and
        // miss the table.
        const auto code = static_cast<unsigned char>(byte);
        text.append(code >= 0x80 && code < 0xA0 ? QChar(Windows1252High[code - 0x80]) : QChar(code));
    }
    return text;
}

/** The sheet's text: UTF-16 by its byte-order mark, UTF-8 where it is valid UTF-8, else what rippers on Windows wrote.
 */
QString decodeSheet(QByteArray bytes)
{
    // Tested first because 0xFF and 0xFE are never valid in UTF-8: such a sheet would otherwise
    // end up in windows1252().
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16, QStringDecoder::Flag::Stateless)(bytes);
    // Taken off here so that the Windows-1252 fallback does not make three characters of it, which
    // would hide the first keyword from looksLikeSheet().
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Stateless makes a sequence cut off at the end of the text an error instead of something held
    // for a next call, so such a sheet goes to the fallback too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? windows1252(bytes) : text;
}

/**
 * Whether every line begins with a word a cue sheet uses, and the text names a file and a track: libcue's parser
 * would otherwise spell its way through any text on standard error, one line for each character it does not know.
 */
bool looksLikeSheet(const QString &text)
{
    static const QSet<QString> keywords{
        u"REM"_qs,       u"CATALOG"_qs,  u"CDTEXTFILE"_qs, u"TITLE"_qs,     u"PERFORMER"_qs, u"SONGWRITER"_qs,
        u"COMPOSER"_qs,  u"ARRANGER"_qs, u"MESSAGE"_qs,    u"DISC_ID"_qs,   u"GENRE"_qs,     u"TOC_INFO1"_qs,
        u"TOC_INFO2"_qs, u"UPC_EAN"_qs,  u"ISRC"_qs,       u"SIZE_INFO"_qs, u"FILE"_qs,      u"TRACK"_qs,
        u"FLAGS"_qs,     u"PREGAP"_qs,   u"POSTGAP"_qs,    u"INDEX"_qs,
    };
    // read() hands the text to libcue as a C string, which would end at the first null character.
    if (text.contains(QChar(0)))
        return false;
    bool file = false;
    bool track = false;
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Cut at the first blank, then at the first tab: "track\t01 AUDIO" becomes "track\t01",
        // then "track", then "TRACK".
        const QString word = trimmed.section(u' ', 0, 0).section(u'\t', 0, 0).toUpper();
        if (!keywords.contains(word))
            return false;
        file = file || word == u"FILE";
        track = track || word == u"TRACK";
    }
    return file && track;
}

/** A disc's REM lines libcue passes over: "REM GENRE Rock", "REM DISCNUMBER 1", before the first track. */
QString discRemark(const QString &text, const QString &name)
{
    // The name goes into the pattern unescaped, so it must hold no characters special to regular
    // expressions. The lazy capture leaves trailing blanks, and the carriage return of a Windows
    // line, to the \s* after it.
    const QRegularExpression pattern(QStringLiteral(R"(^\s*REM\s+%1\s+(.*?)\s*$)").arg(name),
                                     QRegularExpression::CaseInsensitiveOption);
    for (const QString &line : text.split(u'\n')) {
        // A remark below this line may speak of one track and must not be taken for the disc's.
        if (line.trimmed().startsWith(u"TRACK", Qt::CaseInsensitive))
            break;
        if (const QRegularExpressionMatch match = pattern.match(line); match.hasMatch()) {
            QString value = match.captured(1);
            // The size test keeps a value that is one lone quote, where the same character would
            // count as both opening and closing.
            if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

// Empty for a missing text block as well as a missing field. The bytes are UTF-8 because read()
// gives libcue UTF-8, and they are copied, so the result outlives the parsed disc.
QString cdText(const Cdtext *text, Pti field)
{
    const char *value = text ? cdtext_get(field, text) : nullptr;
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

/**
 * The file a FILE line names, found beside the sheet: as written, with any letter case, or under its name with
 * another audio extension. Empty when none is there.
 */
QString findFile(const QString &folder, QString name, const QStringList &audioExtensions)
{
    // Sheets written on Windows separate folders with backslashes.
    name.replace(u'\\', u'/');
    // The folder has to end with its slash, as names are appended to it directly.
    const QString written = Paths::isAbsolute(name) ? name : folder + name;
    if (QFileInfo(written).isFile())
        return written;
    const QString wanted = Paths::fileNameOf(written);
    const QString stem = wanted.left(wanted.size() - Paths::extensionOf(wanted).size());
    // Where the sheet says, else beside the sheet: a path from the ripper's own disk ("C:/Rips/…") is gone here.
    QStringList places{Paths::folderOf(written)};
    if (!places.contains(folder))
        places.append(folder);
    for (const QString &where : std::as_const(places)) {
        // Sorted by name, so that the same entry is chosen each time when several would fit.
        const QStringList entries = QDir(where).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString &entry : entries) {
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
                return where + entry;
        }
        // A second pass, so that a full name in other letter case wins over a changed extension:
        // for "Album.wav", "ALBUM.WAV" is taken before "Album.flac". Without the extension list,
        // "Album.cue" itself would match the stem.
        for (const QString &entry : entries) {
            const QString extension = Paths::extensionOf(entry);
            if (entry.left(entry.size() - extension.size()).compare(stem, Qt::CaseInsensitive) == 0 &&
                audioExtensions.contains(extension, Qt::CaseInsensitive))
                return where + entry;
        }
    }
    return {};
}

/** A track's number as names and captions show it: "03". */
QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

// Gives two positions, not a position and a length; the second is one past the track's last
// sample. Multiplying before dividing keeps the result exact: at 44100 Hz a CD frame is 588
// samples, so a start of 150 gives 88200.
CueSheet::Track::Samples CueSheet::Track::samples(qint64 sampleRate, qint64 fileFrames) const
{
    // Every common rate is a whole number of samples per CD frame.
    const qint64 first = start * sampleRate / FramesPerSecond;
    // The outer minimum holds the end to the file when the sheet describes a longer one than was
    // found.
    return {first, std::min(end ? *end * sampleRate / FramesPerSecond : fileFrames, fileFrames)};
}

// Keeps the order in which the tracks first name the files; a file shared by several tracks is
// listed once.
QStringList CueSheet::files() const
{
    QStringList files;
    for (const Track &track : tracks) {
        if (!files.contains(track.file))
            files.append(track.file);
    }
    return files;
}

QString CueSheet::artistOf(const Track &track) const
{
    return track.performer.isEmpty() ? performer : track.performer;
}

QString CueSheet::outputStem(const Track &track)
{
    const QString number = twoDigits(track.number);
    const QString separator = QStringLiteral(" - ");
    // Room is left for the output's extension.
    constexpr qsizetype ExtensionBytes = 8;
    // The limit counts bytes, since a title's characters may take several in UTF-8. For track 3, 8
    // bytes for the extension, 2 for "03" and 3 for the separator are taken off before the title
    // is fitted in.
    const QString title = Paths::fileNameFrom(track.title, Paths::MaximumNameBytes - ExtensionBytes -
                                                               number.toUtf8().size() - separator.size());
    return title.isEmpty() ? number : number + separator + title;
}

QString CueSheet::trackCaption(const Track &track) const
{
    return Paths::fileNameOf(path) + QStringLiteral(" \u00b7 ") + twoDigits(track.number) +
           (track.title.isEmpty() ? QString() : QStringLiteral(" - ") + track.title);
}

// Gives either a sheet and no reason, or no sheet and a reason: a single track without its file
// refuses the whole sheet.
CueSheet::Reading CueSheet::read(const QString &path, const QStringList &audioExtensions)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, file.exists() ? FailureReasons::SourceUnreadable : FailureReasons::SourceGone};
    // Checked before readAll(), so that a huge file is not loaded into memory just to be refused.
    if (file.size() > MaximumBytes)
        return {nullptr, FailureReasons::sheetUnreadable(QCoreApplication::translate("CueSheet", "not a cue sheet"))};
    const QString text = decodeSheet(file.readAll());
    if (!looksLikeSheet(text))
        return {nullptr, FailureReasons::sheetUnreadable(QCoreApplication::translate("CueSheet", "not a cue sheet"))};
    // libcue's parser keeps its state in globals: one sheet at a time, whichever thread reads it.
    static std::mutex parserLock;
    // Held for the parse alone: what follows reads this call's own disc, and the searches through
    // folders need not hold up other threads.
    std::unique_lock parsing(parserLock);
    const std::unique_ptr<Cd, void (*)(Cd *)> cd(cue_parse_string(text.toUtf8().constData()), &cd_delete);
    parsing.unlock();
    if (!cd)
        return {nullptr, FailureReasons::sheetUnreadable(QCoreApplication::translate(
                             "CueSheet", "its text does not follow the cue sheet's rules"))};

    auto sheet = std::make_shared<CueSheet>();
    sheet->path = path;
    const Cdtext *discText = cd_get_cdtext(cd.get());
    sheet->title = cdText(discText, PTI_TITLE);
    sheet->performer = cdText(discText, PTI_PERFORMER);
    sheet->songwriter = cdText(discText, PTI_SONGWRITER);
    if (const char *date = rem_get(REM_DATE, cd_get_rem(cd.get())))
        sheet->date = QString::fromUtf8(date).trimmed();
    sheet->genre = discRemark(text, QStringLiteral("GENRE"));
    // A remark that is missing or is no plain number, such as "1/2", gives 0.
    sheet->disc = discRemark(text, QStringLiteral("DISCNUMBER")).toInt();
    sheet->totalDiscs = discRemark(text, QStringLiteral("TOTALDISCS")).toInt();

    const QString folder = Paths::folderOf(path);
    // Remembers where a name was found, so an album in one file has its folder searched once and
    // not again for each track.
    QHash<QString, QString> found;
    const int count = cd_get_ntrack(cd.get());
    // libcue counts tracks from 1, and that position becomes the track's number. Skipped data
    // tracks still count: audio after a data track in first place is number 2.
    for (int i = 1; i <= count; ++i) {
        const ::Track *entry = cd_get_track(cd.get(), i);
        if (!entry || track_get_mode(entry) != MODE_AUDIO)
            continue;
        const char *named = track_get_filename(entry);
        if (!named || !*named)
            return {nullptr, FailureReasons::sheetUnreadable(
                                 QCoreApplication::translate("CueSheet", "track %1 names no file").arg(i))};
        const QString name = QString::fromUtf8(named);
        if (!found.contains(name))
            found.insert(name, findFile(folder, name, audioExtensions));
        if (found.value(name).isEmpty())
            return {nullptr, FailureReasons::sheetFileMissing(name)};
        Track track;
        track.number = i;
        track.title = cdText(track_get_cdtext(entry), PTI_TITLE);
        track.performer = cdText(track_get_cdtext(entry), PTI_PERFORMER);
        track.songwriter = cdText(track_get_cdtext(entry), PTI_SONGWRITER);
        track.file = found.value(name);
        // INDEX 01 is where the track proper begins. With INDEX 00 at 04:00:00 and INDEX 01 at
        // 04:02:00 the start is frame 18150, and the two seconds of gap fall to the track before
        // when it shares the file.
        const long index = track_get_index(entry, 1);
        track.start = index >= 0 ? index : track_get_start(entry);
        // A track in another file leaves the one before it without an end, so that one runs to the
        // end of its own file.
        if (!sheet->tracks.empty() && sheet->tracks.back().file == track.file) {
            Track &before = sheet->tracks.back();
            // Equal starts are refused too, since the track before would have no length.
            if (track.start <= before.start)
                return {nullptr, FailureReasons::sheetUnreadable(
                                     QCoreApplication::translate("CueSheet", "track %1 begins before track %2 ends")
                                         .arg(track.number)
                                         .arg(before.number))};
            before.end = track.start;
        }
        sheet->tracks.push_back(track);
    }
    // Reached with no tracks when the disc holds none of audio, for example data alone.
    if (sheet->tracks.empty())
        return {nullptr,
                FailureReasons::sheetUnreadable(QCoreApplication::translate("CueSheet", "it names no audio tracks"))};
    return {sheet, std::nullopt};
}

// Writes the track as if it were a file inside the sheet: "/music/Album.cue" and 3 give
// "/music/Album.cue/3".
QString CueSheet::trackPath(const QString &sheetPath, int number)
{
    return sheetPath + u'/' + QString::number(number);
}

// Undoes trackPath(), judging by the text without looking at the disk. "/music/Album.cue/3" gives
// "/music/Album.cue" and 3, while a last part such as "3.flac" or "0" gives nothing.
std::optional<std::pair<QString, int>> CueSheet::splitTrackPath(const QString &path)
{
    const QString folder = Paths::folderOf(path);
    if (folder.size() < 2 || !isSheetName(folder.chopped(1)))
        return std::nullopt;
    bool isNumber = false;
    const int number = Paths::fileNameOf(path).toInt(&isNumber);
    if (!isNumber || number < 1)
        return std::nullopt;
    return std::pair{folder.chopped(1), number};
}

bool CueSheet::isSheetName(const QString &path)
{
    return Paths::extensionOf(path).compare(u".cue", Qt::CaseInsensitive) == 0;
}
