#pragma once

#include "failure.h"

#include <QString>

#include <optional>

/**
 * A file's output while it is being made: the converter writes to a hidden file of its own beside the output's
 * place, on the same file system, and only a verified run puts it in place, in one step. An existing output
 * survives every run that is stopped, fails or cannot be verified; a crash leaves at most the hidden file.
 */
class PendingOutput final
{
public:
    explicit PendingOutput(const QString &outputPath)
        : m_outputPath(outputPath)
    {}
    ~PendingOutput() = default;
    Q_DISABLE_COPY_MOVE(PendingOutput)

    /** Makes the hidden file in the output's folder; why it cannot, or nothing. */
    std::optional<Failure> create();
    /** The output's own place. */
    QString outputPath() const { return m_outputPath; }
    /** Where the converter writes; empty until created. */
    QString workingPath() const { return m_workingPath; }
    /** Replaces whatever stands at the output's place; why it could not, or nothing. */
    std::optional<Failure> putInPlace();
    /** The hidden file goes; what stands at the output's place stays as it is. */
    void discard();
    /**
     * Why nothing more can be written in the output's folder right now, in the system's words (its file system is
     * full or read-only, or writing there is denied); nothing when it can.
     */
    std::optional<QString> writeTrouble() const;

private:
    QString m_outputPath;
    QString m_workingPath;
};
