#include "tagcopy.h"

#include "audiodecoder.h"
#include "cuesheet.h"
#include "failure.h"
#include "mpegaudio.h"
#include "paths.h"
#include "wavecues.h"
#include "waveheader.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/asfpicture.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/chapterframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tbytevectorstream.h>
#include <taglib/tfilestream.h>
#include <taglib/tpropertymap.h>
#include <taglib/trueaudiofile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/wavpackfile.h>
#include <taglib/xiphcomment.h>

namespace TagCopy {

namespace {

using TagLib::String;
using TagLib::StringList;

/**
 * TagLib fills some of its tables the first time they are needed, without a lock, and the sources' tags are read on
 * the threads that look at them while the window's thread writes the outputs' tags: one call into it at a time.
 */
std::mutex &tagLibLock()
{
    static std::mutex lock;
    return lock;
}

/** The keys carried over into an MP3, in TagLib's names, which every tag format maps. */
const char *const Mp3Keys[] = {"TITLE",      "ARTIST", "ALBUM", "ALBUMARTIST", "TRACKNUMBER",
                               "DISCNUMBER", "DATE",   "GENRE", "COMPOSER",    "COMMENT"};
/** What a WAV's INFO chunk holds. */
const char *const WaveKeys[] = {"TITLE", "ARTIST", "ALBUM", "TRACKNUMBER", "DATE", "GENRE", "COMMENT"};

/** A picture, whatever tag it came from. */
struct Picture
{
    TagLib::ByteVector data;
    String mimeType;
    String description;
    int type = 0;
};

/** The front cover, else the first picture of the list. */
template<typename List, typename Convert>
std::optional<Picture> coverOf(const List &pictures, Convert convert)
{
    std::optional<Picture> chosen;
    for (const auto &item : pictures) {
        Picture picture = convert(item);
        if (picture.data.isEmpty())
            continue;
        if (picture.type == TagLib::ID3v2::AttachedPictureFrame::FrontCover)
            return picture;
        if (!chosen)
            chosen = picture;
    }
    return chosen;
}

std::optional<Picture> fromFlac(const TagLib::List<TagLib::FLAC::Picture *> &pictures)
{
    return coverOf(pictures, [](TagLib::FLAC::Picture *picture) {
        return Picture{picture->data(), picture->mimeType(), picture->description(), int(picture->type())};
    });
}

std::optional<Picture> fromId3v2(const TagLib::ID3v2::Tag *tag)
{
    if (!tag)
        return std::nullopt;
    return coverOf(tag->frameList("APIC"), [](TagLib::ID3v2::Frame *frame) {
        const auto *picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(frame);
        return picture ? Picture{picture->picture(), picture->mimeType(), picture->description(), int(picture->type())}
                       : Picture{};
    });
}

/** An APE tag's front cover, else its first cover: a file name, a zero byte, then the picture's bytes. */
std::optional<Picture> fromApe(const TagLib::APE::Tag *tag)
{
    if (!tag)
        return std::nullopt;
    const TagLib::APE::ItemListMap &items = tag->itemListMap();
    for (const char *key : {"COVER ART (FRONT)", "COVER ART (OTHER)"}) {
        const auto item = items.find(key);
        if (item == items.end() || item->second.type() != TagLib::APE::Item::Binary)
            continue;
        const TagLib::ByteVector data = item->second.binaryData();
        const int name = data.find('\0');
        if (name < 0 || uint(name) + 1 >= data.size())
            continue;
        const TagLib::ByteVector picture = data.mid(uint(name) + 1);
        const bool png = picture.startsWith("\x89PNG");
        return Picture{picture, png ? "image/png" : "image/jpeg", "",
                       qstrcmp(key, "COVER ART (FRONT)") == 0 ? TagLib::ID3v2::AttachedPictureFrame::FrontCover
                                                              : TagLib::ID3v2::AttachedPictureFrame::Other};
    }
    return std::nullopt;
}

/** The source's picture, from whichever tag its format keeps pictures in. */
std::optional<Picture> pictureOf(TagLib::File *file)
{
    if (auto *mp4 = dynamic_cast<TagLib::MP4::File *>(file)) {
        if (!mp4->tag() || !mp4->tag()->contains("covr"))
            return std::nullopt;
        const TagLib::MP4::CoverArtList covers = mp4->tag()->item("covr").toCoverArtList();
        if (covers.isEmpty())
            return std::nullopt;
        const TagLib::MP4::CoverArt &cover = covers.front();
        return Picture{cover.data(), cover.format() == TagLib::MP4::CoverArt::PNG ? "image/png" : "image/jpeg", "",
                       TagLib::ID3v2::AttachedPictureFrame::FrontCover};
    }
    if (auto *asf = dynamic_cast<TagLib::ASF::File *>(file)) {
        if (!asf->tag())
            return std::nullopt;
        return coverOf(asf->tag()->attribute("WM/Picture"), [](const TagLib::ASF::Attribute &attribute) {
            const TagLib::ASF::Picture picture = attribute.toPicture();
            return picture.isValid()
                       ? Picture{picture.picture(), picture.mimeType(), picture.description(), int(picture.type())}
                       : Picture{};
        });
    }
    if (auto *wavPack = dynamic_cast<TagLib::WavPack::File *>(file))
        return wavPack->hasAPETag() ? fromApe(wavPack->APETag()) : std::nullopt;
    if (auto *ape = dynamic_cast<TagLib::APE::File *>(file))
        return ape->hasAPETag() ? fromApe(ape->APETag()) : std::nullopt;
    if (auto *trueAudio = dynamic_cast<TagLib::TrueAudio::File *>(file))
        return trueAudio->hasID3v2Tag() ? fromId3v2(trueAudio->ID3v2Tag()) : std::nullopt;
    if (auto *flac = dynamic_cast<TagLib::FLAC::File *>(file)) {
        if (auto picture = fromFlac(flac->pictureList()))
            return picture;
        return flac->hasXiphComment() ? fromFlac(flac->xiphComment()->pictureList()) : std::nullopt;
    }
    if (auto *vorbis = dynamic_cast<TagLib::Ogg::Vorbis::File *>(file))
        return vorbis->tag() ? fromFlac(vorbis->tag()->pictureList()) : std::nullopt;
    if (auto *opus = dynamic_cast<TagLib::Ogg::Opus::File *>(file))
        return opus->tag() ? fromFlac(opus->tag()->pictureList()) : std::nullopt;
    if (auto *aiff = dynamic_cast<TagLib::RIFF::AIFF::File *>(file))
        return aiff->hasID3v2Tag() ? fromId3v2(aiff->tag()) : std::nullopt;
    if (auto *wave = dynamic_cast<TagLib::RIFF::WAV::File *>(file))
        return wave->hasID3v2Tag() ? fromId3v2(wave->ID3v2Tag()) : std::nullopt;
    if (auto *mpeg = dynamic_cast<TagLib::MPEG::File *>(file))
        return mpeg->hasID3v2Tag() ? fromId3v2(mpeg->ID3v2Tag()) : std::nullopt;
    return std::nullopt;
}

/** The second tag's values over the first's: what the second holds wins, the first fills what it lacks. */
TagLib::PropertyMap overlaid(TagLib::PropertyMap under, const TagLib::PropertyMap &over)
{
    for (const auto &[key, values] : over)
        under.replace(key, values);
    return under;
}

/** The source's properties; a WAV's ID3v2 and INFO tags both count, the ID3v2 tag first. */
TagLib::PropertyMap propertiesOf(TagLib::File *file)
{
    if (auto *wave = dynamic_cast<TagLib::RIFF::WAV::File *>(file)) {
        return overlaid(wave->hasInfoTag() ? wave->InfoTag()->properties() : TagLib::PropertyMap(),
                        wave->hasID3v2Tag() ? wave->ID3v2Tag()->properties() : TagLib::PropertyMap());
    }
    return file->properties();
}

/** "n" and a total kept apart (Vorbis comments' TRACKTOTAL, DISCTOTAL) joined as ID3 keeps them: "n/N". */
void joinTotal(TagLib::PropertyMap &properties, const char *key, std::initializer_list<const char *> totals)
{
    if (!properties.contains(key) || properties[key].isEmpty() || properties[key].front().find("/") >= 0)
        return;
    for (const char *total : totals) {
        if (properties.contains(total) && !properties[total].isEmpty()) {
            properties.replace(key, StringList(properties[key].front() + "/" + properties[total].front()));
            return;
        }
    }
}

template<std::size_t N>
TagLib::PropertyMap only(const TagLib::PropertyMap &properties, const char *const (&keys)[N])
{
    TagLib::PropertyMap chosen;
    for (const char *key : keys) {
        if (properties.contains(key) && !properties[key].isEmpty() && !properties[key].front().isEmpty())
            chosen.replace(key, properties[key]);
    }
    return chosen;
}

/** Properties without empty values: an empty frame is written as UTF-16 without a byte-order mark, which ffmpeg
 * refuses. */
TagLib::PropertyMap withoutEmpty(const TagLib::PropertyMap &properties)
{
    TagLib::PropertyMap kept;
    for (const auto &[key, values] : properties) {
        StringList nonEmpty;
        for (const String &value : values) {
            if (!value.isEmpty())
                nonEmpty.append(value);
        }
        if (!nonEmpty.isEmpty())
            kept.replace(key, nonEmpty);
    }
    return kept;
}

constexpr int Id3HeaderSize = 10;

quint32 syncSafe(const char *bytes)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 7) | (quint8(bytes[i]) & 0x7f);
    return value;
}

