#include "fileintake.h"

#include "apperror.h"
#include "audiodecoder.h"
#include "audiosource.h"
#include "filefacts.h"
#include "filequeue.h"
#include "paths.h"
#include "playlistreaders.h"
#include "programdescription.h"
#include "text.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace {

/** What an image holds, as LAME's reader sees it, else as FFmpeg states it without decoding it whole. */
std::optional<AudioSource::Facts> imageFacts(const QString &file)
{
    if (std::optional<AudioSource::Facts> facts = AudioSource::read(file))
        return facts;
    AudioDecoder decoder(file);
    if (decoder.open() || !decoder.facts().statedFrames)
        return std::nullopt;
    const AudioDecoder::Facts &decoded = decoder.facts();
    return AudioSource::Facts{decoded.sourceChannels, *decoded.statedFrames, decoded.sampleRate, decoded.floatCoded};
}

/** A folder's listing, closed however its reader is left. */
struct OpenFolder
{
    explicit OpenFolder(const QString &folder)
        : dir(::opendir(QFile::encodeName(folder).constData()))
    {}
    ~OpenFolder()
    {
        if (dir)
            ::closedir(dir);
    }
    Q_DISABLE_COPY_MOVE(OpenFolder)

    DIR *dir;
};

/** What an entry of a folder's listing is, without following a link: d_type where the file system tells it. */
mode_t typeOf(const dirent &entry, const QString &path)
{
    switch (entry.d_type) {
    case DT_DIR:
        return S_IFDIR;
    case DT_REG:
        return S_IFREG;
    case DT_UNKNOWN: {
        struct stat info;
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    }
    default:
        return 0;
    }
}

} // namespace

FileIntake::FileIntake(FileQueue &fileList)
    : m_fileList(fileList)
{}

void FileIntake::AddFiles(const QStringList &names)
{
    takeSheetsFirst(names);
    for (const QString &name : names)
        addPath(name, 0, true);
}

void FileIntake::addDropped(const QString &path)
{
    struct stat info;
    // A dropped link to a folder is the folder the user meant; only the scan below it follows no links.
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode))
        ScanFolder(path);
    else
        addPath(path, 0, true);
}

void FileIntake::takeSheetsFirst(const QStringList &names)
{
    if (!m_fileList.acceptsSheets())
        return;
    for (const QString &name : names) {
        if (CueSheet::isSheetName(name) && QFileInfo(name).isFile())
            sheetAt(name);
    }
}

const CueSheet::Reading &FileIntake::sheetAt(const QString &path)
{
    const QString key = QDir::cleanPath(path);
    if (const auto found = m_sheets.constFind(key); found != m_sheets.cend())
        return *found;
    return remember(key, CueSheet::read(key, m_fileList.audioExtensions()));
}

const CueSheet::Reading &FileIntake::remember(const QString &key, CueSheet::Reading reading)
{
    const CueSheet::Reading &kept = *m_sheets.insert(key, std::move(reading));
    if (kept.sheet) {
        for (const QString &file : kept.sheet->files())
            m_sheetFiles.insert(QDir::cleanPath(file));
    }
    return kept;
}

