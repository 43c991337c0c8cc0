// The options dialog as the user meets it: what it shows for the stored settings, what OK stores, and what
// Cancel, the folder picker and the help button do.

#include "audiotools.h"
#include "filelistmodel.h"
#include "files.h"
#include "optionschoices.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "tformoptions.h"
#include "tglobalvars.h"
#include "thelpviewer.h"
#include "tmp3settings.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

using TestSupport::readAll;
using TestSupport::WindowFixture;

namespace {

/** Runs the step on the options dialog as soon as the window has opened it. */
void onceOpen(const std::function<void(TFormOptions &)> &step)
{
    // The timer has no parent, so nothing but the step's own deleteLater() frees it. Call
    // onceOpen() before the click that opens the dialog: that click returns after the dialog has
    // closed, so a call after it would come too late. One call serves one opening.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, step] {
        // The cast gives null both while no modal window is up and while some other modal window
        // is active, so the timer goes on polling until the options dialog itself is in front.
        auto *dialog = qobject_cast<TFormOptions *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the step runs, because a step may enter an event loop of its own, where a
        // live timer would fire again and run the step a second time.
        poll->stop();
        // The running lambda belongs to this timer's connection and holds the step, so the timer
        // must outlive the call: deleteLater() waits for the event loop, where a plain delete
        // would destroy both in use.
        poll->deleteLater();
        step(*dialog);
    });
    poll->start();
}

} // namespace

// Two ways of testing are mixed here. Some functions build a TFormOptions directly and carry the
// settings in and out through OptionsChoices, without a main window or a file. The others open the
// dialog from the main window with onceOpen() and then check the window's settings or the settings
// file. Qt Test runs the private slots in the order of declaration, and each builds its own
// objects, so none relies on an earlier one.
class TestFormOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row. Renaming one of the two alone breaks the pair.
    void shownAndStored_data();
    void shownAndStored();
    void decoder_hasNoBitrateOrMode();
    void keepFolders_onlyWithAnOutputFolder();
    void variableBitrate_shownAndStored_data();
    void variableBitrate_shownAndStored();
    void jobs_spinBoxWithinTheCores();
    void okWritesTheFile_cancelAndCloseLeaveIt_data();
    void okWritesTheFile_cancelAndCloseLeaveIt();
    void folderPicker_startsInTheTypedFolder();
    void existingNamesAndReplayGain_previewedAndStored();
    void helpButton_showsTheTopicOrTheErrorReport();
    void fittedSize_data();
    void fittedSize();
    void nearTheTop_keptOnTheScreenCentredAcross();
};

