#pragma once

#include "failure.h"

#include <optional>

/** How a file's run ended, and why when it did not end well. */
struct FileVerdict
{
    enum class Kind {
        /** The output holds all of the source: it is put in place, and the source may go. */
        Done,
        /** The output is cut short, misread or missing: it goes, the source stays. */
        Failed,
        /**
         * The source holds less than its own header announces, and the output holds all of that: the output is
         * put in place, yet the file fails and its source stays.
         */
        SourceCutShort,
        /** The batch was stopped while the file converted: what was written goes, the row and the source stay. */
        Stopped,
    };

    Kind kind = Kind::Done;
    /** Why, when the file failed or its source was cut short. */
    std::optional<Failure> failure;

    static FileVerdict done() { return {}; }
    static FileVerdict failed(const Failure &why) { return {Kind::Failed, why}; }
    static FileVerdict sourceCutShort(const Failure &why) { return {Kind::SourceCutShort, why}; }
    static FileVerdict stopped() { return {Kind::Stopped, std::nullopt}; }
};
