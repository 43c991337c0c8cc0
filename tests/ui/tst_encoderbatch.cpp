/*
 * Runs whole batches through the main window with real audio files, then checks the batch state,
 * the rows left in the list, the outputs and the log. A test sets prompter.answerWith to stand in
 * for the user; the prompter also records each request for later comparison. runBatch comes back
 * only after the batch, so anything that must happen midway, such as a click on Cancel or a drop,
 * is handed to onceConverting beforehand. Sources used for that are made long, so that the
 * conversion is still going when the callback acts.
 */
#include "audiotools.h"
#include "batchcontroller.h"
#include "desktopintegration.h"
#include "filelistmodel.h"
#include "redirector.h"
#include "testsupport.h"
#include "tglobalvars.h"
#include "windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>

using TestSupport::readAll;
using TestSupport::writeAll;

using TestSupport::onceConverting;
using TestSupport::WindowFixture;

namespace {

/** Sample frames LAME gives back when it decodes an MP3. */
qint64 decodedFrames(const QString &mp3, const QString &wav)
{
    QProcess lame;
    lame.start(QStandardPaths::findExecutable("lame"), {"--quiet", "--decode", mp3, wav});
    // A decoder that fails to start or takes over 30 seconds gives -1, which the caller's length
    // comparison then rejects.
    if (!lame.waitForFinished(30000))
        return -1;
    return TestSupport::wavFrames(wav);
}

// Matches the closing line of a log, for example "Encoded 3 files in 0:00:05" or "Encoded one file
// in 0:00:05". It is anchored at both ends, so extra text fails.
const QRegularExpression CountLine(QStringLiteral("^Encoded (\\d+|one) files? in \\d+:\\d\\d:\\d\\d$"));

} // namespace

class TestEncoderBatch : public QObject
{
    Q_OBJECT

private slots:
    void threeFiles_withHostileNames_convertAndDecodeBack();
    void missingSource_failsAndLogIsWritten_data();
    void missingSource_failsAndLogIsWritten();
    void failedRow_markedUntilTheNextBatch();
    void stopNow_killsAndKeepsTheRow();
    void whenDoneThenCancel_goesOn();
    void dropDuringBatch_joinsIt();
    void overwriteQuestions_data();
    void overwriteQuestions();
    void replayGain_albumPartlySkipped_noAlbumGainUntilReplacedWhole();
    void clipboardStart_convertsAndCloses();
    void closeDuringRun_asksThenKillsAndCloses_data();
    void closeDuringRun_asksThenKillsAndCloses();
};

void TestEncoderBatch::threeFiles_withHostileNames_convertAndDecodeBack()
{
    WindowFixture f(ProgramDescription::tolvane());
    // Besides a plain name, one has spaces, quotes and accented letters, and one starts with a
    // dash, so it would read as an encoder option if it were passed on bare.
    const QStringList names{"plain.wav", "two words \"quoted\" Čárka ü.wav", "-b 320.wav"};
    QList<qint64> frames;
    TFormMain &window = f.open();
    for (const QString &name : names) {
        // The size is read before the append, so the lengths are 1.0, 1.5 and 2.0. Different
        // lengths would expose outputs that were mixed up.
        frames.append(TestSupport::writeWav(f.path(name), 1.0 + frames.size() * 0.5));
        QVERIFY(window.fileList().AddFile(f.path(name)));
    }
    // Saves the list while it still has three rows; the end of the test checks that Tolvane.lst is
    // empty.
    window.SaveFileList();

    f.runBatch();
    QCOMPARE(window.batch().run().BatchState(), BatchStates::Finished);
    QCOMPARE(window.fileList().count(), 0);
    for (int i = 0; i < names.size(); ++i) {
        const QString mp3 = f.path(QString(names[i]).replace(".wav", ".mp3"));
        QVERIFY2(QFileInfo(mp3).size() > 0, qPrintable(mp3));
        const qint64 back = decodedFrames(mp3, f.path(QString("back%1.wav").arg(i)));
        // MP3 is coded in blocks, so the decoded length need not equal the source's. A difference
        // of up to 1152 sample frames either way is accepted.
        QVERIFY2(qAbs(back - frames[i]) <= 1152, qPrintable(QString("%1 against %2").arg(back).arg(frames[i])));
    }
    const QStringList &log = window.batch().run().RunLog();
    QVERIFY(log.size() >= 2);
    QCOMPARE(log.at(log.size() - 2), QString());
    QVERIFY2(CountLine.match(log.last()).hasMatch(), qPrintable(log.last()));
    QVERIFY(log.last().startsWith("Encoded 3 files in "));
    // The log file has the same lines as RunLog, in UTF-8, with CR LF between them and after the
    // last one.
    QCOMPARE(readAll(f.path("Tolvane.log")), log.join("\r\n").toUtf8() + "\r\n");
    QCOMPARE(readAll(f.path("Tolvane.lst")), QByteArray());
    QCOMPARE(window.desktop().toolTip(), QString("Finished encoding"));
    QVERIFY(f.prompter.requests.isEmpty());
}