void TestFormOptions::shownAndStored_data()
{
    // Each row below must stream its values in exactly this order and with these types; a plain
    // string literal counts as a QString. The first four columns are the stored settings, the next
    // two what the user does, and the rest what is shown and stored.
    QTest::addColumn<QString>("outDir");
    QTest::addColumn<QString>("tmpOutDir");
    QTest::addColumn<int>("bitrate");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed"); // typed into the folder box before OK; "-" types nothing
    QTest::addColumn<bool>("choose");   // "Choose directory" selected at OK
    QTest::addColumn<QString>("shownRate");
    QTest::addColumn<QString>("storedOutDir");
    QTest::addColumn<QString>("storedTmpOutDir");
    QTest::addColumn<int>("storedBitrate");
    QTest::addColumn<int>("storedMode");
    QTest::newRow("defaults") << ""
                              << "" << 128 << 1 << "-" << false << "128"
                              << ""
                              << "" << 128 << 1;
    QTest::newRow("320 kept") << ""
                              << "" << 320 << 3 << "-" << false << "320"
                              << ""
                              << "" << 320 << 3;
    // A bitrate without a step on the slider is shown as 64, and OK then stores 64. Confirming the
    // untouched dialog thus changes 100 to 64.
    QTest::newRow("100 not in the table") << ""
                                          << "" << 100 << 0 << "-" << false << "64"
                                          << ""
                                          << "" << 64 << 0;
    // Mode 9 matches no entry, so the list shows no selection, index -1. Stored as an unsigned
    // byte, -1 becomes 255.
    QTest::newRow("mode out of range") << ""
                                       << "" << 128 << 9 << "-" << false << "128"
                                       << ""
                                       << "" << 128 << 255;
    QTest::newRow("chosen folder kept") << "/out/"
                                        << "/out/" << 128 << 1 << "-" << true << "128"
                                        << "/out/"
                                        << "/out/" << 128 << 1;
    // The blanks and the tab around the folder are cut off and a closing "/" is added, in OutDir
    // and tmpOutDir alike.
    QTest::newRow("typed with blanks") << ""
                                       << "" << 128 << 1 << "  /music/new \t" << true << "128"
                                       << "/music/new/"
                                       << "/music/new/" << 128 << 1;
    // tmpOutDir remembers the text of the folder box even while the files go beside their sources,
    // which an empty OutDir stands for. The text still gains its closing "/".
    QTest::newRow("same folder keeps the text") << ""
                                                << "/kept" << 128 << 1 << "-" << false << "128"
                                                << ""
                                                << "/kept/" << 128 << 1;
    // A lone "/" would send every file to the root folder: an empty choice writes beside the sources.
    QTest::newRow("chosen but empty") << ""
                                      << "" << 128 << 1 << "  " << true << "128"
                                      << ""
                                      << "" << 128 << 1;
}

void TestFormOptions::shownAndStored()
{
    QFETCH(QString, outDir);
    QFETCH(QString, tmpOutDir);
    QFETCH(int, bitrate);
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(bool, choose);
    QFETCH(QString, shownRate);
    QFETCH(QString, storedOutDir);
    QFETCH(QString, storedTmpOutDir);
    QFETCH(int, storedBitrate);
    QFETCH(int, storedMode);
    TGlobalVars globals;
    globals.OutDir = outDir;
    globals.tmpOutDir = tmpOutDir;
    TMP3Settings mp3;
    mp3.Bitrate = bitrate;
    mp3.Mode = quint8(mode);

    TFormOptions dialog(ProgramDescription::tolvane(), nullptr);
    dialog.LoadFromSettings(OptionsChoices::LoadFromSettings(globals, mp3));
    // OutDir alone decides which radio button is set; tmpOutDir merely fills the box. The row with
    // "/kept" therefore shows a folder although "same folder" is selected.
    const bool chosen = !outDir.isEmpty();
    QCOMPARE(dialog.RadioButtonNew->isChecked(), chosen);
    QCOMPARE(dialog.RadioButtonSame->isChecked(), !chosen);
    for (QWidget *control :
         {static_cast<QWidget *>(dialog.EditOutputDir), static_cast<QWidget *>(dialog.SpeedButtonOutputDir),
          static_cast<QWidget *>(dialog.CheckBoxOpen)})
        QCOMPARE(control->isEnabled(), chosen);
    QCOMPARE(dialog.EditOutputDir->text(), tmpOutDir);
    QCOMPARE(dialog.LabelBitrate->text(), "Current bitrate: " + shownRate + " kbit");
    // The list has entries for modes 0 to 3; a higher stored value must leave it without a
    // selection instead of picking a wrong one.
    QCOMPARE(dialog.ComboBoxMode->currentIndex(), mode <= 3 ? mode : -1);

    // setText() works on a disabled box too, so the text can be typed before the radio button that
    // enables it is clicked.
    if (typed != "-")
        dialog.EditOutputDir->setText(typed);
    (choose ? dialog.RadioButtonNew : dialog.RadioButtonSame)->click();
    // The first call gathers the state of the controls into a set of choices, the second writes
    // these into globals and mp3. The last argument tells whether the program is an encoder; with
    // false the MP3 bitrate stays as it was.
    dialog.StoreToSettings().StoreToSettings(globals, mp3, true);
    QCOMPARE(globals.OutDir, storedOutDir);
    QCOMPARE(globals.tmpOutDir, storedTmpOutDir);
    QCOMPARE(mp3.Bitrate, storedBitrate);
    QCOMPARE(int(mp3.Mode), storedMode);
}

