// The window's own cost of what it shows during a batch, without a converter: one display tick (the status
// texts and the gauge, as the batch view shows them once a second, with the idle time between) and one
// finished file (its row leaving the list, the list saved). The main window wears the programs' skin and holds
// 10 files, as an album would.
// Under valgrind --tool=callgrind the counts cover the measured steps only (start it with
// --instr-atstart=no); run alone it prints the CPU time per step.
//   bench_paint [TICKS]   (under xvfb-run, or on the offscreen platform)
#include "batchview.h"
#include "cputime.h"
#include "filequeue.h"
#include "programdescription.h"
#include "tformmain.h"
#include "wavfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's header the steps are timed only.
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

/** Lets the window do all it was asked to, paints included. */
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

/** Runs the event loop for a while, as the window does between two of the batch view's updates. */
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;
    // The batch view shows what it was told about once a second; a tick waits for it.
    constexpr int TickMs = 1020;
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(SKIN_FILE), dir.filePath("skin"));
    QDir::setCurrent(dir.path());
    Prompter prompter;
    TFormMain window(std::make_unique<ConverterSession>(ProgramDescription::tolvane(), dir.filePath("Tolvane")), {},
                     prompter);
    while (!window.isVisible())
        QCoreApplication::processEvents();
    constexpr int FileCount = 10;
    QStringList paths;
    for (int i = 0; i < FileCount; ++i) {
        const QString path = dir.filePath(QStringLiteral("%1 Track.wav").arg(i + 1, 2, 10, QLatin1Char('0')));
        TestSupport::writeWav(path, 0.1);
        window.fileList().AddFile(path);
        paths.append(path);
    }
    settle();

    BatchView &view = window.batchView();
    view.batchStarted(FileCount);
    const double tickStart = CpuTime::used();
    const double tickKernelStart = CpuTime::inKernel();
    CALLGRIND_START_INSTRUMENTATION;
    for (int tick = 0; tick < ticks; ++tick) {
        BatchProgress progress;
        progress.percent = tick * 100 / ticks;
        progress.totalFiles = FileCount;
        progress.remainingDays = double(ticks - tick) / 86400;
        progress.reporter = BatchProgress::Reporter{QStringLiteral("01 Track.wav"), progress.percent};
        progress.converting = QStringList{progress.reporter->fileName};
        view.progress(progress);
        view.workingOn({tick % FileCount + 1, FileCount, progress.converting});
        idle(TickMs);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT("ticks");
    const double tickCpu = CpuTime::used() - tickStart;
    const double tickKernel = CpuTime::inKernel() - tickKernelStart;

    const double rowStart = CpuTime::used();
    const double rowKernelStart = CpuTime::inKernel();
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < paths.size(); ++i) {
        // The first row goes each time, as a converted file's does.
        window.fileList().remove(window.fileList().idAt(0));
        settle();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT("rows");
    const double rowCpu = CpuTime::used() - rowStart;
    const double rowKernel = CpuTime::inKernel() - rowKernelStart;
    BatchSummary summary;
    summary.ending = BatchSummary::Ending::Stopped;
    view.batchEnded(summary);

    std::printf("%s: one display tick %.0f us, %.0f us of it in the kernel (%d ticks); one finished file's row %.0f "
                "us, %.0f us in the kernel (%d rows)\n",
                qPrintable(QGuiApplication::platformName()), 1e6 * tickCpu / ticks, 1e6 * tickKernel / ticks, ticks,
                1e6 * rowCpu / FileCount, 1e6 * rowKernel / FileCount, FileCount);
    return 0;
}