void TestEncoderBatch::missingSource_failsAndLogIsWritten_data()
{
    QTest::addColumn<int>("viewLog");
    QTest::newRow("log viewed") << int(DialogResult::Yes);
    QTest::newRow("log declined") << int(DialogResult::No);
}

void TestEncoderBatch::missingSource_failsAndLogIsWritten()
{
    QFETCH(int, viewLog);
    WindowFixture f(ProgramDescription::tolvane());
    // Only the question about viewing the log has this lower-case caption. Any other request, the
    // log viewer included, is answered with OK.
    f.prompter.answerWith = [&](const MessageRequest &request) {
        return request.caption == "warning" ? viewLog : int(DialogResult::Ok);
    };
    TFormMain &window = f.open();
    // Ticked so that the last check means something: without it the window would stay open anyway.
    window.CheckBoxCloseApp->setChecked(true);
    TestSupport::writeWav(f.path("gone.wav"), 0.5);
    TestSupport::writeWav(f.path("kept.wav"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("gone.wav")));
    QVERIFY(window.fileList().AddFile(f.path("kept.wav")));
    // Removed only after it was listed, so that the batch itself finds the source missing.
    QVERIFY(QFile::remove(f.path("gone.wav")));

    f.runBatch();
    QVERIFY(window.batch().run().AnyError());
    QStringList expected{"warning"};
    if (viewLog == DialogResult::Yes)
        expected.append("Tolvane Log");
    QCOMPARE(f.prompter.captions(), expected);
    QCOMPARE(f.prompter.requests.first().text, QString("At least one error occurred. Do you want to view the log?"));
    QCOMPARE(f.prompter.requests.first().flags, 51);
    // The viewer goes through the prompter too. It gets the log joined by plain line feeds, unlike
    // the CR LF of the log file.
    if (viewLog == DialogResult::Yes)
        QCOMPARE(f.prompter.requests.last().text, window.batch().run().RunLog().join(u'\n'));
    QVERIFY(window.isVisible()); // a batch with errors never closes the program
}

void TestEncoderBatch::failedRow_markedUntilTheNextBatch()
{
    WindowFixture f(ProgramDescription::tolvane());
    f.prompter.answerWith = [](const MessageRequest &request) {
        return request.caption == "warning" ? int(DialogResult::No) : int(DialogResult::Ok);
    };
    TFormMain &window = f.open();
    const QString gone = f.path("gone.wav");
    TestSupport::writeWav(gone, 0.5);
    TestSupport::writeWav(f.path("kept.wav"), 0.5);
    QVERIFY(window.fileList().AddFile(gone));
    QVERIFY(window.fileList().AddFile(f.path("kept.wav")));
    QVERIFY(QFile::remove(gone));
    // Asks the model afresh at each call, so the same lambda serves before, during and after a
    // batch. An unmarked row gives an empty string.
    const auto failure = [&](int row) {
        return window.fileListModel().index(row, 0).data(FileListModel::FailureRole).toString();
    };

    f.runBatch();
    // kept.wav was converted and left the list, so the failed file is now row 0, the row that the
    // checks below look at.
    QCOMPARE(window.fileList().count(), 1);
    QCOMPARE(failure(0), QString("the file is no longer there"));
    QCOMPARE(window.fileListModel().index(0, FileListModel::DateColumn).data(Qt::ToolTipRole).toString(),
             QString("the file is no longer there"));

    // Back in place, the file converts in the next batch, which starts with no row marked.
    TestSupport::writeWav(gone, 300); // long enough to be seen converting
    QStringList during;
    TestSupport::onceConverting(window, [&] { during.append(failure(0)); });
    f.runBatch();
    // Expects one entry that is empty: the callback ran once and found no mark. Had it never run,
    // the list would have no entry and the comparison would fail.
    QCOMPARE(during, QStringList{QString()});
    QCOMPARE(window.fileList().count(), 0);
}