void TestFormOptions::decoder_hasNoBitrateOrMode()
{
    TGlobalVars globals;
    globals.AutoOpen = true;
    globals.PlaySound = true;
    TMP3Settings mp3;
    mp3.Bitrate = 320;
    TFormOptions dialog(ProgramDescription::mirrosk(), nullptr);
    QCOMPARE(dialog.size(), QSize(340, 370));
    // The decoder's dialog leaves these pointers null, so code shared by both programs has to test
    // them before use.
    QVERIFY(!dialog.TrackBarBitrate && !dialog.ComboBoxMode);
    QCOMPARE(dialog.CheckBoxPlaySound->text(), QString("&Play a sound when done decodeing"));
    QCOMPARE(dialog.CheckBoxOpen->text(), QString("&Open out directory when done decoding"));
    dialog.LoadFromSettings(OptionsChoices::LoadFromSettings(globals, mp3));
    QVERIFY(dialog.CheckBoxOpen->isChecked() && !dialog.CheckBoxOpen->isEnabled());
    // The dialog has no slider to read a bitrate from, so the 320 set above must come through
    // unchanged and not be replaced by a default.
    dialog.StoreToSettings().StoreToSettings(globals, mp3, false);
    QVERIFY(globals.AutoOpen); // a disabled box still stores its tick
    QCOMPARE(mp3.Bitrate, 320);
}

void TestFormOptions::keepFolders_onlyWithAnOutputFolder()
{
    TGlobalVars globals;
    TMP3Settings mp3;
    TFormOptions dialog(ProgramDescription::tolvane(), nullptr);
    dialog.LoadFromSettings(OptionsChoices::LoadFromSettings(globals, mp3));
    QCOMPARE(dialog.CheckBoxKeepFolders->text(), QString("&Keep the source folders"));
    QVERIFY(!dialog.CheckBoxKeepFolders->isEnabled() && !dialog.CheckBoxKeepFolders->isChecked());
    // The folder choice has to come first: click() does nothing on a disabled button, so the tick
    // below would be lost.
    dialog.RadioButtonNew->click();
    QVERIFY(dialog.CheckBoxKeepFolders->isEnabled());
    dialog.CheckBoxKeepFolders->click();
    dialog.EditOutputDir->setText("/music/mp3");
    dialog.StoreToSettings().StoreToSettings(globals, mp3, true);
    QVERIFY(globals.KeepFolders);
    dialog.RadioButtonSame->click();
    QVERIFY(!dialog.CheckBoxKeepFolders->isEnabled());
}

void TestFormOptions::variableBitrate_shownAndStored_data()
{
    // As above, the values of a row follow the order of these columns. The quality is the index in
    // the list, so 2 means V2.
    QTest::addColumn<bool>("vbr");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("switchTo");  // "constant", "variable" or "-" (left as shown)
    QTest::addColumn<int>("chooseQuality"); // -1 leaves the list alone
    QTest::addColumn<bool>("storedVbr");
    QTest::addColumn<int>("storedQuality");
    QTest::newRow("defaults") << false << 2 << "-" << -1 << false << 2;
    QTest::newRow("turned on at V2") << false << 2 << "variable" << -1 << true << 2;
    QTest::newRow("turned on at V0") << false << 2 << "variable" << 0 << true << 0;
    QTest::newRow("on at V9 kept") << true << 9 << "-" << -1 << true << 9;
    // Switching to a constant bitrate clears the VBR flag but leaves level 5 stored, so a later
    // return to variable finds it again.
    QTest::newRow("turned off keeps the level") << true << 5 << "constant" << -1 << false << 5;
}

