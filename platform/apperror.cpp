/*
 * Carries an error's message from the place it is raised to the report the user reads. An AppError
 * holds the text twice, as the QString that is shown and as UTF-8 behind what(). exceptionMessage
 * turns a caught exception back into text, and errorReportText sets such a text between fixed
 * sentences.
 */
#include "apperror.h"

#include <QCoreApplication>

AppError::AppError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{}

AppError AppError::system(const QString &text, int errorCode)
{
    return AppError(text + QString::number(errorCode));
}

AppError AppError::inputOutput(int errorCode)
{
    return AppError(QCoreApplication::translate("AppError", "I/O error %1").arg(errorCode));
}

QString exceptionMessage(const std::exception_ptr &error)
{
    try {
        // Rethrowing brings back the type behind the pointer, which must not be null.
        std::rethrow_exception(error);
    } catch (const AppError &e) {
        // Caught ahead of its base class, so the QString comes back without a detour through
        // what() and the local encoding.
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QCoreApplication::translate("AppError", "Unknown error");
    }
}

QString errorReportText(const QString &message, const QString &supportAddress)
{
    const QString lineBreak = QStringLiteral("\r\n");
    return QCoreApplication::translate("AppError", "We are sorry that a problem has encounted:") + lineBreak +
           //: Followed by the support's mail address and a colon
           QCoreApplication::translate("AppError", "Please tell me the Error to ") + supportAddress + u':' + lineBreak +
           lineBreak + message + lineBreak + lineBreak + QCoreApplication::translate("AppError", "Thank you.");
}
