// A program folder whose sound and help modules are missing: the help says it cannot be loaded, the sound
// stays silent, and neither stops the program.

#include "apperror.h"
#include "soundplayer.h"
#include "thelpviewer.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

class TestWithoutModules : public QObject
{
    Q_OBJECT

private slots:
    void help_raisesItsFailureText();
    void sound_playsNothing();
};

void TestWithoutModules::help_raisesItsFailureText()
{
    QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/libtolvanehelp.so"));
    THelpViewer viewer(QStringLiteral(TOLVANE_PROGRAM_DIR "/tolvane.qch"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        QString raised;
        try {
            viewer.ShowHtmlHelp(HelpTopics::Contents);
        } catch (const AppError &error) {
            raised = error.message();
        }
        QCOMPARE(raised, THelpViewer::NotLoadedText);
        QVERIFY(!viewer.isVisible());
        QCOMPARE(viewer.setups(), 0);
        QCOMPARE(viewer.currentTopic(), QString());
    }
}

void TestWithoutModules::sound_playsNothing()
{
    QElapsedTimer played;
    played.start();
    playSoundSynchronously(QStringLiteral(TOLVANE_PROGRAM_DIR "/complete.wav"));
    QVERIFY(played.elapsed() < 1000);
}

QTEST_MAIN(TestWithoutModules)
#include "tst_withoutmodules.moc"