void FileIntake::takeSheetBeside(const QString &image)
{
    const QString path = QDir::cleanPath(image);
    if (!m_fileList.acceptsSheets() || m_sheetFiles.contains(path) || CueSheet::isSheetName(path))
        return;
    const QStringList audio = m_fileList.audioExtensions();
    const QString extension = Paths::extensionOf(path);
    if (!std::any_of(audio.cbegin(), audio.cend(),
                     [&](const QString &known) { return known.compare(extension, Qt::CaseInsensitive) == 0; }) ||
        !QFileInfo(path).isFile())
        return;
    // A disc's image opened by itself, as a file manager's "Open With" hands it over: the sheet beside it that
    // names it splits it, so the disc is not converted whole once more beside its tracks. Sheets are read in name
    // order and the first that names the image is taken; one that names other files is not taken at all.
    const QString base = Paths::folderOf(path);
    const QStringList names =
        QDir(base.isEmpty() ? QStringLiteral(".") : base).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (!CueSheet::isSheetName(name))
            continue;
        const QString sheetPath = QDir::cleanPath(base + name);
        if (m_sheets.contains(sheetPath))
            continue;
        CueSheet::Reading reading = CueSheet::read(sheetPath, audio);
        if (!reading.sheet)
            continue;
        const QStringList files = reading.sheet->files();
        if (std::none_of(files.cbegin(), files.cend(),
                         [&](const QString &file) { return QDir::cleanPath(file) == path; }))
            continue;
        remember(sheetPath, std::move(reading));
        addSheet(sheetPath, {});
        return;
    }
}

void FileIntake::addSheet(const QString &path, const QString &origin, int number)
{
    const CueSheet::Reading &reading = sheetAt(path);
    if (!reading.sheet) {
        if (number == 0 && m_fileList.offerFile(path, origin) == FileQueue::Offer::Added)
            ++m_added;
        return;
    }
    const CueSheet &sheet = *reading.sheet;
    // Each track weighs in the batch's progress by its share of its image, read once in the intake: a saved list
    // names a sheet once for each of its tracks.
    for (const QString &file : sheet.files()) {
        if (!m_images.contains(file))
            m_images.insert(file, imageFacts(file));
    }
    for (std::size_t i = 0; i < sheet.tracks.size(); ++i) {
        const CueSheet::Track &track = sheet.tracks[i];
        if (number != 0 && track.number != number)
            continue;
        const qint64 fileSize = FileFacts::GetFileSize(track.file);
        qint64 size = fileSize / qint64(sheet.tracks.size());
        if (const auto &image = m_images.value(track.file); image && image->frames > 0 && image->sampleRate > 0) {
            const CueSheet::Track::Samples samples = track.samples(image->sampleRate, image->frames);
            size = fileSize * std::clamp<qint64>(samples.end - samples.first, 0, image->frames) / image->frames;
        }
        const FileQueue::Offer outcome =
            m_fileList.offerTrack({reading.sheet, i}, size, FileFacts::GetFileDate(track.file), origin);
        if (outcome == FileQueue::Offer::Added)
            ++m_added;
        else
            m_skipped.append({sheet.trackPath(sheet.path, track.number), outcome});
    }
}

void FileIntake::offer(const QString &path, bool inFolder, const QString &listedOrigin)
{
    // A blank line of a list or the clipboard names no file at all.
    if (Text::trimmed(path).isEmpty())
        return;
    const QString origin = inFolder ? m_origin : listedOrigin;
    if (m_fileList.acceptsSheets()) {
        // An image a sheet names comes in as the sheet's tracks.
        if (m_sheetFiles.contains(QDir::cleanPath(path)))
            return;
        if (CueSheet::isSheetName(path) && QFileInfo(path).isFile()) {
            addSheet(path, origin);
            return;
        }
        // A track's line of a saved list.
        if (const auto track = CueSheet::splitTrackPath(path); track && QFileInfo(track->first).isFile()) {
            addSheet(track->first, origin, track->second);
            return;
        }
    }
    const FileQueue::Offer outcome = m_fileList.offerFile(path, origin);
    if (outcome == FileQueue::Offer::Added) {
        ++m_added;
        if (m_fileList.program().lossyTypes.contains(Paths::asciiLower(Paths::extensionOf(path))))
            m_lossy.append(path);
    }
    // In a folder, hidden files and links to folders or to nothing were never meant to be converted.
    else if (!inFolder || (!Paths::fileNameOf(path).startsWith(u'.') && outcome != FileQueue::Offer::NotFound))
        m_skipped.append({path, outcome});
}

