// Cue points written into WAV files of the shapes LAME, taggers and editors leave, read back by a walk of the test's
// own: the file stays well-formed, the old points give way, and every other chunk stays.

#include "files.h"
#include "riffchunks.h"
#include "wavecues.h"
#include "wavfile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using TestSupport::walkRiff;

namespace {

QByteArray chunk(const QByteArray &id, const QByteArray &body)
{
    return id + TestSupport::littleEndian(quint32(body.size()), 4) + body + (body.size() % 2 ? "\0"_qba : ""_qba);
}

/** A RIFF/WAVE file of these chunks, its size filled in. */
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + TestSupport::littleEndian(quint32(chunks.size() + 4), 4) + "WAVE" + chunks;
}

/** 8-bit mono at 8 kHz: one byte a sample, so that a data chunk may be odd. */
QByteArray format()
{
    return TestSupport::waveHeader(1, 1, 8000, 8, 0).mid(12, 24);
}

const QList<WaveCues::CuePoint> Points{{0, "Start"}, {1000, "Ähnlich"}, {2500, {}}};
const QList<std::pair<quint32, QString>> PointsRead{{0, "Start"}, {1000, "Ähnlich"}, {2500, {}}};

} // namespace

class TestWaveCues : public QObject
{
    Q_OBJECT

private slots:
    void write_keepsTheFileWellFormed_data();
    void write_keepsTheFileWellFormed();
    void write_refusesWhatItCannotExtend_data();
    void write_refusesWhatItCannotExtend();
};

void TestWaveCues::write_keepsTheFileWellFormed_data()
{
    QTest::addColumn<QByteArray>("wave");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QByteArrayList>("ids");
    const QByteArray data = chunk("data", QByteArray(4000, '\x80'));
    const QByteArray oldPoints = chunk("cue ", TestSupport::littleEndian(0, 4)) + chunk("LIST", "adtl");
    const QByteArray info = chunk("LIST", "INFOINAM" + TestSupport::littleEndian(3, 4) + "Ab\0\0"_qba);
    const QByteArrayList plain{"fmt ", "data", "cue ", "LIST/adtl"};
    QTest::newRow("as LAME writes it") << riff(format() + data) << 1 << plain;
    QTest::newRow("written twice") << riff(format() + data) << 2 << plain;
    // A data chunk of an odd size whose writer left out the byte that pads it.
    QTest::newRow("odd data, its pad byte missing")
        << riff(format() + chunk("data", QByteArray(4001, '\x80'))).chopped(1) << 1 << plain;
    QTest::newRow("tags after the data") << riff(format() + data + info) << 1
                                         << QByteArrayList{"fmt ", "data", "LIST/INFO", "cue ", "LIST/adtl"};
    QTest::newRow("old points before the data") << riff(format() + oldPoints + data) << 1
                                                << QByteArrayList{"fmt ", "JUNK", "JUNK", "data", "cue ", "LIST/adtl"};
    QTest::newRow("old points between data and tags")
        << riff(format() + data + oldPoints + info) << 1
        << QByteArrayList{"fmt ", "data", "JUNK", "JUNK", "LIST/INFO", "cue ", "LIST/adtl"};
    QTest::newRow("old points at the end") << riff(format() + data + oldPoints) << 1 << plain;
}

void TestWaveCues::write_keepsTheFileWellFormed()
{
    QFETCH(QByteArray, wave);
    QFETCH(int, writes);
    QFETCH(QByteArrayList, ids);
    QTemporaryDir dir;
    const QString path = dir.filePath("points.wav");
    QVERIFY(TestSupport::writeAll(path, wave));
    const TestSupport::RiffWalk before = walkRiff(wave.size() % 2 ? wave + '\0' : wave);
    for (int i = 0; i < writes; ++i)
        QVERIFY(WaveCues::write(path, Points));
    const TestSupport::RiffWalk walk = walkRiff(TestSupport::readAll(path));
    QVERIFY2(walk.fault.isEmpty(), qPrintable(walk.fault));
    QCOMPARE(walk.ids(), ids);
    QCOMPARE(TestSupport::cuePoints(walk), PointsRead);
    for (const QByteArray &id : {"fmt "_qba, "data"_qba, "LIST/INFO"_qba})
        QCOMPARE(walk.body(id), before.body(id));
    // No points leave none, and the rest as it was.
    QVERIFY(WaveCues::write(path, {}));
    const TestSupport::RiffWalk cleared = walkRiff(TestSupport::readAll(path));
    QVERIFY2(cleared.fault.isEmpty(), qPrintable(cleared.fault));
    QVERIFY(!cleared.ids().contains("cue ") && !cleared.ids().contains("LIST/adtl"));
    QCOMPARE(cleared.body("data"), before.body("data"));
}

void TestWaveCues::write_refusesWhatItCannotExtend_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray data = chunk("data", QByteArray(4000, '\x80'));
    QTest::newRow("no RIFF header") << "FORM" + QByteArray(4, '\0') + "AIFF" + data;
    QTest::newRow("a RIFF file of another kind") << "RIFF" + QByteArray(4, '\0') + "AVI " + data;
    // A recording cut short: its data chunk promises more than is there, and points after it would land inside it.
    QTest::newRow("a data chunk past the end") << riff(format() + data).chopped(100);
}

void TestWaveCues::write_refusesWhatItCannotExtend()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("other.wav");
    QVERIFY(TestSupport::writeAll(path, bytes));
    QVERIFY(!WaveCues::write(path, Points));
    QCOMPARE(TestSupport::readAll(path), bytes);
}

QTEST_GUILESS_MAIN(TestWaveCues)
#include "tst_wavecues.moc"
