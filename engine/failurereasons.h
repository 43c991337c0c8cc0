#pragma once

#include <QString>

/**
 * Why a file could not be converted, in plain words: one line of the run log before the file's error line.
 * The converter is named LAME whatever its file is called, since that is what the user installed.
 */
namespace FailureReasons {

inline const QString SourceGone = QStringLiteral("the file is no longer there");
inline const QString SourceUnreadable = QStringLiteral("the file cannot be read");
/** "%1": what the file is instead, when that is known. */
inline QString notWave(const QString &kind)
{
    return kind.isEmpty() ? QStringLiteral("not a WAV file") : QStringLiteral("not a WAV file (%1)").arg(kind);
}
/** A file of another name than a WAV file's that LAME's reader cannot open either. */
inline QString notAudio(const QString &kind)
{
    return kind.isEmpty() ? QStringLiteral("not audio LAME reads")
                          : QStringLiteral("not audio LAME reads (%1)").arg(kind);
}
inline QString notMpegAudio(const QString &kind)
{
    return kind.isEmpty() ? QStringLiteral("not MPEG audio") : QStringLiteral("not MPEG audio (%1)").arg(kind);
}
inline QString channels(int count)
{
    return QStringLiteral("%1 channels: LAME encodes one or two").arg(count);
}
inline QString integerBits(int bits)
{
    return QStringLiteral("%1-bit samples: LAME reads 8 to 32 bits").arg(bits);
}
inline QString floatBits(int bits)
{
    return QStringLiteral("%1-bit floating-point samples: LAME reads 32 or 64 bits").arg(bits);
}
/** What a file that begins like a WAV file cannot be read as one for, instead of "not a WAV file". */
inline const QString DamagedWaveHeader =
    QStringLiteral("the WAV header is damaged: its format chunk is missing, cut short or after the samples");
/** "%1": the share of the file, between its tags, that its MPEG frames cover. */
inline QString framesCoverPart(int percent)
{
    return QStringLiteral("not MPEG audio: its frames cover only %1% of the file").arg(percent);
}
inline const QString NoSampleRate = QStringLiteral("a sample rate of 0 in the WAV header");
inline const QString NoBlockSize = QStringLiteral("a block size of 0 in the WAV header");
inline const QString NoDataChunk = QStringLiteral("the WAV file holds no data chunk");

/** "%2": LAME's last words, when it said anything. */
inline QString exitStatus(int status, const QString &lastWords)
{
    return lastWords.isEmpty()
               ? QStringLiteral("LAME ended with status %1").arg(status)
               : QStringLiteral("LAME ended with status %1: %2").arg(QString::number(status), lastWords);
}
inline QString signal(int number)
{
    return QStringLiteral("LAME was ended by signal %1").arg(number);
}
inline QString nothingConverted(const QString &lastWords)
{
    return lastWords.isEmpty() ? QStringLiteral("LAME ended before it converted anything")
                               : QStringLiteral("LAME ended before it converted anything: %1").arg(lastWords);
}
inline const QString DamagedStream = QStringLiteral("LAME found the MP3 stream damaged (bitstream problem)");
inline const QString NoOutput = QStringLiteral("LAME wrote no output");
inline const QString OutputNotWave = QStringLiteral("the output is no WAV file");
inline const QString OutputHoldsNoAudio = QStringLiteral("the output holds no audio");
inline const QString NoFrameCount = QStringLiteral("LAME reported no frame count, so the output cannot be checked");
/** Seconds with one decimal: what the encoder's output holds against what the source promised. */
inline QString encodedShort(double outputSeconds, double sourceSeconds)
{
    return QStringLiteral("the output holds %1 s of the %2 s in the source")
        .arg(QString::number(outputSeconds, 'f', 1), QString::number(sourceSeconds, 'f', 1));
}
inline QString decodedFramesShort(qint64 decoded, qint64 announced)
{
    return QStringLiteral("LAME decoded %1 of the %2 frames in the source")
        .arg(QString::number(decoded), QString::number(announced));
}
inline QString decodedSamplesShort(qint64 written, qint64 decoded)
{
    return QStringLiteral("the output holds %1 of the %2 samples LAME decoded")
        .arg(QString::number(written), QString::number(decoded));
}
/** The source's seconds against what its own header announces; the output holds all that is there. */
inline QString sourceCutShort(double presentSeconds, double announcedSeconds)
{
    return QStringLiteral("the source holds %1 s of the %2 s its header announces; the output holds all of it and "
                          "was kept")
        .arg(QString::number(presentSeconds, 'f', 1), QString::number(announcedSeconds, 'f', 1));
}
/** "%1": the output another file of the same batch writes. */
inline QString outputClaimed(const QString &outputPath)
{
    return QStringLiteral("another file of this batch is written to \"%1\"").arg(outputPath);
}
/** "%1": an existing output the user chose not to overwrite. */
inline QString outputKept(const QString &outputPath)
{
    return QStringLiteral("\"%1\" already exists and was not overwritten").arg(outputPath);
}
inline QString outputNotWritable(const QString &folder, const QString &why)
{
    return QStringLiteral("no file can be made in \"%1\": %2").arg(folder, why);
}
inline QString outputNotPlaced(const QString &why)
{
    return QStringLiteral("the converted file could not be put in place: %1").arg(why);
}
/** A note, not a failure: the file was converted, only its source stays. */
inline QString sourceNotDeleted(const QString &why)
{
    return QStringLiteral("the source could not be deleted: %1").arg(why);
}
/** A note, not a failure: the output holds all of the source, only its tags are missing. */
inline const QString TagsNotWritten = QStringLiteral("the tags could not be carried over; the audio is whole");
/** "%1": the error the start raised. */
inline QString notStarted(const QString &error)
{
    return QStringLiteral("LAME could not be started: %1").arg(error);
}

} // namespace FailureReasons
