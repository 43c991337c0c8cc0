/*
 * Gathers, file by file, what a batch converted of each album, and at its end turns the meters of
 * complete albums into one gain and peak, tagged into each of their outputs. Reports of files done
 * or not converted land in a hash keyed by album; a single unconverted or unmeasured file marks
 * its album as not whole for good. The closing pass needs all those reports first, checks them
 * against the list and the folder or sheet, and empties the hash.
 */
#include "albumgain.h"

#include "fileintake.h"
#include "filequeue.h"
#include "loudness.h"
#include "mpegaudio.h"
#include "paths.h"
#include "pendingoutput.h"
#include "tagcopy.h"

#include <QFile>

#include <algorithm>

AlbumGain::Membership AlbumGain::albumOf(const QString &source, const std::optional<SheetTrack> &track)
{
    if (track) {
        const CueSheet &sheet = *track->sheet;
        // The leading line break keeps a sheet's key apart from a folder's, which begins with the
        // folder's path.
        return {u'\n' + sheet.path, sheet.title.isEmpty() ? Paths::fileNameOf(sheet.path) : sheet.title, source,
                track->sheet};
    }
    const QString album = TagCopy::namingValues(source).value(QStringLiteral("ALBUM")).trimmed();
    // Without an album tag the key stays empty, and both reporting methods ignore such a file.
    if (album.isEmpty())
        return {};
    return {Paths::folderOf(source) + u'\n' + album, album, source, nullptr};
}

AlbumGain::Album &AlbumGain::entryOf(const Membership &album)
{
    // The first report makes the entry, whole until told otherwise. The reference holds only until
    // the next insertion into the hash.
    Album &entry = m_albums[album.key];
    entry.name = album.name;
    entry.sheet = album.sheet;
    if (!album.sheet)
        entry.folder = Paths::folderOf(album.source);
    return entry;
}

void AlbumGain::fileDone(const Membership &album, const QString &output, std::shared_ptr<const LoudnessMeter> loudness,
                         double scale)
{
    if (album.key.isEmpty())
        return;
    Album &entry = entryOf(album);
    entry.scale = scale;
    // Must come before the move below, which empties the pointer. A missing meter is still stored,
    // but the album is then not whole, so finish never reaches it.
    entry.whole = entry.whole && loudness && loudness->loudness();
    entry.meters.push_back(std::move(loudness));
    entry.outputs.append(output);
    entry.converted.insert(album.source);
}

void AlbumGain::fileNotConverted(const Membership &album)
{
    if (album.key.isEmpty())
        return;
    entryOf(album).whole = false;
}

bool AlbumGain::everyFileConverted(const QString &key, const Album &album, const FileQueue &list)
{
    if (album.sheet) {
        return std::all_of(album.sheet->tracks.cbegin(), album.sheet->tracks.cend(), [&](const CueSheet::Track &track) {
            return album.converted.contains(CueSheet::trackPath(album.sheet->path, track.number));
        });
    }
    // The files this batch converted are the album's already; only the others' tags are read.
    const QStringList files = FileIntake::audioFilesIn(album.folder, list);
    // With a and b converted, an unconverted c of the same album makes this false; a c with
    // another album tag does not.
    return std::none_of(files.cbegin(), files.cend(), [&](const QString &file) {
        return !album.converted.contains(file) && albumOf(file, std::nullopt).key == key;
    });
}

AlbumGain::Ending AlbumGain::finish(const FileQueue &list)
{
    Ending ending;
    if (m_albums.isEmpty())
        return ending;
    for (int row = 0; row < list.count(); ++row) {
        const TFileItem &item = list.item(row);
        // No entry has an empty key, so a listed file without an album matches nothing.
        if (const auto album = m_albums.find(albumOf(item.fullPath(), item.Track).key); album != m_albums.end())
            album->whole = false;
    }
    QStringList albums = m_albums.keys();
    albums.sort();
    for (const QString &key : std::as_const(albums)) {
        const Album &album = m_albums.value(key);
        // Only unconverted files were reported: there is nothing to tag, and the album is not told
        // as partial.
        if (album.outputs.isEmpty())
            continue;
        // Files never listed, or whose rows went during the batch, were not measured either.
        if (!album.whole || !everyFileConverted(key, album, list)) {
            ending.partial.append(album.name);
            continue;
        }
        std::vector<const LoudnessMeter *> meters;
        double peak = 0;
        for (const auto &meter : album.meters) {
            meters.push_back(meter.get());
            // The album's peak is its loudest file's: 0.5 and 0.9 give 0.9.
            peak = std::max(peak, meter->peak());
        }
        const std::optional<double> loudness = LoudnessMeter::loudnessOf(meters);
        if (!loudness)
            continue;
        const QMap<QString, QString> values{
            {QStringLiteral("REPLAYGAIN_ALBUM_GAIN"), LoudnessMeter::gainText(*loudness, album.scale)},
            {QStringLiteral("REPLAYGAIN_ALBUM_PEAK"), LoudnessMeter::peakText(peak, album.scale)},
        };
        for (const QString &output : album.outputs) {
            if (!addSafely(output, values))
                ending.untagged.append(output);
        }
    }
    m_albums.clear();
    return ending;
}

bool AlbumGain::addSafely(const QString &mp3, const QMap<QString, QString> &values)
{
    // The source may be gone already: the tagger works on a copy, which replaces the file only if it holds the same
    // audio frames.
    const auto before = MpegAudio::findStream(mp3);
    if (!before)
        return false;
    PendingOutput copy(mp3);
    if (copy.create())
        return false;
    // QFile::copy refuses a target that exists, so the working path must be free first.
    QFile::remove(copy.workingPath());
    if (!QFile::copy(mp3, copy.workingPath()) || !TagCopy::addToMp3(copy.workingPath(), values)) {
        copy.discard();
        return false;
    }
    auto after = MpegAudio::findStream(copy.workingPath());
    auto original = *before;
    if (after) {
        MpegAudio::walkFrames(copy.workingPath(), *after);
        MpegAudio::walkFrames(mp3, original);
    }
    // The swap comes last and only runs when frame count and audio bytes both match; 999 frames
    // against 1000 leave the output as it was.
    if (!after || after->framesFound != original.framesFound || after->audioBytes != original.audioBytes ||
        copy.putInPlace()) {
        copy.discard();
        return false;
    }
    return true;
}