QByteArray syncSafeBytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i, value >>= 7)
        bytes[i] = char(value & 0x7f);
    return bytes;
}

/**
 * The ID3v2 tag at the start of an MP3, mended where taggers wrote what TagLib reads less of than mutagen and
 * ffmpeg: a frame of size 0 (TagLib stops there and loses the frames after it) goes, and a UTF-16 text frame
 * without a byte-order mark gets the one its bytes show. Anything else, and tags it does not walk, stays as it was.
 */
QByteArray mendedId3v2(const QByteArray &tag)
{
    if (tag.size() < Id3HeaderSize || !tag.startsWith("ID3"))
        return tag;
    const int major = quint8(tag.at(3));
    const quint8 flags = quint8(tag.at(5));
    // Unsynchronised or extended tags are left to TagLib.
    if ((major != 3 && major != 4) || (flags & 0xc0))
        return tag;
    const qint64 end = std::min<qint64>(Id3HeaderSize + syncSafe(tag.constData() + 6), tag.size());
    QByteArray frames;
    bool mended = false;
    qint64 at = Id3HeaderSize;
    while (at + Id3HeaderSize <= end && tag.at(at) != '\0') {
        const char *header = tag.constData() + at;
        const quint32 size = major == 4 ? syncSafe(header + 4) : qFromBigEndian<quint32>(header + 4);
        if (at + Id3HeaderSize + qint64(size) > end)
            return tag;
        const QByteArray id = tag.mid(at, 4);
        QByteArray data = tag.mid(at + Id3HeaderSize, size);
        const bool plainFrame = header[9] == 0; // no compression, encryption or grouping
        if (size == 0) {
            mended = true;
        } else {
            if (plainFrame && id.startsWith('T') && id != "TXXX" && data.size() >= 3 && data.at(0) == '\1' &&
                data.mid(1, 2) != QByteArray("\xff\xfe", 2) && data.mid(1, 2) != QByteArray("\xfe\xff", 2)) {
                // Mostly Latin letters: their zero byte comes second in little-endian order.
                const bool bigEndian = data.at(1) == '\0' && data.at(2) != '\0';
                data.insert(1, bigEndian ? QByteArray("\xfe\xff", 2) : QByteArray("\xff\xfe", 2));
                mended = true;
            }
            QByteArray sizeBytes(4, '\0');
            if (major == 4)
                sizeBytes = syncSafeBytes(quint32(data.size()));
            else
                qToBigEndian<quint32>(quint32(data.size()), sizeBytes.data());
            frames += id + sizeBytes + tag.mid(at + 8, 2) + data;
        }
        at += Id3HeaderSize + size;
    }
    if (!mended)
        return tag;
    return tag.left(5) + char(flags & ~0x10) + syncSafeBytes(quint32(frames.size())) + frames;
}

