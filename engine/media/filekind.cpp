#include "filekind.h"

#include "mpegaudio.h"

#include <QFile>

#include <algorithm>

namespace FileKind {

namespace {

/** Whether the bytes read as text: no control characters but the usual white space. */
bool isText(const QByteArray &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = quint8(c);
        return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\f';
    });
}

} // namespace

QString describe(const QByteArray &head)
{
    if (head.isEmpty())
        return QStringLiteral("an empty file");
    if (head.mid(4, 4) == "ftyp")
        return QStringLiteral("an MP4/M4A file");
    if (head.startsWith("OggS"))
        return QStringLiteral("an Ogg file");
    if (head.startsWith("fLaC"))
        return FlacKind;
    if (head.startsWith("caff"))
        return CafKind;
    // Wave64 begins with the GUID of its "riff" chunk.
    if (head.startsWith(QByteArrayView("riff\x2e\x91\xcf\x11\xa5\xd6\x28\xdb\x04\xc1\x00\x00", 16)))
        return Wave64Kind;
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
        return WaveKind;
    if ((head.startsWith("RIFF") || head.startsWith("RF64")) && head.size() >= 12)
        return QStringLiteral("a RIFF file");
    if (head.startsWith("FORM") && (head.mid(8, 4) == "AIFF" || head.mid(8, 4) == "AIFC"))
        return AiffKind;
    if (head.startsWith("\x30\x26\xB2\x75\x8E\x66\xCF\x11"))
        return QStringLiteral("a WMA/ASF file");
    if (head.startsWith("ADIF") || MpegAudio::isAdtsSync(head))
        return QStringLiteral("a raw AAC stream");
    if (MpegAudio::findStream(head))
        return QStringLiteral("an MP3 file");
    const QByteArray text = head.trimmed().left(512).toLower();
    if (isText(text))
        return text.startsWith('<') || text.contains("<html") ? QStringLiteral("an HTML page")
                                                              : QStringLiteral("a text file");
    return {};
}

QString describeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Any kind of audio may hide behind an ID3v2 tag (raw AAC often does): what follows tells.
    const qint64 tags = MpegAudio::audioStart(file);
    if (tags > 0 && tags >= file.size())
        return QStringLiteral("an ID3 tag without audio");
    if (!file.seek(tags))
        return {};
    return describe(file.read(HeadSize));
}

} // namespace FileKind