void TestFormOptions::variableBitrate_shownAndStored()
{
    QFETCH(bool, vbr);
    QFETCH(int, quality);
    QFETCH(QString, switchTo);
    QFETCH(int, chooseQuality);
    QFETCH(bool, storedVbr);
    QFETCH(int, storedQuality);
    TGlobalVars globals;
    TMP3Settings mp3;
    mp3.Bitrate = 192;
    mp3.VBR = vbr;
    mp3.VBRQuality = quality;

    TFormOptions dialog(ProgramDescription::tolvane(), nullptr);
    // The full size, read before the dialog is shown. fittedSize_data() uses the same 340 by 602
    // for the encoder, so a change of layout has to be made in both places.
    QCOMPARE(dialog.size(), QSize(340, 602));
    QCOMPARE(dialog.RadioButtonConstant->text(), QString("Constant &bitrate"));
    QCOMPARE(dialog.RadioButtonVariable->text(), QString("&Variable bitrate (quality)"));
    QCOMPARE(dialog.ComboBoxVBRQuality->count(), 10);
    QCOMPARE(dialog.ComboBoxVBRQuality->itemText(2), QString::fromUtf8("V2 \u2014 about 190 kbit/s"));
    // Every control inside its group, the group above the channel mode, nothing cut off.
    // A list's popup is a window of its own, not a control of the group.
    for (QWidget *child : dialog.GroupBoxBitrate->findChildren<QWidget *>()) {
        if (child->window() != &dialog)
            continue;
        // geometry() is measured from the parent's corner, so a control lying directly in the
        // group is compared with the group's rect(), which starts at 0,0, and not with its
        // geometry().
        QVERIFY2(dialog.GroupBoxBitrate->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    QVERIFY(dialog.GroupBoxBitrate->geometry().bottom() < dialog.ComboBoxMode->geometry().top());

    dialog.LoadFromSettings(OptionsChoices::LoadFromSettings(globals, mp3));
    QCOMPARE(dialog.RadioButtonVariable->isChecked(), vbr);
    QCOMPARE(dialog.RadioButtonConstant->isChecked(), !vbr);
    QCOMPARE(dialog.ComboBoxVBRQuality->currentIndex(), quality);
    QVERIFY(!dialog.LabelVBRUse->text().isEmpty());
    const QString use = dialog.LabelVBRUse->text();
    // The level picked here must differ from the current one, or the hint would have no reason to
    // change: level 2 goes to 9, and levels 5 and 9 go to 2. The level is put back afterwards so
    // that the stored value is not affected.
    dialog.ComboBoxVBRQuality->setCurrentIndex(quality == 2 ? 9 : 2);
    QVERIFY(dialog.LabelVBRUse->text() != use);
    dialog.ComboBoxVBRQuality->setCurrentIndex(quality);
    QCOMPARE(dialog.LabelBitrate->text(), QString("Current bitrate: 192 kbit"));
    if (switchTo == "variable")
        dialog.RadioButtonVariable->click();
    else if (switchTo == "constant")
        dialog.RadioButtonConstant->click();
    // Read back from the dialog instead of taken from the row, since "-" leaves the choice as it
    // was loaded.
    const bool variable = dialog.RadioButtonVariable->isChecked();
    // Only the chosen kind's controls can be changed.
    QCOMPARE(dialog.ComboBoxVBRQuality->isEnabled(), variable);
    QCOMPARE(dialog.TrackBarBitrate->isEnabled(), !variable);
    QCOMPARE(dialog.LabelBitrate->isEnabled(), !variable);
    if (chooseQuality >= 0)
        dialog.ComboBoxVBRQuality->setCurrentIndex(chooseQuality);

    dialog.StoreToSettings().StoreToSettings(globals, mp3, true);
    QCOMPARE(mp3.VBR, storedVbr);
    QCOMPARE(mp3.VBRQuality, storedQuality);
    QCOMPARE(mp3.Bitrate, 192); // the constant bitrate is kept for a return to it
}

void TestFormOptions::jobs_spinBoxWithinTheCores()
{
    TGlobalVars globals;
    TMP3Settings mp3;
    globals.Jobs = TSettings::maxJobs();
    // Both programs have the box, and Jobs is stored with either value of isEncoder(), unlike the
    // MP3 settings.
    for (const ProgramDescription *program : {&ProgramDescription::tolvane(), &ProgramDescription::mirrosk()}) {
        TFormOptions dialog(*program, nullptr);
        QCOMPARE(dialog.LabelJobs->text(), QString("&Files converted at once:"));
        QCOMPARE(dialog.SpinEditJobs->minimum(), 1);
        // The limit comes from TSettings::maxJobs() and not from a fixed number, so the check
        // holds whatever value that gives on the machine running the test.
        QCOMPARE(dialog.SpinEditJobs->maximum(), TSettings::maxJobs());
        // Below the last check box and above the buttons, inside the dialog.
        QVERIFY(dialog.SpinEditJobs->geometry().top() > dialog.CheckBoxPlaySound->geometry().bottom());
        QVERIFY(dialog.SpinEditJobs->geometry().bottom() < dialog.SpeedButton1->geometry().top());
        dialog.LoadFromSettings(OptionsChoices::LoadFromSettings(globals, mp3));
        QCOMPARE(dialog.SpinEditJobs->value(), TSettings::maxJobs());
        dialog.SpinEditJobs->setValue(1);
        dialog.StoreToSettings().StoreToSettings(globals, mp3, program->isEncoder());
        QCOMPARE(globals.Jobs, 1);
        // The store above left Jobs at 1; the next program's turn expects to load the maximum
        // again.
        globals.Jobs = TSettings::maxJobs();
    }
}

void TestFormOptions::okWritesTheFile_cancelAndCloseLeaveIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("title bar") << "close";
}

void TestFormOptions::okWritesTheFile_cancelAndCloseLeaveIt()
{
    QFETCH(QString, how);
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    // Low enough on the screen for the centred dialog to stand wholly on it.
    window.move(194, 300);
    // The file is compared byte for byte later, so this must be read before the dialog opens. The
    // fixture is new for each row, so nothing stored by the OK row reaches the other two.
    const QByteArray before = readAll(window.settingsFile().fileName());
    QString title;
    QPoint offset;
    // Capturing by reference is sound here because the click on btnOptions returns after the
    // dialog has closed, while these variables still exist.
    onceOpen([&](TFormOptions &dialog) {
        title = dialog.windowTitle();
        offset = dialog.frameGeometry().center() - window.frameGeometry().center();
        // Replaces the folder dialog, which would otherwise wait for a user. It has to be set
        // before the folder button is clicked. Its answer has no closing "/", yet "/picked/" is
        // expected in the settings.
        dialog.setFolderPicker([](QWidget *, const QString &, const QString &) { return QString("/picked"); });
        // Enables the folder button; without it the next click would do nothing.
        dialog.RadioButtonNew->click();
        dialog.SpeedButtonOutputDir->click();
        // The slider counts steps in the bitrate table, not kbit/s: step 18 is the 320 checked
        // below.
        dialog.TrackBarBitrate->setValue(18);
        dialog.RadioButtonVariable->click();
        dialog.ComboBoxVBRQuality->setCurrentIndex(4);
        dialog.CheckBoxDeleteFileAfterProcessing->setChecked(true);
        if (how == "OK")
            dialog.SpeedButton1->click();
        else if (how == "Cancel")
            dialog.SpeedButton2->click();
        else
            dialog.close();
    });
    window.btnOptions->click();
    QCOMPARE(title, QString("Options"));
    // center() rounds to whole pixels, so two frames centred on each other can still differ by
    // one.
    QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
             qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));
    const QByteArray after = readAll(window.settingsFile().fileName());
    if (how == "OK") {
        QCOMPARE(window.globals().OutDir, QString("/picked/"));
        QCOMPARE(window.mp3Settings().Bitrate, 320);
        QVERIFY(window.globals().Delete);
        QVERIFY(after.contains("OutDir=/picked/"));
        QVERIFY(after.contains("Bitrate=320"));
        QVERIFY(window.mp3Settings().VBR);
        QCOMPARE(window.mp3Settings().VBRQuality, 4);
        QVERIFY(after.contains("VBR=1"));
        QVERIFY(after.contains("VBRQuality=4"));
    } else {
        QCOMPARE(window.globals().OutDir, QString());
        QCOMPARE(window.mp3Settings().Bitrate, 128);
        QVERIFY(!window.mp3Settings().VBR);
        QVERIFY(!window.globals().Delete);
        QCOMPARE(after, before);
        // As long as variable bitrate has not been stored, the file does not mention it at all,
        // not even as switched off.
        QVERIFY(!after.contains("VBR"));
    }
}

