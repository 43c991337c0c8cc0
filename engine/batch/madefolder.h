#pragma once

#include <QString>

/**
 * A folder a batch made because it did not exist: its output folder, or a folder above it that the output folder
 * needed. Told once per folder and batch, in quotes, so that a name with a blank at its end, which a file dialog
 * shows like the folder without it, is seen for what it is.
 */
struct MadeFolder
{
    enum class Kind {
        /** The output folder itself. */
        Output,
        /** A folder that was missing above the output folder. */
        AboveOutput,
    };

    /** The folder as the file system has it, without a delimiter at its end. */
    QString path;
    Kind kind = Kind::Output;

    /** The line of the run log that tells it, which a terminal prints as it is. */
    QString text() const;
};
