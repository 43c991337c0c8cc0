/*
 * Checks the M3U and PLS playlist readers by writing playlist bytes into a temporary folder,
 * reading them back and comparing the file names that come out. In the tables of expected names
 * "@" stands for the playlist's own folder, and the test functions swap in the real path at run
 * time. For a missing file the M3U reader must raise an AppError, while the PLS reader must return
 * an empty list.
 */
#include "apperror.h"
#include "files.h"
#include "playlistreaders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using PlaylistReaders::ReadM3UPlaylist;
using PlaylistReaders::ReadPLSPlaylist;

class TestPlaylistReaders : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so
    // the two names must change together.
    void m3u_entriesCompleted_data();
    void m3u_entriesCompleted();
    void m3u_unreadable_raisesInputOutputError_data();
    void m3u_unreadable_raisesInputOutputError();
    void pls_numberedEntries_data();
    void pls_numberedEntries();
    void pls_hugeCount_readsOnlyWhatIsThere();

private:
    // One folder serves every test and row, so files stay from one row to the next. No test may
    // create "missing.m3u" or "missing.pls".
    QTemporaryDir m_dir;
};

void TestPlaylistReaders::m3u_entriesCompleted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("entries");
    const QStringList listed{"@/song.wav", "/Music/b.wav", "@/sub/d.wav"};
    const QByteArray lines[] = {"#EXTM3U", "#EXTINF:123,Title", "song.wav", "/Music/b.wav", "", "sub/d.wav"};
    for (const char *end : {"\r\n", "\n", "\r"}) {
        QByteArray text;
        for (const QByteArray &line : lines)
            text += line + end;
        // For "\n" and "\r" end[1] is the string's closing NUL, so only "\r\n" takes the first
        // branch.
        QTest::newRow(QByteArray("lines ending ") + (end[1]           ? "CR LF"
                                                     : end[0] == '\n' ? "LF"
                                                                      : "CR"))
            << text << listed;
    }
    QTest::newRow("blanks: leading dropped, trailing kept")
        << QByteArray("   \t a.wav  \n") << QStringList{"@/a.wav  "};
    QTest::newRow("parent folder kept") << QByteArray("../up.wav\n./here.wav\n")
                                        << QStringList{"@/../up.wav", "@/./here.wav"};
    QTest::newRow("colon is a file name character")
        << QByteArray("C:\\music\\x.wav\n") << QStringList{"@/C:\\music\\x.wav"};
    QTest::newRow("file URI") << QByteArray("file:///srv/m%C3%BCsic/a%20b.wav\r\n")
                              << QStringList{"/srv/müsic/a b.wav"};
    // Both bare URIs are skipped without ending the read, so a.wav after them is still listed.
    QTest::newRow("file URI without a path names nothing")
        << QByteArray("file://\nfile:\na.wav\n") << QStringList{"@/a.wav"};
    QTest::newRow("web address is relative")
        << QByteArray("http://example.org/a.wav\n") << QStringList{"@/http://example.org/a.wav"};
    // The literal is split because a hex escape takes in every hex digit that follows: "\x1ab"
    // would be read as one escape and swallow the b.
    QTest::newRow("Ctrl+Z ends the playlist") << QByteArray("a.wav\n\x1a"
                                                            "b.wav\n")
                                              << QStringList{"@/a.wav"};
    QTest::newRow("only comments") << QByteArray("#EXTM3U\n# x.wav\n") << QStringList();
    QTest::newRow("UTF-8 names") << QByteArray("Čárka ü.wav\n") << QStringList{"@/Čárka ü.wav"};
}

void TestPlaylistReaders::m3u_entriesCompleted()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, entries);
    const QString playlist = m_dir.filePath("Lists/list.m3u");
    QVERIFY(QDir().mkpath(m_dir.filePath("Lists")));
    QVERIFY(TestSupport::writeAll(playlist, text));
    // Replaces every "@" in the entry, so an expected name cannot contain a literal one.
    for (QString &entry : entries)
        entry.replace("@", m_dir.filePath("Lists"));
    QCOMPARE(ReadM3UPlaylist(playlist), entries);
}

void TestPlaylistReaders::m3u_unreadable_raisesInputOutputError_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing.m3u"
                             << "I/O error 2";
    QTest::newRow("a folder") << "folder.m3u"
                              << "I/O error 21";
}

void TestPlaylistReaders::m3u_unreadable_raisesInputOutputError()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // A folder with a playlist's name exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(m_dir.filePath("folder.m3u")));
    // Stays empty when nothing is thrown, so the comparison also fails if the reader returns
    // normally.
    QString raised;
    try {
        ReadM3UPlaylist(m_dir.filePath(name));
    } catch (const AppError &error) {
        raised = error.message();
    }
    QCOMPARE(raised, message);
}

void TestPlaylistReaders::pls_numberedEntries_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("entries");
    // The missing File2 is passed over and does not end the list.
    QTest::newRow("gap in the numbers") << QByteArray("[playlist]\nFile1=a.wav\nFile3=c.wav\nNumberOfEntries=3\n")
                                        << QStringList{"@/a.wav", "@/c.wav"};
    // Here the count is the limit: File3 exists but lies beyond 2.
    QTest::newRow("count below the keys") << QByteArray("[playlist]\nFile1=a.wav\nFile2=b.wav\nFile3=c.wav\n"
                                                        "NumberOfEntries=2\n")
                                          << QStringList{"@/a.wav", "@/b.wav"};
    QTest::newRow("no count") << QByteArray("[playlist]\nFile1=a.wav\n") << QStringList();
    QTest::newRow("any letter case, quotes, absolute")
        << QByteArray("[Playlist]\r\nnumberofentries=2\r\nFILE1 = \"/m/x y.wav\" \r\nfile2=sub/z.wav\r\n")
        << QStringList{"/m/x y.wav", "@/sub/z.wav"};
    QTest::newRow("leading zeros name no entry")
        << QByteArray("[playlist]\nNumberOfEntries=1\nFile01=a.wav\n") << QStringList();
    QTest::newRow("other section") << QByteArray("[other]\nNumberOfEntries=1\nFile1=a.wav\n") << QStringList();
}

void TestPlaylistReaders::pls_numberedEntries()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, entries);
    const QString playlist = m_dir.filePath("list.pls");
    QVERIFY(TestSupport::writeAll(playlist, text));
    for (QString &entry : entries)
        entry.replace("@", m_dir.path());
    QCOMPARE(ReadPLSPlaylist(playlist), entries);
    QCOMPARE(ReadPLSPlaylist(m_dir.filePath("missing.pls")), QStringList());
}

void TestPlaylistReaders::pls_hugeCount_readsOnlyWhatIsThere()
{
    // The only key is number 7, so the reader must neither stop at the missing 1 to 6 nor step
    // through every number up to the count.
    const QString playlist = m_dir.filePath("huge.pls");
    QVERIFY(TestSupport::writeAll(playlist, "[playlist]\nNumberOfEntries=2147483647\nFile7=a.wav\n"));
    // A count that asks for two billion lookups would hang here until the test's time runs out.
    QCOMPARE(ReadPLSPlaylist(playlist), QStringList{m_dir.filePath("a.wav")});
}

// Starts the tests without a GUI application, so they need no display.
QTEST_GUILESS_MAIN(TestPlaylistReaders)
#include "tst_playlistreaders.moc"