void TestFormOptions::existingNamesAndReplayGain_previewedAndStored()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    const QString wav = f.path("take.wav");
    TestSupport::writeWav(wav, 0.2);
    QVERIFY(TestSupport::make("flac", {"--silent", "--tag=ARTIST=Band", "--tag=ALBUM=Record", "--tag=TITLE=Song",
                                       "--tag=TRACKNUMBER=1", wav, "-o", f.path("take.flac")}));
    // The preview is built from the tags of the first file in the list, so the file must be in
    // place before the dialog opens.
    QVERIFY(window.fileList().AddFile(f.path("take.flac")));
    // Opens the dialog, lets the caller change it, presses OK and returns the settings file as
    // text. A failed QCOMPARE inside the change leaves just that lambda, so OK is still pressed
    // and the test does not hang on an open dialog.
    const auto confirm = [&](const std::function<void(TFormOptions &)> &change) {
        onceOpen([&](TFormOptions &dialog) {
            change(dialog);
            dialog.SpeedButton1->click();
        });
        window.btnOptions->click();
        return QString::fromUtf8(readAll(window.settingsFile().fileName()));
    };
    // Untouched, neither is written.
    QString settings = confirm([](TFormOptions &dialog) {
        QCOMPARE(dialog.LabelNamePreview->text(), QString("Each file keeps its own name."));
        QVERIFY(!dialog.CheckBoxReplayGain->isChecked());
    });
    QVERIFY(!settings.contains("NamePattern") && !settings.contains("ReplayGain") && !settings.contains("Existing"));

    QString preview;
    settings = confirm([&](TFormOptions &dialog) {
        dialog.EditNamePattern->setText("%artist%/%album%/%track% - %title%");
        preview = dialog.LabelNamePreview->text();
        dialog.CheckBoxReplayGain->click();
        QCOMPARE(dialog.ComboBoxExisting->currentText(), QString("Ask"));
        dialog.ComboBoxExisting->setCurrentIndex(1);
    });
    QVERIFY(settings.contains("Existing=1"));
    QCOMPARE(window.globals().ExistingOutputs, qint32(TSettings::SkipExisting));
    // Each "/" in the pattern makes a folder, the track number 1 is padded to "01", and the
    // encoder adds ".mp3".
    QCOMPARE(preview, QString("The first file: Band/Record/01 - Song.mp3"));
    QVERIFY(settings.contains("NamePattern=%artist%/%album%/%track% - %title%"));
    QVERIFY(settings.contains("ReplayGain=1"));
    QCOMPARE(window.globals().NamePattern, QString("%artist%/%album%/%track% - %title%"));
    QVERIFY(window.globals().ReplayGain);
    // Both come back in the dialog; once chosen, a cleared pattern and an unticked box are written as such.
    settings = confirm([](TFormOptions &dialog) {
        QCOMPARE(dialog.EditNamePattern->text(), QString("%artist%/%album%/%track% - %title%"));
        QVERIFY(dialog.CheckBoxReplayGain->isChecked());
        dialog.EditNamePattern->clear();
        dialog.CheckBoxReplayGain->click();
    });
    // The old pattern began with "%", so "NamePattern=%" would show that it is still there. The
    // key itself has to remain, with nothing after it.
    QVERIFY2(settings.contains("NamePattern=") && !settings.contains("NamePattern=%") &&
                 settings.contains("ReplayGain=0"),
             qPrintable(settings));
    // The decoder names its WAV files from ID3 alike, and has no ReplayGain.
    TFormOptions decoder(ProgramDescription::mirrosk(), nullptr);
    QVERIFY(decoder.EditNamePattern && !decoder.CheckBoxReplayGain);
}