void TestEncoderBatch::stopNow_killsAndKeepsTheRow()
{
    WindowFixture f(ProgramDescription::tolvane());
    f.prompter.answerWith = [](const MessageRequest &request) {
        return request.caption == "Question" ? int(DialogResult::Yes) : int(DialogResult::Ok);
    };
    TFormMain &window = f.open();
    // Ticked to show that stopping does not count as finishing, as the check on the window's
    // visibility near the end confirms.
    window.CheckBoxCloseApp->setChecked(true);
    TestSupport::writeWav(f.path("long.wav"), 120);
    TestSupport::writeWav(f.path("next.wav"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("long.wav")));
    QVERIFY(window.fileList().AddFile(f.path("next.wav")));
    pid_t child = 0;
    onceConverting(window, [&] {
        // The process id is taken before the click, as the stop may do away with the job that
        // knows it.
        child = window.batch().jobs().front()->processId();
        window.btnCancel->click();
    });

    f.runBatch();
    QCOMPARE(window.batch().run().BatchState(), BatchStates::StoppedNow);
    QCOMPARE(f.prompter.requests.size(), 1);
    QCOMPARE(f.prompter.requests.first().text,
             QString("Do you want to stop encoding now or stop encoding when the currently processed file is done?"));
    QCOMPARE(f.prompter.requests.first().buttonTexts, (QStringList{"Stop now", "When done"}));
    QVERIFY(child > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!window.batch().anyConverterActive(), 5000);
    // Signal 0 sends nothing and only asks whether the process exists. A child that has ended but
    // was not waited for would still count as existing, so this also shows that it was reaped.
    QVERIFY(::kill(child, 0) != 0);
    QCOMPARE(window.fileList().item(0).FileName, QString("long.wav"));
    QCOMPARE(window.fileList().count(), 2);
    // What the stopped run wrote is cut short and goes; the source stays, and the log says nothing of it.
    QVERIFY(QFileInfo::exists(f.path("long.wav")));
    QVERIFY(!QFileInfo::exists(f.path("long.mp3")));
    QVERIFY(!window.batch().run().RunLog().join('\n').contains("long.wav"));
    QVERIFY(QFileInfo::exists(f.path("Tolvane.log")));
    QVERIFY(window.isVisible()); // stopped, not finished: the box does not close the program
    // Leaves time for a wrongly started next file to show itself before the last two checks.
    QTest::qWait(300);
    QVERIFY(!window.batch().anyConverterActive());
    QVERIFY(!QFileInfo::exists(f.path("next.mp3")));
}