TagLib::ID3v2::AttachedPictureFrame *pictureFrame(const Picture &picture)
{
    auto *frame = new TagLib::ID3v2::AttachedPictureFrame;
    frame->setPicture(picture.data);
    frame->setMimeType(picture.mimeType);
    frame->setDescription(picture.description);
    frame->setType(TagLib::ID3v2::AttachedPictureFrame::Type(picture.type));
    return frame;
}

/** An MP3's ID3v2 tag as mended, read by TagLib from memory; no file when it needed no mending. */
struct MendedTag
{
    std::unique_ptr<TagLib::ByteVectorStream> stream;
    std::unique_ptr<TagLib::MPEG::File> file;
};

MendedTag mendedTagOf(const QString &mp3)
{
    MendedTag mended;
    QFile file(mp3);
    if (!file.open(QIODevice::ReadOnly))
        return mended;
    const qint64 size = MpegAudio::id3v2Size(file.peek(Id3HeaderSize));
    if (size == 0)
        return mended;
    const QByteArray tag = file.read(size);
    const QByteArray repaired = mendedId3v2(tag);
    if (repaired == tag)
        return mended;
    // A few frames of the audio after it, so that TagLib takes the bytes for an MP3.
    const QByteArray audio = file.read(16384);
    mended.stream =
        std::make_unique<TagLib::ByteVectorStream>(TagLib::ByteVector(repaired.constData(), uint(repaired.size())) +
                                                   TagLib::ByteVector(audio.constData(), uint(audio.size())));
    mended.file =
        std::make_unique<TagLib::MPEG::File>(mended.stream.get(), TagLib::ID3v2::FrameFactory::instance(), false);
    if (!mended.file->isValid())
        mended.file.reset();
    return mended;
}

} // namespace