void TestFormOptions::folderPicker_startsInTheTypedFolder()
{
    TFormOptions dialog(ProgramDescription::tolvane(), nullptr);
    dialog.LoadFromSettings({});
    dialog.RadioButtonNew->click();
    QStringList starts;
    QStringList titles;
    QString answer;
    // Records what the dialog asks for and returns the current answer, which is captured by
    // reference and so can be changed between clicks. An empty answer stands for a cancelled
    // picker.
    dialog.setFolderPicker([&](QWidget *, const QString &title, const QString &start) {
        titles.append(title);
        starts.append(start);
        return answer;
    });
    dialog.EditOutputDir->setText("   ");
    dialog.SpeedButtonOutputDir->click();
    QCOMPARE(dialog.EditOutputDir->text(), QString("   ")); // cancelled: nothing changes
    answer = "/music/out/";
    dialog.EditOutputDir->setText(" /music ");
    dialog.SpeedButtonOutputDir->click();
    // A box holding nothing but blanks starts the picker with an empty folder, while " /music " is
    // passed on exactly as typed.
    QCOMPARE(starts, (QStringList{"", " /music "}));
    QCOMPARE(titles.first(), QString("Choose folder where decoded waves should be saved:"));
    QCOMPARE(dialog.EditOutputDir->text(), QString("/music/out/")); // no second delimiter
}