void TestEncoderBatch::whenDoneThenCancel_goesOn()
{
    WindowFixture f(ProgramDescription::tolvane());
    // Used up one per question: the first click on Cancel gets No, which means stop when done, and
    // the second gets Cancel, which withdraws that stop.
    QList<int> answers{DialogResult::No, DialogResult::Cancel};
    f.prompter.answerWith = [&](const MessageRequest &) {
        return answers.isEmpty() ? int(DialogResult::Ok) : answers.takeFirst();
    };
    TFormMain &window = f.open();
    TestSupport::writeWav(f.path("a.wav"), 300);
    TestSupport::writeWav(f.path("b.wav"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("a.wav")));
    QVERIFY(window.fileList().AddFile(f.path("b.wav")));
    // Both clicks happen within one callback, so the stop is asked for and withdrawn while a.wav
    // is still converting.
    onceConverting(window, [&] {
        window.btnCancel->click();
        QCOMPARE(window.batch().run().BatchState(), BatchStates::StopWhenDone);
        QVERIFY(window.batch().run().StopWhenDone());
        window.btnCancel->click();
        QCOMPARE(window.batch().run().BatchState(), BatchStates::Running);
        QVERIFY(!window.batch().run().StopWhenDone());
    });

    f.runBatch();
    QCOMPARE(f.prompter.requests.size(), 2);
    // Two files done shows that b.wav was still started after the stop had been withdrawn.
    QCOMPARE(window.batch().run().DoneCount(), 2);
    QCOMPARE(window.fileList().count(), 0);
}

void TestEncoderBatch::dropDuringBatch_joinsIt()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    TestSupport::writeWav(f.path("long.wav"), 300);
    TestSupport::writeWav(f.path("dropped.wav"), 0.5);
    QVERIFY(window.fileList().AddFile(f.path("long.wav")));
    int totalAfterDrop = 0;
    onceConverting(window, [&] {
        TestSupport::dropFiles(&window, {f.path("dropped.wav")});
        // Read inside the callback to show that the total grows at the drop itself: one listed
        // file plus one dropped makes 2.
        totalAfterDrop = window.batch().run().TotalFiles();
    });

    f.runBatch();
    QCOMPARE(totalAfterDrop, 2);
    QCOMPARE(window.batch().run().DoneCount(), 2);
    QVERIFY(QFileInfo(f.path("dropped.mp3")).size() > 0);
    QVERIFY(window.batch().run().RunLog().last().startsWith("Encoded 2 files in "));
}

void TestEncoderBatch::overwriteQuestions_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("started");
    // Both outputs exist already, yet one question is enough, since the answer covers the second
    // file as well.
    QTest::newRow("yes to all") << int(DialogResult::YesToAll) << 1 << true;
    // Closing the first question calls off the whole start, so b.mp3 is never asked about and the
    // state stays NotStarted.
    QTest::newRow("closed") << int(DialogResult::Cancel) << 1 << false;
}

void TestEncoderBatch::overwriteQuestions()
{
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(bool, started);
    WindowFixture f(ProgramDescription::tolvane());
    f.prompter.answerWith = [&](const MessageRequest &) {
        return answer;
    };
    TFormMain &window = f.open();
    for (const char *name : {"a", "b"}) {
        TestSupport::writeWav(f.path(QString(name) + ".wav"), 0.3);
        // The old output is three bytes long. The size check at the end uses this: more than 3
        // bytes means that b.mp3 was really replaced.
        QVERIFY(TestSupport::writeAll(f.path(QString(name) + ".mp3"), "old"));
        QVERIFY(window.fileList().AddFile(f.path(QString(name) + ".wav")));
    }

    f.runBatch();
    QCOMPARE(f.prompter.requests.size(), questions);
    QCOMPARE(f.prompter.requests.first().caption, QString("Overwrite file?"));
    QCOMPARE(f.prompter.requests.first().text,
             "File \"" + f.path("a.mp3") + "\" already exists.\r\n\r\nAre you sure overwrite it?");
    QCOMPARE(f.prompter.requests.first().buttons,
             DialogButton::Yes | DialogButton::No | DialogButton::Cancel | DialogButton::YesToAll);
    QCOMPARE(window.batch().run().BatchState(), started ? BatchStates::Finished : BatchStates::NotStarted);
    QCOMPARE(QFileInfo(f.path("b.mp3")).size() > 3, started);
}

