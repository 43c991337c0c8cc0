// The front end's own share of a batch, measured inside the program: 20 WAV files of 10 s each encoded by a
// main window's batch, with the CPU time of this process alone (the converter runs in children) against the
// CPU time the converter runs used.
// With --jobs N the batch converts N files at once; with --latency a zero-length timer is posted every 10 ms
// during the batch and the delays until it fires are reported (this costs a little CPU of its own).
// --seconds S makes the files S seconds long instead of 10; --files N makes N files instead of 20. After the batch
// it prints what the window's own thread wrote (its wchar: the list file and the log, not the converters' outputs)
// and the process's peak memory (VmHWM).
//   bench_frontend [--jobs N] [--files N] [--seconds S] [--latency] [--hidden] [--no-list] [--paints]
//   (runs on the platform Qt picks: offscreen, or a display under xvfb-run)
#include "batchcontroller.h"
#include "cputime.h"
#include "filelistview.h"
#include "filequeue.h"
#include "programdescription.h"
#include "tformmain.h"
#include "tglobalvars.h"
#include "wavfile.h"
#include "wholeprocess.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

/** Bytes this thread handed to write() so far: the children's writes, added to the process when reaped, are not. */
qint64 threadWrites()
{
    return WholeProcess::procFieldOf(QStringLiteral("/proc/thread-self/io"), "wchar");
}

/** Counts paints during the batch, by widget class. */
class PaintCounter : public QObject
{
public:
    QMap<QString, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[QString::fromLatin1(watched->metaObject()->className())];
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QFile::link(QStandardPaths::findExecutable("lame"), dir.filePath("Lame"));
    Prompter prompter;
    TFormMain window(std::make_unique<ConverterSession>(ProgramDescription::tolvane(), dir.filePath("Tolvane")), {},
                     prompter);
    while (!window.isVisible())
        QCoreApplication::processEvents();
    const QStringList arguments = app.arguments();
    const qsizetype secondsAt = arguments.indexOf("--seconds");
    const double fileSeconds = secondsAt >= 0 ? arguments.value(secondsAt + 1).toDouble() : 10.0;
    const qsizetype filesAt = arguments.indexOf("--files");
    const int files = filesAt >= 0 ? std::max(1, arguments.value(filesAt + 1).toInt()) : 20;
    {
        const auto update = window.fileList().bulkUpdate();
        for (int i = 0; i < files; ++i) {
            const QString path = dir.filePath(QStringLiteral("take %1.wav").arg(i));
            TestSupport::writeWav(path, fileSeconds);
            window.fileList().AddFile(path);
        }
    }
    if (const qsizetype at = arguments.indexOf("--jobs"); at >= 0)
        window.globals().Jobs = arguments.value(at + 1).toInt();
    std::vector<double> delays;
    QTimer sampler;
    QElapsedTimer clock;
    clock.start();
    if (arguments.contains("--latency")) {
        sampler.setInterval(10);
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            const qint64 posted = clock.nsecsElapsed();
            QTimer::singleShot(0, [&, posted] { delays.push_back(double(clock.nsecsElapsed() - posted) / 1e6); });
        });
        sampler.start();
    }
    if (app.arguments().contains("--hidden"))
        window.hide();
    if (app.arguments().contains("--no-list"))
        window.ListViewFiles->hide();
    PaintCounter counter;
    if (app.arguments().contains("--paints"))
        app.installEventFilter(&counter);
    const double selfBefore = CpuTime::used(RUSAGE_SELF);
    const double systemBefore = CpuTime::inKernel();
    const double childrenBefore = CpuTime::used(RUSAGE_CHILDREN);
    QElapsedTimer timer;
    timer.start();
    const qint64 writesBefore = threadWrites();
    window.btnDecode->click();
    while (window.batch().isBusy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 written = threadWrites() - writesBefore;
    const double wall = double(timer.nsecsElapsed()) / 1e9;
    const double self = CpuTime::used(RUSAGE_SELF) - selfBefore;
    const double children = CpuTime::used(RUSAGE_CHILDREN) - childrenBefore;
    std::printf("%s, Jobs=%d: %d files done in %.2f s; front end CPU %.3f s (%.3f s in the kernel) = %.2f %% of the "
                "converter's %.2f s\n",
                qPrintable(QGuiApplication::platformName()), window.globals().Jobs, window.batch().run().DoneCount(),
                wall, self, CpuTime::inKernel() - systemBefore, 100.0 * self / children, children);
    sampler.stop();
    if (!delays.empty()) {
        std::sort(delays.begin(), delays.end());
        const auto at = [&](double share) {
            return delays[std::min(delays.size() - 1, size_t(share * delays.size()))];
        };
        std::printf("zero-length timer over %zu samples: median %.2f ms, p99 %.2f ms, max %.2f ms\n", delays.size(),
                    at(0.5), at(0.99), delays.back());
    }
    std::printf("the window's thread wrote %.2f MB during the batch; peak memory (VmHWM) %.1f MB with %d rows listed\n",
                double(written) / 1e6,
                double(WholeProcess::procFieldOf(QStringLiteral("/proc/self/status"), "VmHWM")) / 1024.0, files);
    for (auto it = counter.paints.cbegin(); it != counter.paints.cend(); ++it)
        std::printf("  %d paints of %s\n", it.value(), qPrintable(it.key()));
    return 0;
}
