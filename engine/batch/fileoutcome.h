#pragma once

#include "entryid.h"
#include "fileverdict.h"

#include <QString>

#include <optional>

/** What became of one file of a batch, as a host that tells each file's end shows it. */
struct FileOutcome
{
    QString sourcePath;
    /** Where the output went, or would have gone. */
    QString outputPath;
    FileVerdict::Kind kind = FileVerdict::Kind::Done;
    /** Why the file failed; nothing when it is done or was stopped. */
    std::optional<Failure> failure;
    /** Something the user should know of a done file: its source could not be deleted. */
    QString note;
    /** The source's playing time, when its header told it. */
    std::optional<double> audioSeconds;
    /** How long the converter ran; 0 when it never started. */
    double runSeconds = 0;
    /** The queue's entry of the file. */
    EntryId entry = 0;
};