void FileIntake::addPath(const QString &path, int depth, bool named)
{
    if (!PlaylistReaders::isPlaylist(path)) {
        if (named)
            takeSheetBeside(path);
        offer(path, false);
        return;
    }
    if (depth >= MaximumPlaylistDepth)
        return;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty()) {
        if (m_readPlaylists.contains(canonical))
            return;
        m_readPlaylists.insert(canonical);
    }
    QStringList entries;
    try {
        entries = PlaylistReaders::readPlaylist(path);
    } catch (const AppError &) {
        // Only a playlist the user named is worth a report; one met in a folder or another playlist is
        // passed over like a folder that cannot be listed.
        if (named)
            throw;
        return;
    }
    for (const QString &entry : entries)
        addPath(entry, depth + 1, false);
}

void FileIntake::ScanFolder(const QString &folder)
{
    // The folder's own name heads the copy of it; a folder met inside a playlist's scan keeps the outer origin.
    const QString outer = m_origin;
    m_origin = Paths::folderOf(QDir::cleanPath(folder));
    scan(folder);
    m_origin = outer;
}

void FileIntake::scan(const QString &folder)
{
    const QString base = Paths::withDelimiter(folder);
    const OpenFolder listing(base);
    if (!listing.dir)
        return; // a folder that cannot be listed adds nothing
    struct Entry
    {
        QString name;
        bool isFolder = false;
    };
    std::vector<Entry> entries;
    while (const dirent *entry = ::readdir(listing.dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString decoded = QFile::decodeName(name);
        entries.push_back({decoded, S_ISDIR(typeOf(*entry, base + decoded))});
    }
    // The disk's order is no order at all: an album would convert its tracks out of turn.
    QLocale locale;
    // The C locale's collation compares code points and has no numeric mode; a file manager there still puts
    // "2" before "10".
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const int order = collator.compare(a.name, b.name);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    // A disc's image and the sheet that splits it: the sheet is read before the image is met.
    QStringList files;
    for (const Entry &entry : entries) {
        if (!entry.isFolder)
            files.append(base + entry.name);
    }
    takeSheetsFirst(files);
    for (const Entry &entry : entries) {
        const QString path = base + entry.name;
        if (entry.isFolder)
            scan(path);
        else if (PlaylistReaders::isPlaylist(path))
            addPath(path, 0, false);
        else
            offer(path, true);
    }
}

QStringList FileIntake::audioFilesIn(const QString &folder, const FileQueue &list)
{
    const QString base = Paths::withDelimiter(folder);
    const OpenFolder listing(base);
    if (!listing.dir)
        return {};
    QStringList files;
    QStringList sheets;
    while (const dirent *entry = ::readdir(listing.dir)) {
        const QString path = base + QFile::decodeName(entry->d_name);
        if (!S_ISREG(typeOf(*entry, path)) || !list.accepts(path))
            continue;
        if (CueSheet::isSheetName(path))
            sheets.append(path);
        else if (!PlaylistReaders::isPlaylist(path))
            files.append(path);
    }
    // An image a sheet beside it names comes in as the sheet's tracks.
    for (const QString &sheet : std::as_const(sheets)) {
        const CueSheet::Reading reading = CueSheet::read(sheet, list.audioExtensions());
        if (!reading.sheet)
            continue;
        for (const QString &image : reading.sheet->files())
            files.removeIf([&](const QString &file) { return QDir::cleanPath(file) == QDir::cleanPath(image); });
    }
    return files;
}

QList<FileIntake::Skipped> FileIntake::toldAtStart(const QList<Skipped> &skipped)
{
    QList<Skipped> told;
    for (const Skipped &file : skipped) {
        if (file.why != FileQueue::Offer::NotFound && file.why != FileQueue::Offer::AlreadyListed)
            told.append(file);
    }
    return told;
}

QString FileIntake::skippedReason(FileQueue::Offer why)
{
    switch (why) {
    case FileQueue::Offer::NotFound:
        return tr("not found");
    case FileQueue::Offer::AlreadyListed:
        return tr("already in the list");
    case FileQueue::Offer::NotAccepted:
    case FileQueue::Offer::Added:
        break;
    }
    return tr("not a file this program converts");
}

QString FileIntake::skippedLine(const Skipped &skipped)
{
    //: A line of the run log or the terminal; %1 is why, %2 the file's path
    return tr("not added, %1: %2").arg(skippedReason(skipped.why), skipped.path);
}

QString FileIntake::skippedSummary(const QList<Skipped> &skipped)
{
    if (skipped.isEmpty())
        return {};
    // Each kind of reason once, in the order first met, with its count; a file of another type is told by its
    // extension ("FLAC"), which stays as it is in every language.
    struct Kind
    {
        FileQueue::Offer why;
        QString extension;
        int count = 0;
    };
    QList<Kind> kinds;
    for (const Skipped &file : skipped) {
        const QString extension = file.why == FileQueue::Offer::NotFound || file.why == FileQueue::Offer::AlreadyListed
                                      ? QString()
                                      : Paths::extensionOf(file.path).mid(1).toUpper();
        const FileQueue::Offer why = file.why == FileQueue::Offer::Added ? FileQueue::Offer::NotAccepted : file.why;
        const auto at = std::find_if(kinds.begin(), kinds.end(),
                                     [&](const Kind &kind) { return kind.why == why && kind.extension == extension; });
        if (at == kinds.end())
            kinds.append({why, extension, 1});
        else
            ++at->count;
    }
    QStringList parts;
    for (const Kind &kind : kinds) {
        const int n = kind.count;
        switch (kind.why) {
        case FileQueue::Offer::NotFound:
            parts.append(n == 1 ? tr("1 not found") : tr("%n not found", nullptr, n));
            break;
        case FileQueue::Offer::AlreadyListed:
            parts.append(n == 1 ? tr("1 already in the list") : tr("%n already in the list", nullptr, n));
            break;
        case FileQueue::Offer::NotAccepted:
        case FileQueue::Offer::Added:
            if (kind.extension.isEmpty()) {
                parts.append(n == 1 ? tr("1 file of another type") : tr("%n files of another type", nullptr, n));
            } else {
                //: %1 is a file type in capitals, as "FLAC"
                parts.append(n == 1 ? tr("1 %1 file").arg(kind.extension)
                                    //: %1 is a file type in capitals, as "FLAC"
                                    : tr("%n %1 files", nullptr, n).arg(kind.extension));
            }
            break;
        }
    }
    const QString head =
        skipped.size() == 1 ? tr("1 file not added: ") : tr("%n files not added: ", nullptr, int(skipped.size()));
    //: Joins the counts of files not added, as in "2 not found, 1 FLAC file"
    return head + parts.join(tr(", "));
}

QString FileIntake::lossySummary() const
{
    // Each kind once, in the order first met, with its count.
    QStringList kinds;
    QList<int> counts;
    for (const QString &path : m_lossy) {
        const QString kind = Paths::extensionOf(path).mid(1).toUpper();
        if (const qsizetype at = kinds.indexOf(kind); at >= 0) {
            ++counts[at];
        } else {
            kinds.append(kind);
            counts.append(1);
        }
    }
    const QString output = m_fileList.program().outputExtension.mid(1).toUpper();
    QStringList parts;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        //: %1 is the source's type in capitals ("OGG"), %2 the output's ("MP3")
        parts.append(counts[i] == 1 ? tr("1 %1 file added: coding it again as %2 loses quality").arg(kinds[i], output)
                                    //: %1 is the source's type in capitals ("OGG"), %2 the output's ("MP3")
                                    : tr("%n %1 files added: coding them again as %2 loses quality", nullptr, counts[i])
                                          .arg(kinds[i], output));
    }
    return parts.join(tr("; "));
}
