// Measures taking files in as a user sees it, with the list view attached: the start-up of a main window whose
// list file names 10,000 files, folders of 10,000 and 20,000 files dropped on the window until every row is
// shown, and a list of 100,000 rows (memory, and the longest pause while scrolling through it).
#include "filelistview.h"
#include "filequeue.h"
#include "programdescription.h"
#include "tformmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

/** A folder of small WAV-named files, some in subfolders as recordings are kept. */
QString makeFolder(const QTemporaryDir &dir, int files)
{
    const QString folder = dir.filePath(QStringLiteral("recordings %1").arg(files));
    for (int i = 0; i < files; ++i) {
        const QString sub = folder + QStringLiteral("/day %1/").arg(i / 1000);
        if (i % 1000 == 0)
            QDir().mkpath(sub);
        QFile file(sub + QStringLiteral("take %1.wav").arg(i, 6, 10, QLatin1Char('0')));
        file.open(QIODevice::WriteOnly);
        file.write("RIFF");
    }
    return folder;
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

/** Drops the folder on a fresh window and waits until the view shows every row; returns the seconds taken. */
double dropFolder(const QString &folder, int expected, long *memoryKiB = nullptr)
{
    QTemporaryDir programDir;
    Prompter prompter;
    TFormMain window(std::make_unique<ConverterSession>(ProgramDescription::tolvane(), programDir.filePath("Tolvane")),
                     {}, prompter);
    while (!window.isVisible())
        QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.filesDropped({folder});
    QCoreApplication::processEvents();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (window.fileList().count() != expected)
        std::printf("  (only %d of %d rows)\n", window.fileList().count(), expected);
    if (memoryKiB) {
        *memoryKiB = residentKiB();
        // The longest time one scroll step keeps the window from handling anything else.
        QScrollBar *bar = window.ListViewFiles->verticalScrollBar();
        qint64 longest = 0;
        for (int step = 0; step <= 200; ++step) {
            QElapsedTimer stepTimer;
            stepTimer.start();
            bar->setValue(bar->maximum() * step / 200);
            QCoreApplication::processEvents();
            longest = std::max(longest, stepTimer.nsecsElapsed());
        }
        std::printf("  scrolling through %d rows: longest step %.1f ms\n", expected, double(longest) / 1e6);
    }
    return seconds;
}

} // namespace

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
    Prompter prompter;
    TFormMain window(std::make_unique<ConverterSession>(ProgramDescription::tolvane(), dir.filePath("Tolvane")), {},
                     prompter);
    while (!window.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("start-up with %d listed files: %d rows in %.3f s\n", Files, window.fileList().count(), seconds);

    timer.restart();
    {
        const auto update = window.fileList().bulkUpdate();
        for (int i = 0; i < Files; ++i)
            window.fileList().AddFile(dir.filePath(QStringLiteral("recording %1.wav").arg(i, 5, 10, QLatin1Char('0'))));
    }
    std::printf("10,000 duplicates refused in %.3f s\n", double(timer.nsecsElapsed()) / 1e9);

    for (const int files : {10000, 20000}) {
        const QString folder = makeFolder(dir, files);
        std::printf("folder of %d files dropped: every row shown in %.3f s\n", files, dropFolder(folder, files));
    }
    const long before = residentKiB();
    const QString huge = makeFolder(dir, 100000);
    long after = 0;
    const double hugeSeconds = dropFolder(huge, 100000, &after);
    std::printf("folder of 100,000 files dropped in %.3f s; resident memory %ld MiB (%ld MiB before)\n", hugeSeconds,
                after / 1024, before / 1024);
    return 0;
}