void TestFormOptions::helpButton_showsTheTopicOrTheErrorReport()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    // The report goes to the fixture's prompter, so no message box waits here. The second click
    // closes the options dialog, without which the click on btnOptions would not return.
    onceOpen([](TFormOptions &dialog) {
        dialog.SpeedButton3->click();
        dialog.SpeedButton2->click();
    });
    window.btnOptions->click();
    QCOMPARE(f.prompter.captions(), QStringList{"Error Report"});
    QVERIFY(f.prompter.requests.first().text.contains(THelpViewer::NotInstalledText));

    // A help folder without its pages cannot be loaded.
    QVERIFY(QDir().mkpath(f.path("Tolvane.help")));
    onceOpen([](TFormOptions &dialog) {
        dialog.SpeedButton3->click();
        dialog.SpeedButton2->click();
    });
    window.btnOptions->click();
    // The prompter keeps its requests from one opening to the next, so the second report makes
    // two. They are cleared below so that the count of 0 further down speaks for the working help
    // alone.
    QCOMPARE(f.prompter.requests.size(), 2);
    QVERIFY(f.prompter.requests.last().text.contains(THelpViewer::NotLoadedText));
    f.prompter.requests.clear();

    // With the help beside the program the topic shows, and the help is set up once for every request.
    QVERIFY(QDir(f.path("Tolvane.help")).removeRecursively());
    QVERIFY(TestSupport::copyFolder(QStringLiteral(TOLVANE_PROGRAM_DIR "/tolvane.help"), f.path("Tolvane.help")));
    for (int i = 0; i < 2; ++i) {
        onceOpen([](TFormOptions &dialog) {
            dialog.SpeedButton3->click();
            dialog.SpeedButton2->click();
        });
        window.btnOptions->click();
    }
    QCOMPARE(f.prompter.requests.size(), 0);
    // The viewer stays open after the options dialog that asked for it has been closed.
    QVERIFY(window.helpViewer()->isVisible());
    QCOMPARE(window.helpViewer()->currentTopic(), QString("Options.htm"));
    window.Tr1->trigger();
    QCOMPARE(window.helpViewer()->currentTopic(), QString("Frequently Asked Questions.htm"));
    window.Contents1->trigger();
    QCOMPARE(window.helpViewer()->currentTopic(), QString("index.htm"));
    // Four requests have been made by now, two from the dialog and two from the menu, and all
    // share the one setup.
    QCOMPARE(window.helpViewer()->setups(), 1);
}