void TestEncoderBatch::replayGain_albumPartlySkipped_noAlbumGainUntilReplacedWhole()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    window.globals().ReplayGain = true;
    window.globals().ExistingOutputs = TSettings::SkipExisting;
    window.globals().OutDir = f.path("MP3/");
    const QString album = f.path("Album");
    QVERIFY(QDir().mkpath(album));
    // The three tracks differ widely in level, so the gain of the album as a whole can be told
    // from that of a single track.
    QVERIFY(TestSupport::albumTrack(album + "/a.flac", 0.08, "Quiet", 1));
    QVERIFY(TestSupport::albumTrack(album + "/b.flac", 0.3, "Middle", 2));
    QVERIFY(TestSupport::albumTrack(album + "/c.flac", 0.9, "Loud", 3));
    TestSupport::dropFiles(&window, {album});
    // The files of a dropped folder may reach the list a little later, so the count is waited for
    // before the batch starts.
    QTRY_COMPARE(window.fileList().count(), 3);
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 3);
    const QStringList kept{f.path("MP3/a.mp3"), f.path("MP3/b.mp3"), f.path("MP3/c.mp3")};
    QList<QByteArray> before;
    for (const QString &mp3 : kept) {
        QVERIFY2(TestSupport::probedReplayGain(mp3).contains("REPLAYGAIN_ALBUM_GAIN"), qPrintable(mp3));
        // Keeps the exact bytes of the three outputs, to prove later that the second batch did not
        // touch them, not even their tags.
        before.append(readAll(mp3));
    }

    // A fourth track joins the folder, and the folder is converted again: Skip keeps the three outputs there.
    QVERIFY(TestSupport::albumTrack(album + "/d.flac", 0.5, "Late", 4));
    TestSupport::dropFiles(&window, {album});
    QTRY_COMPARE(window.fileList().count(), 4);
    f.runBatch();
    const QStringList &log = window.batch().run().RunLog();
    // Four rows were listed but only d.flac was converted; skipped files do not count as done.
    QVERIFY2(window.batch().run().DoneCount() == 1, qPrintable(log.join('\n')));
    // The comparison covers the whole set of tags, so an album tag on the new file would fail it.
    QCOMPARE(TestSupport::probedReplayGain(f.path("MP3/d.mp3")).keys(),
             (QStringList{"REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK"}));
    for (qsizetype i = 0; i < kept.size(); ++i)
        QVERIFY2(readAll(kept[i]) == before[i], qPrintable(kept[i]));
    const QStringList said = log.filter("the album gain of \"Record\" was not written");
    // The log mentions the album once, not once for every file.
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().endsWith("list every file of the album and convert them again with Replace"),
             qPrintable(said.first()));
    QVERIFY(f.prompter.requests.isEmpty());

    // As the log advises: every file again, the outputs replaced. The album's gain is then the whole album's.
    window.globals().ExistingOutputs = TSettings::ReplaceExisting;
    TestSupport::dropFiles(&window, {album});
    QTRY_COMPARE(window.fileList().count(), 4);
    f.runBatch();
    QCOMPARE(window.batch().run().DoneCount(), 4);
    QStringList all = kept;
    all.append(f.path("MP3/d.mp3"));
    // Measures the four outputs together with a separate tool, so the album gain written by the
    // batch is held against an independent figure.
    const QMap<QString, double> scanned = TestSupport::loudgainOf(all);
    QVERIFY(scanned.contains("Album"));
    for (const QString &mp3 : all) {
        const QString gain = TestSupport::probedReplayGain(mp3).value("REPLAYGAIN_ALBUM_GAIN");
        QVERIFY2(std::abs(TestSupport::decibels(gain) - scanned["Album"]) <= TestSupport::GainAgreementDb,
                 qPrintable(mp3 + ": " + gain + " against " + QString::number(scanned["Album"])));
    }
    QVERIFY(window.batch().run().RunLog().filter("the album gain of").isEmpty());
}