namespace {

/** A source's tags as an MP3 keeps them, and its picture. */
struct SourceTags
{
    TagLib::PropertyMap properties;
    std::optional<Picture> picture;
};

String fromQt(const QString &text);

/** The tags FFmpeg reads of a container TagLib does not know or finds nothing in (DSF, a TTA file's APE tag). */
SourceTags ffmpegTagsOf(const QString &source)
{
    AudioDecoder decoder(source);
    if (decoder.open())
        return {};
    const AudioDecoder::Tags tags = decoder.tags();
    SourceTags found;
    for (auto value = tags.values.cbegin(); value != tags.values.cend(); ++value)
        found.properties.replace(fromQt(value.key()), StringList(fromQt(value.value())));
    if (!tags.picture.isEmpty())
        found.picture = Picture{TagLib::ByteVector(tags.picture.constData(), uint(tags.picture.size())),
                                fromQt(tags.pictureMimeType), "", TagLib::ID3v2::AttachedPictureFrame::FrontCover};
    return found;
}

/**
 * Whether TagLib reads every tag and picture of this kind of file that goes into an MP3: then FFmpeg, which would
 * open the container once more for every file without a picture, has nothing to add.
 */
bool readsAllTags(TagLib::File *file)
{
    return dynamic_cast<TagLib::FLAC::File *>(file) || dynamic_cast<TagLib::Ogg::Vorbis::File *>(file) ||
           dynamic_cast<TagLib::Ogg::Opus::File *>(file) || dynamic_cast<TagLib::MP4::File *>(file) ||
           dynamic_cast<TagLib::ASF::File *>(file) || dynamic_cast<TagLib::WavPack::File *>(file) ||
           dynamic_cast<TagLib::APE::File *>(file) || dynamic_cast<TagLib::MPEG::File *>(file) ||
           dynamic_cast<TagLib::RIFF::WAV::File *>(file);
}

SourceTags tagsOf(const QString &source)
{
    SourceTags tags;
    bool complete = false;
    {
        // The source is only read, never opened for writing: TagLib's default would.
        TagLib::FileStream stream(QFile::encodeName(source).constData(), true);
        const TagLib::FileRef ref(&stream, false);
        if (!ref.isNull()) {
            TagLib::PropertyMap properties = propertiesOf(ref.file());
            joinTotal(properties, "TRACKNUMBER", {"TRACKTOTAL", "TOTALTRACKS"});
            joinTotal(properties, "DISCNUMBER", {"DISCTOTAL", "TOTALDISCS"});
            tags = {only(properties, Mp3Keys), pictureOf(ref.file())};
            complete = readsAllTags(ref.file());
        }
    }
    // What TagLib does not read (CAF, W64, AU, DSD, a TTA file's APE tag, AIFF's own text chunks), FFmpeg may.
    if (!complete && (tags.properties.isEmpty() || !tags.picture)) {
        SourceTags more = ffmpegTagsOf(source);
        if (tags.properties.isEmpty())
            tags.properties = only(more.properties, Mp3Keys);
        if (!tags.picture)
            tags.picture = std::move(more.picture);
    }
    return tags;
}

TagLib::PropertyMap propertiesFrom(const Values &values);

QString writeMp3Tag(const QString &mp3, SourceTags tags, const Values &extra)
{
    tags.properties = overlaid(tags.properties, propertiesFrom(extra));
    if (tags.properties.isEmpty() && !tags.picture)
        return {};
    TagLib::MPEG::File output(QFile::encodeName(mp3).constData(), false);
    if (!output.isValid())
        return FileNotes::TagsNotWritten;
    TagLib::ID3v2::Tag *tag = output.ID3v2Tag(true);
    tag->setProperties(tags.properties);
    if (tags.picture)
        tag->addFrame(pictureFrame(*tags.picture));
    // ID3v2.3, what car radios and older players read; the tag goes before LAME's own first frame.
    if (!output.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3))
        return FileNotes::TagsNotWritten;
    return {};
}

