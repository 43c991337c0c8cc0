#include "tagcopy.h"

#include "failure.h"

#include <QFile>

#include <optional>
#include <taglib/aifffile.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/mpegfile.h>
#include <taglib/opusfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>
#include <taglib/xiphcomment.h>

namespace TagCopy {

namespace {

using TagLib::String;
using TagLib::StringList;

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

/** The source's picture, from whichever tag its format keeps pictures in. */
std::optional<Picture> pictureOf(TagLib::File *file)
{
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

/** The source's properties; a WAV's ID3v2 and INFO tags both count, the ID3v2 tag first. */
TagLib::PropertyMap propertiesOf(TagLib::File *file)
{
    if (auto *wave = dynamic_cast<TagLib::RIFF::WAV::File *>(file)) {
        TagLib::PropertyMap merged = wave->hasInfoTag() ? wave->InfoTag()->properties() : TagLib::PropertyMap();
        if (wave->hasID3v2Tag()) {
            for (const auto &[key, values] : wave->ID3v2Tag()->properties())
                merged.replace(key, values);
        }
        return merged;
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

TagLib::ID3v2::AttachedPictureFrame *pictureFrame(const Picture &picture)
{
    auto *frame = new TagLib::ID3v2::AttachedPictureFrame;
    frame->setPicture(picture.data);
    frame->setMimeType(picture.mimeType);
    frame->setDescription(picture.description);
    frame->setType(TagLib::ID3v2::AttachedPictureFrame::Type(picture.type));
    return frame;
}

} // namespace

QString toMp3(const QString &source, const QString &mp3)
{
    const TagLib::FileRef ref(QFile::encodeName(source).constData(), false);
    // Formats TagLib does not know (CAF, W64, AU) carry no tags it could read: nothing to carry over.
    if (ref.isNull())
        return {};
    TagLib::PropertyMap properties = propertiesOf(ref.file());
    joinTotal(properties, "TRACKNUMBER", {"TRACKTOTAL", "TOTALTRACKS"});
    joinTotal(properties, "DISCNUMBER", {"DISCTOTAL", "TOTALDISCS"});
    const TagLib::PropertyMap chosen = only(properties, Mp3Keys);
    const std::optional<Picture> picture = pictureOf(ref.file());
    if (chosen.isEmpty() && !picture)
        return {};

    TagLib::MPEG::File output(QFile::encodeName(mp3).constData(), false);
    if (!output.isValid())
        return FileNotes::TagsNotWritten;
    TagLib::ID3v2::Tag *tag = output.ID3v2Tag(true);
    tag->setProperties(chosen);
    if (picture)
        tag->addFrame(pictureFrame(*picture));
    // ID3v2.3, what car radios and older players read; the tag goes before LAME's own first frame.
    if (!output.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3))
        return FileNotes::TagsNotWritten;
    return {};
}

QString toWave(const QString &mp3, const QString &wave)
{
    TagLib::MPEG::File source(QFile::encodeName(mp3).constData(), false);
    if (!source.isValid())
        return {};
    const bool hasId3v2 = source.hasID3v2Tag() && !source.ID3v2Tag()->isEmpty();
    const bool hasId3v1 = source.hasID3v1Tag() && !source.ID3v1Tag()->isEmpty();
    if (!hasId3v2 && !hasId3v1)
        return {};
    const TagLib::PropertyMap properties = hasId3v2 ? source.ID3v2Tag()->properties() : source.ID3v1Tag()->properties();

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
        for (TagLib::ID3v2::Frame *frame : source.ID3v2Tag()->frameList("APIC")) {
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
