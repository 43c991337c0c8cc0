#include "filekind.h"

#include "mpegaudio.h"

#include <QFile>

#include <algorithm>
#include <bit>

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

/** The CRC-8 a FLAC frame header ends with: polynomial x^8 + x^2 + x + 1, from 0. */
quint8 flacCrc8(const QByteArray &bytes, qsizetype size)
{
    quint8 crc = 0;
    for (qsizetype i = 0; i < size; ++i) {
        crc ^= quint8(bytes.at(i));
        for (int bit = 0; bit < 8; ++bit)
            crc = quint8((crc & 0x80) ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

/**
 * Whether the bytes begin with a FLAC frame's header: 14 sync bits, a reserved 0 and the blocking strategy (0xFFF8
 * or 0xFFF9), the block size, sample rate, channels and sample size with none of their reserved codes, the frame
 * or sample number coded like UTF-8, the block size and sample rate that follow when their codes say so, then the
 * header's CRC-8.
 */
bool isFlacFrame(const QByteArray &head)
{
    if (head.size() < 6 || quint8(head.at(0)) != 0xFF || (quint8(head.at(1)) & 0xFE) != 0xF8)
        return false;
    const auto byte = [&head](qsizetype at) {
        return quint8(head.at(at));
    };
    const int blockSizeCode = byte(2) >> 4;
    const int rateCode = byte(2) & 0x0F;
    const int channelCode = byte(3) >> 4;
    const int sampleSizeCode = (byte(3) >> 1) & 0x07;
    if (blockSizeCode == 0 || rateCode == 0x0F || channelCode > 10 || sampleSizeCode == 3 || (byte(3) & 1))
        return false;
    // A frame number of up to 31 bits takes six bytes, a sample number of up to 36 bits seven.
    const int first = byte(4);
    const int numberBytes = first < 0x80 ? 1 : first >= 0xC0 && first != 0xFF ? std::countl_one(quint8(first)) : 0;
    const bool variableBlocks = byte(1) & 1;
    if (numberBytes == 0 || (numberBytes == 7 && !variableBlocks))
        return false;
    qsizetype at = 5;
    for (int i = 1; i < numberBytes; ++i, ++at) {
        if (at >= head.size() || (byte(at) & 0xC0) != 0x80)
            return false;
    }
    at += blockSizeCode == 6 ? 1 : blockSizeCode == 7 ? 2 : 0;
    at += rateCode == 12 ? 1 : rateCode == 13 || rateCode == 14 ? 2 : 0;
    return at < head.size() && flacCrc8(head, at) == byte(at);
}

/**
 * Whether an AAC (ADTS) frame follows the first where its 13-bit length says, with the same fixed header: the
 * sync, the profile, the sample rate and the channels.
 */
bool adtsFrameFollows(const QByteArray &head)
{
    if (!MpegAudio::isAdtsSync(head) || head.size() < 7)
        return false;
    const auto byte = [&head](qsizetype at) {
        return quint8(head.at(at));
    };
    const qsizetype length = ((byte(3) & 0x03) << 11) | (byte(4) << 3) | (byte(5) >> 5);
    return length >= 7 && length + 4 <= head.size() && head.mid(length, 3) == head.left(3) &&
           (byte(length + 3) & 0xF0) == (byte(3) & 0xF0);
}

} // namespace

QString describe(const QByteArray &head)
{
    if (head.isEmpty())
        return QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "an empty file"));
    if (head.mid(4, 4) == "ftyp")
        return Mp4Kind;
    if (head.startsWith("OggS"))
        return QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "an Ogg file"));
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
        return QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a RIFF file"));
    if (head.startsWith("FORM") && (head.mid(8, 4) == "AIFF" || head.mid(8, 4) == "AIFC"))
        return AiffKind;
    if (head.startsWith("\x30\x26\xB2\x75\x8E\x66\xCF\x11"))
        return AsfKind;
    if (head.startsWith("wvpk"))
        return WavPackKind;
    if (head.startsWith("MAC "))
        return ApeKind;
    if (head.startsWith("TTA1"))
        return TtaKind;
    if (head.startsWith("DSD "))
        return DsfKind;
    if (head.startsWith("FRM8"))
        return DffKind;
    if (head.startsWith("\x0B\x77"))
        return Ac3Kind;
    if (isFlacFrame(head) && !adtsFrameFollows(head))
        return FlacWithoutHeaderKind;
    if (head.startsWith("ADIF") || MpegAudio::isAdtsSync(head))
        return QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a raw AAC stream"));
    if (MpegAudio::findStream(head))
        return Mp3Kind;
    const QByteArray text = head.trimmed().left(512).toLower();
    if (isText(text))
        return text.startsWith('<') || text.contains("<html")
                   ? QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "an HTML page"))
                   : QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "a text file"));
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
        return QStringLiteral(QT_TRANSLATE_NOOP("FileKind", "an ID3 tag without audio"));
    if (!file.seek(tags))
        return {};
    return describe(file.read(HeadSize));
}

} // namespace FileKind