String fromQt(const QString &text)
{
    return String(text.toUtf8().constData(), String::UTF8);
}

QString toQt(const String &text)
{
    return QString::fromStdString(text.to8Bit(true));
}

TagLib::PropertyMap propertiesFrom(const Values &values)
{
    TagLib::PropertyMap properties;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (!value.value().isEmpty())
            properties.replace(fromQt(value.key()), StringList(fromQt(value.value())));
    }
    return properties;
}

Values valuesFrom(const TagLib::PropertyMap &properties)
{
    Values values;
    for (const auto &[key, list] : properties) {
        if (!list.isEmpty())
            values.insert(toQt(key), toQt(list.front()));
    }
    return values;
}

/** A picture's type by its first bytes, JPEG or PNG; nothing for anything else, whatever its name says. */
std::optional<String> imageTypeOf(const QByteArray &data)
{
    if (data.startsWith("\xff\xd8\xff"))
        return String("image/jpeg");
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return String("image/png");
    return std::nullopt;
}

/**
 * The picture a ripper or a music shop leaves in an album's folder, for a source (or a cue sheet's image) that holds
 * none. The name decides first, cover before folder before front, then a JPEG before a PNG of that name; letter case
 * does not count. A file that is no JPEG or PNG within is passed over for the next.
 */
/**
 * The name of the folder's cover file, empty when it has none. A folder is listed again only after a few seconds: a
 * batch asks for every file of it, twice, and a folder of thousands of files listed for each of them costs the
 * square of their number. A cover put into the folder during those seconds is found by the files after them.
 */
QString coverNameIn(const QDir &folder)
{
    struct Listed
    {
        QString cover;
        std::chrono::steady_clock::time_point at;
    };
    static std::mutex lock;
    static QHash<QString, Listed> listed;
    constexpr auto Fresh = std::chrono::seconds(5);
    const QString key = folder.absolutePath();
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard guard(lock);
        const auto found = listed.constFind(key);
        if (found != listed.constEnd() && now - found->at < Fresh)
            return found->cover;
    }
    // Only the names the filter takes are looked at more closely; the filter ignores letter case.
    static const QStringList Wanted{"cover.jpg", "cover.png", "folder.jpg", "folder.png", "front.jpg", "front.png"};
    const QStringList entries = folder.entryList(Wanted, QDir::Files);
    const auto firstPicture = [&]() -> QString {
        for (const QString &wanted : Wanted) {
            for (const QString &entry : entries) {
                if (entry.compare(wanted, Qt::CaseInsensitive) != 0)
                    continue;
                QFile file(folder.filePath(entry));
                if (file.open(QIODevice::ReadOnly) && imageTypeOf(file.read(16)))
                    return entry;
            }
        }
        return {};
    };
    const QString cover = firstPicture();
    const std::lock_guard guard(lock);
    if (listed.size() > 1000)
        listed.clear();
    listed.insert(key, {cover, now});
    return cover;
}

/**
 * The picture a ripper or a music shop leaves in an album's folder, for a source (or a cue sheet's image) that holds
 * none. The name decides first, cover before folder before front, then a JPEG before a PNG of that name; letter case
 * does not count. A file that is no JPEG or PNG within is passed over for the next.
 */
