// Measures taking a large saved list in: the start-up of a main window whose list file names 10,000 files,
// with the list view attached, as a user starting the program sees it.
#include "filelistmodel.h"
#include "programdescription.h"
#include "tformmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int Files = 10000;
    QTemporaryDir dir;
    QByteArray list;
    for (int i = 0; i < Files; ++i) {
        const QString path = dir.filePath(QStringLiteral("recording %1.wav").arg(i, 5, 10, QLatin1Char('0')));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("RIFF");
        list += path.toUtf8() + "\r\n";
    }
    QFile listFile(dir.filePath("Tolvane.lst"));
    listFile.open(QIODevice::WriteOnly);
    listFile.write(list);
    listFile.close();

    QElapsedTimer timer;
    timer.start();
    TFormMain window(ProgramDescription::tolvane(), dir.filePath("Tolvane"), {});
    while (!window.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("start-up with %d listed files: %d rows in %.3f s\n", Files, window.fileList().rowCount(), seconds);

    timer.restart();
    window.fileList().beginUpdate();
    for (int i = 0; i < Files; ++i)
        window.fileList().AddFile(dir.filePath(QStringLiteral("recording %1.wav").arg(i, 5, 10, QLatin1Char('0'))));
    window.fileList().endUpdate();
    std::printf("10,000 duplicates refused in %.3f s\n", double(timer.nsecsElapsed()) / 1e9);
    return 0;
}