void TestFormOptions::fittedSize_data()
{
    QTest::addColumn<QSize>("full");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("expected");
    // The frame is 2 wide and 22 high, the scroll bar 16 wide. 1920x1080 at twice the scale is 960x540; at 1x the
    // dialog keeps its size.
    QTest::newRow("encoder at 1x") << QSize(340, 602) << QRect(0, 0, 1920, 1080) << QSize(340, 602);
    // With its frame the dialog needs 602 + 22 = 624, but 540 are there. The height becomes 540 -
    // 22 = 518, and the width grows by the scroll bar to 340 + 16 = 356.
    QTest::newRow("encoder at 2x") << QSize(340, 602) << QRect(0, 0, 960, 540) << QSize(356, 518);
    QTest::newRow("decoder at 2x, fits") << QSize(340, 370) << QRect(0, 0, 960, 540) << QSize(340, 370);
    QTest::newRow("just fits with its frame") << QSize(340, 602) << QRect(0, 30, 1024, 624) << QSize(340, 602);
    // One pixel less than the row above: 623 - 22 = 601, so the scroll bar appears and widens the
    // dialog to 356.
    QTest::newRow("a frame's height too much") << QSize(340, 602) << QRect(0, 30, 1024, 623) << QSize(356, 601);
    // 80 - 22 would leave 58, but the height stops at 91, even though the dialog is then taller
    // than the screen.
    QTest::newRow("tiny screen: buttons and a row") << QSize(340, 602) << QRect(0, 0, 640, 80) << QSize(356, 91);
}

void TestFormOptions::fittedSize()
{
    QFETCH(QSize, full);
    QFETCH(QRect, area);
    QFETCH(QSize, expected);
    // The function is static and is given the frame, the free area and the scroll bar's width, so
    // these sizes can be checked without a screen of that size.
    QCOMPARE(TFormOptions::fittedSize(full, QSize(2, 22), area, 16), expected);
}

void TestFormOptions::nearTheTop_keptOnTheScreenCentredAcross()
{
    WindowFixture f(ProgramDescription::tolvane());
    TFormMain &window = f.open();
    // As designed, the window stands too high for the tall dialog centred on it.
    window.move(194, 107);
    QRect frame;
    QRect screen;
    int offsetAcross = -1;
    // Starts as true so that the last check fails if the step has not run.
    bool scrolls = true;
    onceOpen([&](TFormOptions &dialog) {
        frame = dialog.frameGeometry();
        screen = dialog.screen()->availableGeometry();
        offsetAcross = dialog.frameGeometry().center().x() - window.frameGeometry().center().x();
        scrolls = dialog.ScrollBoxRows->verticalScrollBar()->isVisible();
        dialog.SpeedButton2->click();
    });
    window.btnOptions->click();
    // The whole frame counts, title bar included. Just the horizontal offset is compared
    // afterwards, because keeping the dialog on the screen may move it down from the window's
    // centre.
    QVERIFY2(screen.contains(frame),
             qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY(qAbs(offsetAcross) <= 1);
    // The screen has room for every row: nothing scrolls.
    QVERIFY(!scrolls);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFormOptions)
#include "tst_formoptions.moc"