std::optional<Picture> coverBeside(const QString &path)
{
    const QDir folder(Paths::folderOf(path));
    const QString name = coverNameIn(folder);
    if (name.isEmpty())
        return std::nullopt;
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    const std::optional<String> type = imageTypeOf(data);
    if (!type)
        return std::nullopt;
    return Picture{TagLib::ByteVector(data.constData(), uint(data.size())), *type, "",
                   TagLib::ID3v2::AttachedPictureFrame::FrontCover};
}

/** A plain source's tags, and its own picture, else the cover in its folder. */
SourceTags fileTags(const QString &source)
{
    SourceTags tags = tagsOf(source);
    if (!tags.picture)
        tags.picture = coverBeside(source);
    return tags;
}

} // namespace

QString toMp3(const QString &source, const QString &mp3, const Values &extra)
{
    const std::lock_guard lock(tagLibLock());
    return writeMp3Tag(mp3, fileTags(source), extra);
}

namespace {

/** A track's tags: the sheet's, the image's where the sheet says nothing, and a cover. */
SourceTags trackTags(const SheetTrack &sheetTrack)
{
    const CueSheet &sheet = *sheetTrack.sheet;
    const CueSheet::Track &track = sheetTrack.track();
    SourceTags tags = tagsOf(track.file);
    // The image's title and number are the whole disc's: each track has its own.
    tags.properties.erase("TITLE");
    tags.properties.erase("TRACKNUMBER");
    // What the sheet leaves empty stays the image's.
    const Values fromSheet{
        {QStringLiteral("TITLE"), track.title},
        {QStringLiteral("ARTIST"), sheet.artistOf(track)},
        {QStringLiteral("ALBUM"), sheet.title},
        {QStringLiteral("ALBUMARTIST"), sheet.performer},
        {QStringLiteral("TRACKNUMBER"), QStringLiteral("%1/%2").arg(track.number).arg(sheet.tracks.size())},
        {QStringLiteral("DATE"), sheet.date},
        {QStringLiteral("GENRE"), sheet.genre},
        {QStringLiteral("COMPOSER"), track.songwriter.isEmpty() ? sheet.songwriter : track.songwriter},
        {QStringLiteral("DISCNUMBER"), sheet.disc <= 0 ? QString()
                                       : sheet.totalDiscs > 0
                                           ? QStringLiteral("%1/%2").arg(sheet.disc).arg(sheet.totalDiscs)
                                           : QString::number(sheet.disc)},
    };
    tags.properties = overlaid(tags.properties, propertiesFrom(fromSheet));
    if (!tags.picture)
        tags.picture = coverBeside(sheet.path);
    return tags;
}

} // namespace

QString trackToMp3(const SheetTrack &track, const QString &mp3, const Values &extra)
{
    const std::lock_guard lock(tagLibLock());
    return writeMp3Tag(mp3, trackTags(track), extra);
}

namespace {

qint64 renderedBytes(const SourceTags &tags)
{
    if (tags.properties.isEmpty() && !tags.picture)
        return 0;
    TagLib::ID3v2::Tag tag;
    tag.setProperties(tags.properties);
    if (tags.picture)
        tag.addFrame(pictureFrame(*tags.picture));
    return qint64(tag.render(TagLib::ID3v2::v3).size());
}

} // namespace

qint64 mp3TagBytes(const QString &source)
{
    const std::lock_guard lock(tagLibLock());
    return renderedBytes(fileTags(source));
}

qint64 mp3TagBytes(const SheetTrack &track)
{
    const std::lock_guard lock(tagLibLock());
    return renderedBytes(trackTags(track));
}

Values namingValues(const QString &source)
{
    const std::lock_guard lock(tagLibLock());
    return valuesFrom(tagsOf(source).properties);
}

Values namingValues(const SheetTrack &track)
{
    const std::lock_guard lock(tagLibLock());
    return valuesFrom(trackTags(track).properties);
}

bool addToMp3(const QString &mp3, const Values &values)
{
    const std::lock_guard lock(tagLibLock());
    TagLib::MPEG::File file(QFile::encodeName(mp3).constData(), false);
    if (!file.isValid())
        return false;
    TagLib::ID3v2::Tag *tag = file.ID3v2Tag(true);
    tag->setProperties(overlaid(tag->properties(), propertiesFrom(values)));
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3);
}

