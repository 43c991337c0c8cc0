#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

/**
 * The one error type the programs raise: a fixed English message, shown to the user as it stands.
 */
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &message);

    /** A failure of the operating system: the text ends in " : " and the decimal errno follows it. */
    static AppError system(const QString &text, int errorCode);
    /** A file or folder that could not be opened or made: "I/O error " and the decimal errno. */
    static AppError inputOutput(int errorCode);

    QString message() const { return m_message; }

private:
    QString m_message;
};

/** The message of any exception, for the error report; unknown exceptions get a generic text. */
QString exceptionMessage(const std::exception_ptr &error);

/** The text of the error report for an exception that no code caught. */
QString errorReportText(const QString &message, const QString &supportAddress);

/**
 * Runs step; an exception it raises goes to report, and the caller goes on as if the step had ended. Returns
 * whether the step ran through. One failing step of a batch or a command must not end the rest.
 */
template<typename Step, typename Report>
bool reportingErrors(Step &&step, Report &&report)
{
    try {
        step();
        return true;
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}
