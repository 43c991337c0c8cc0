// What FFmpeg's decoders make of the sources LAME's own reader does not read whole, as the tools people have write
// them: their length to the sample where the container states it, one or two channels, and damage where a file
// was cut short.

#include "audiodecoder.h"
#include "files.h"
#include "sourcekinds.h"

#include <QTemporaryDir>
#include <QTest>

#include <vector>

using TestSupport::readAll;
using TestSupport::writeAll;

class TestAudioDecoder : public QObject
{
    Q_OBJECT

private slots:
    void kinds_decodeWholeToOneOrTwoChannels_data();
    void kinds_decodeWholeToOneOrTwoChannels();
    void cutShort_isNeverWhole_data();
    void cutShort_isNeverWhole();
    void notAudio_isRefusedWhateverItsName_data();
    void notAudio_isRefusedWhateverItsName();
    void seek_landsOnTheSampleItNames_data();
    void seek_landsOnTheSampleItNames();

private:
    QTemporaryDir m_dir;
};

void TestAudioDecoder::kinds_decodeWholeToOneOrTwoChannels_data()
{
    QTest::addColumn<TestSupport::SourceKind>("kind");
    for (const TestSupport::SourceKind &kind : TestSupport::sourceKinds())
        QTest::newRow(qPrintable(kind.name)) << kind;
}

void TestAudioDecoder::kinds_decodeWholeToOneOrTwoChannels()
{
    QFETCH(TestSupport::SourceKind, kind);
    const QString path = TestSupport::makeKind(QDir(m_dir.path()), kind);
    QVERIFY(!path.isEmpty());
    AudioDecoder decoder(path);
    const std::optional<QString> why = decoder.open();
    QVERIFY2(!why, qPrintable(why.value_or(QString())));
    const AudioDecoder::Facts facts = decoder.facts();
    QCOMPARE(facts.channels, kind.channels);
    if (!kind.layout.isEmpty()) {
        QVERIFY2(facts.layout.startsWith(kind.layout), qPrintable(facts.layout));
        QVERIFY(facts.downmixed());
    } else {
        QVERIFY(!facts.downmixed());
    }
    if (kind.deepBits > 0)
        QCOMPARE(facts.bits, kind.deepBits);
    // Lossless codings decode to integers, which the feed takes as they are.
    if (!kind.lossy)
        QVERIFY(!facts.floatCoded);
    const AudioDecoder::Scan scan = decoder.scan();
    QVERIFY2(scan.damage.isEmpty(), qPrintable(scan.damage));
    const qint64 expected = qint64(TestSupport::KindSeconds * facts.sampleRate);
    // Lossless containers state their length to the sample, and decode to it; a lossy stream's own frames pad it
    // by less than two of them.
    if (!kind.lossy) {
        QCOMPARE(facts.statedFrames.value_or(-1), expected);
        QCOMPARE(scan.frames, expected);
    } else {
        QVERIFY2(scan.frames >= expected - 2048 && scan.frames <= expected + 2 * 1152,
                 qPrintable(QString::number(scan.frames)));
    }
    // A tone at -12 dB, downmixed without clipping: no sample reaches full scale.
    QVERIFY2(scan.peak > 0.05 && scan.peak < 1.0, qPrintable(QString::number(scan.peak)));
}

void TestAudioDecoder::cutShort_isNeverWhole_data()
{
    kinds_decodeWholeToOneOrTwoChannels_data();
}

void TestAudioDecoder::cutShort_isNeverWhole()
{
    QFETCH(TestSupport::SourceKind, kind);
    const QString path = TestSupport::makeKind(QDir(m_dir.path()), kind);
    QVERIFY(!path.isEmpty());
    const QByteArray bytes = readAll(path);
    const QString cut = path + ".cut";
    // Cut a little after the middle, where no frame of any of them ends by chance.
    QVERIFY(writeAll(cut, bytes.left(bytes.size() * 6 / 10 + 7)));
    AudioDecoder decoder(cut);
    // Refused before anything is decoded, saying why: an MP4 file whose index came last, say.
    if (const std::optional<QString> why = decoder.open()) {
        QVERIFY(!why->isEmpty());
        return;
    }
    const std::optional<qint64> stated = decoder.facts().statedFrames;
    const AudioDecoder::Scan scan = decoder.scan();
    // Either the container says how long it was, or the decoder found it breaking off.
    QVERIFY2(!scan.damage.isEmpty() || (stated && scan.frames < *stated),
             qPrintable(QString("%1 frames, stated %2").arg(scan.frames).arg(stated.value_or(-1))));
}

void TestAudioDecoder::notAudio_isRefusedWhateverItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QByteArray noise(200000, Qt::Uninitialized);
    quint32 state = 7;
    for (char &byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = char(state >> 24);
    }
    QTest::newRow("random bytes") << "noise.m4a" << noise;
    QTest::newRow("random bytes named MP3") << "noise.mp3" << noise;
    QTest::newRow("a web page") << "page.wma"
                                << QByteArray("<!DOCTYPE html>\n<html><body>404 Not Found</body></html>\n");
    QTest::newRow("empty") << "empty.wv" << QByteArray();
}

void TestAudioDecoder::notAudio_isRefusedWhateverItsName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(name);
    QVERIFY(writeAll(path, bytes));
    AudioDecoder decoder(path);
    QVERIFY(decoder.open().has_value());
}

void TestAudioDecoder::seek_landsOnTheSampleItNames_data()
{
    QTest::addColumn<TestSupport::SourceKind>("kind");
    for (const TestSupport::SourceKind &kind : TestSupport::sourceKinds()) {
        if (!kind.lossy)
            QTest::newRow(qPrintable(kind.name)) << kind;
    }
}

void TestAudioDecoder::seek_landsOnTheSampleItNames()
{
    QFETCH(TestSupport::SourceKind, kind);
    const QString path = TestSupport::makeKind(QDir(m_dir.path()), kind);
    QVERIFY(!path.isEmpty());
    AudioDecoder whole(path);
    QVERIFY(!whole.open());
    const int channels = whole.facts().channels;
    const qint64 frames = qint64(TestSupport::KindSeconds * whole.facts().sampleRate);
    std::vector<float> all(std::size_t(frames * channels));
    QCOMPARE(whole.read(all.data(), frames), frames);
    // Places inside a frame of the codec and far from the start.
    for (const qint64 place : {qint64(1), qint64(4097), frames / 2 + 333, frames - 10}) {
        AudioDecoder decoder(path);
        QVERIFY(!decoder.open());
        QVERIFY(decoder.seek(place));
        std::vector<float> part(std::size_t(10 * channels));
        QCOMPARE(decoder.read(part.data(), 10), qint64(10));
        for (std::size_t i = 0; i < part.size(); ++i)
            QVERIFY2(part[i] == all[std::size_t(place * channels) + i], qPrintable(QString("at %1").arg(place)));
    }
}

QTEST_GUILESS_MAIN(TestAudioDecoder)
#include "tst_audiodecoder.moc"