namespace {

/**
 * The tag's chapters as cue points of the WAV: each at its start in the WAV's samples, labelled with its title, in
 * the order they play; a chapter that starts after the samples end marks nothing.
 */
QList<WaveCues::CuePoint> chapterCues(const TagLib::ID3v2::Tag &tag, const QString &wave)
{
    QList<WaveCues::CuePoint> points;
    const TagLib::ID3v2::FrameList chapters = tag.frameList("CHAP");
    if (chapters.isEmpty())
        return points;
    const auto format = WaveHeader::read(wave);
    if (!format || format->sampleRate == 0)
        return points;
    const qint64 frames = format->framesPresent();
    for (const TagLib::ID3v2::Frame *frame : chapters) {
        const auto *chapter = dynamic_cast<const TagLib::ID3v2::ChapterFrame *>(frame);
        if (!chapter)
            continue;
        // Chapters start at a time in milliseconds; LAME writes the samples from the stream's first on.
        const qint64 offset = qint64(chapter->startTime()) * format->sampleRate / 1000;
        if (offset >= frames)
            continue;
        const TagLib::ID3v2::FrameList titles = chapter->embeddedFrameList("TIT2");
        const QString title = titles.isEmpty() ? QString() : toQt(titles.front()->toString()).trimmed();
        points.append({offset, title});
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const auto &a, const auto &b) { return a.sampleOffset < b.sampleOffset; });
    return points;
}

} // namespace

QString toWave(const QString &mp3, const QString &wave)
{
    const std::lock_guard lock(tagLibLock());
    // The source is only read, never opened for writing: TagLib's default would.
    TagLib::FileStream sourceStream(QFile::encodeName(mp3).constData(), true);
    TagLib::MPEG::File source(&sourceStream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!source.isValid())
        return {};
    const MendedTag mended = mendedTagOf(mp3);
    const TagLib::ID3v2::Tag *id3v2 = mended.file ? mended.file->ID3v2Tag() : source.ID3v2Tag();
    const bool hasId3v2 = id3v2 && !id3v2->isEmpty();
    const bool hasId3v1 = source.hasID3v1Tag() && !source.ID3v1Tag()->isEmpty();
    // A podcast's chapters become the WAV's cue points, which editors show as markers; a tag may hold nothing else.
    const QList<WaveCues::CuePoint> cues = id3v2 ? chapterCues(*id3v2, wave) : QList<WaveCues::CuePoint>();
    if (!cues.isEmpty() && !WaveCues::write(wave, cues))
        return FileNotes::TagsNotWritten;
    if (!hasId3v2 && !hasId3v1)
        return {};
    // The ID3v1 tag fills what the ID3v2 tag leaves out, as players read the two.
    const TagLib::PropertyMap properties =
        overlaid(hasId3v1 ? withoutEmpty(source.ID3v1Tag()->properties()) : TagLib::PropertyMap(),
                 hasId3v2 ? withoutEmpty(id3v2->properties()) : TagLib::PropertyMap());

    TagLib::RIFF::WAV::File output(QFile::encodeName(wave).constData(), false);
    if (!output.isValid())
        return FileNotes::TagsNotWritten;
    TagLib::PropertyMap info = only(properties, WaveKeys);
    // INFO keeps a track number alone: "4/9" would read as no number at all.
    if (info.contains("TRACKNUMBER")) {
        const String track = info["TRACKNUMBER"].front();
        if (const int slash = track.find("/"); slash >= 0)
            info.replace("TRACKNUMBER", StringList(track.substr(0, TagLib::uint(slash))));
    }
    output.InfoTag()->setProperties(info);
    TagLib::ID3v2::Tag *tag = output.ID3v2Tag();
    tag->setProperties(properties);
    if (hasId3v2) {
        for (TagLib::ID3v2::Frame *frame : id3v2->frameList("APIC")) {
            if (const auto *picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(frame))
                tag->addFrame(pictureFrame(
                    {picture->picture(), picture->mimeType(), picture->description(), int(picture->type())}));
        }
    }
    if (!output.save(TagLib::RIFF::WAV::File::AllTags, TagLib::File::StripOthers, TagLib::ID3v2::v3))
        return FileNotes::TagsNotWritten;
    return {};
}

} // namespace TagCopy
