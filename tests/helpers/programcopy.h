#pragma once

// A copy of one of the programs, in a folder of its own, as the tests that start the real program use it: its
// converters are the stand-in, its settings and list lie beside it, and it has a runtime folder of its own.

#include "files.h"
#include "userfolders.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace TestSupport {

constexpr int StartTimeoutMs = 15000;

struct ProgramCopy
{
    QTemporaryDir dir;
    QTemporaryDir runtime;
    QString name;
    std::vector<std::unique_ptr<QProcess>> running;

    /** programName: the executable to copy, "tolvane" or "mirrosk". */
    explicit ProgramCopy(const QString &programName)
        : name(programName)
    {
        QFile::copy(QStringLiteral(TOLVANE_PROGRAM_DIR "/") + name, program());
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char *converter : {"Lame", "utils"})
            QFile::link(QStringLiteral(TOLVANE_FAKECONVERTER), dir.filePath(converter));
        // No chime beside the copy, and none asked for.
        writeAll(path(name + QStringLiteral(".ini")), "[General]\r\nPlaySound=0\r\n");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    ~ProgramCopy()
    {
        for (const auto &process : running) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    Q_DISABLE_COPY_MOVE(ProgramCopy)

    QString program() const { return dir.filePath(name); }
    QString path(const QString &file) const { return dir.filePath(file); }
    QString socket() const
    {
        return runtime.filePath(UserFolders(program(), true).instanceName() + QStringLiteral(".instance"));
    }
    QString listPath() const { return path(name + QStringLiteral(".lst")); }
    QByteArray listFile() const { return readAll(listPath()); }

    /** Starts the program to stay, as running.back(); returns once it listens for later starts. */
    void startFirst(const QStringList &arguments = {})
    {
        running.push_back(std::make_unique<QProcess>());
        running.back()->start(program(), arguments);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket()), StartTimeoutMs);
    }

    /** A later start from the folder given; returns its exit status, -1 when it did not end by itself. */
    int startLater(const QStringList &arguments, const QString &workingFolder)
    {
        QProcess process;
        process.setWorkingDirectory(workingFolder);
        process.start(program(), arguments);
        if (!process.waitForFinished(StartTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

} // namespace TestSupport
