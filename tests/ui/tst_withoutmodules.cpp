// A program folder whose sound module is missing: the sound stays silent and does not stop the program.

#include "soundplayer.h"

#include <QElapsedTimer>
#include <QTest>

class TestWithoutModules : public QObject
{
    Q_OBJECT

private slots:
    void sound_playsNothing();
};

void TestWithoutModules::sound_playsNothing()
{
    QElapsedTimer played;
    played.start();
    playSoundSynchronously(QStringLiteral(TOLVANE_PROGRAM_DIR "/complete.wav"));
    QVERIFY(played.elapsed() < 1000);
}

QTEST_MAIN(TestWithoutModules)
#include "tst_withoutmodules.moc"