void TestEncoderBatch::clipboardStart_convertsAndCloses()
{
    WindowFixture f(ProgramDescription::tolvane());
    // The settings file has to be in place before the window is built further down, so that the
    // program starts with ExitWhenDone on.
    QFile ini(f.path("tolvane.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nExitWhenDone=1\n");
    ini.close();
    QStringList paths;
    for (const char *name : {"x.wav", "y.wav", "z.wav"}) {
        TestSupport::writeWav(f.path(name), 0.3);
        paths.append(f.path(name));
    }
    QGuiApplication::clipboard()->setText(paths.join("\n"));

    // Built here instead of through f.open(), because the program needs the -C argument. That
    // argument starts the batch from the clipboard, so runBatch is not called either.
    f.window =
        std::make_unique<TFormMain>(std::make_unique<ConverterSession>(ProgramDescription::tolvane(), f.executable()),
                                    QStringList{"-C"}, f.prompter);
    // Both conditions are needed: the last output appears before the window has closed, and a
    // hidden window alone would not show that anything was converted.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(f.path("z.mp3")) && !f.window->isVisible(), 30000);
    QCOMPARE(f.window->batch().run().DoneCount(), 3);
    QVERIFY(QFileInfo(f.path("x.mp3")).size() > 0);
    QCOMPARE(readAll(f.path("Tolvane.lst")), QByteArray());
    // The setting must survive the program's own closing.
    QVERIFY(readAll(f.path("tolvane.ini")).contains("ExitWhenDone=1"));
    QVERIFY(readAll(f.path("Tolvane.log")).contains("\r\nEncoded 3 files in "));
}

void TestEncoderBatch::closeDuringRun_asksThenKillsAndCloses_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(DialogResult::Ok);
    QTest::newRow("Cancel") << int(DialogResult::Cancel);
}

void TestEncoderBatch::closeDuringRun_asksThenKillsAndCloses()
{
    QFETCH(int, answer);
    WindowFixture f(ProgramDescription::tolvane());
    f.prompter.answerWith = [&](const MessageRequest &request) {
        // Captions are told apart by case: "Warning" is the question asked on closing. The others,
        // including the stop question, get No.
        return request.caption == "Warning" ? answer : int(DialogResult::No);
    };
    TFormMain &window = f.open();
    TestSupport::writeWav(f.path("long.wav"), 300);
    QVERIFY(window.fileList().AddFile(f.path("long.wav")));
    // Starts as true so that the Cancel case fails if the callback never runs, since that case
    // expects false.
    bool closed = true;
    QSignalSpy programEnds(&window, &TFormMain::closed);
    onceConverting(window, [&] {
        // close() gives false when the window refuses to go, which is what answering Cancel leads
        // to.
        closed = window.close();
        // The program ends only once the stopped batch has written its log.
        QCOMPARE(programEnds.count(), 0);
        if (!closed)
            window.btnCancel->click(); // "Stop now" is No here: stop when done, so the batch ends by itself
    });

    f.runBatch();
    QCOMPARE(f.prompter.requests.first().text, QString("Would you want to abort decoding and exit?"));
    QCOMPARE(f.prompter.requests.first().kind, DialogKind::Warning);
    QCOMPARE(closed, answer == DialogResult::Ok);
    // With OK the window is gone but the row of the killed file stays in the list; with Cancel the
    // window is still there after the batch has ended.
    QCOMPARE(window.isVisible(), answer != DialogResult::Ok);
    if (answer == DialogResult::Ok) {
        QCOMPARE(window.batch().run().BatchState(), BatchStates::StoppedNow);
        QTRY_VERIFY_WITH_TIMEOUT(!window.batch().anyConverterActive(), 5000);
        QCOMPARE(window.fileList().count(), 1);
        QVERIFY(QFileInfo::exists(f.path("long.wav")));
        QVERIFY(!QFileInfo::exists(f.path("long.mp3"))); // cut short: it would pass for a finished file
        // The count was 0 inside the callback and is 1 now: the signal came after the stopped
        // batch had ended, and came once.
        QCOMPARE(programEnds.count(), 1);
        QVERIFY(QFileInfo::exists(f.path("Tolvane.log")));
    } else {
        QCOMPARE(programEnds.count(), 0);
        // Stopping when done lets the current file finish, so the state is Finished and not
        // StoppedNow, with one file done.
        QCOMPARE(window.batch().run().BatchState(), BatchStates::Finished);
        QCOMPARE(window.batch().run().DoneCount(), 1);
    }
}

QTEST_MAIN(TestEncoderBatch)
#include "tst_encoderbatch.moc"
