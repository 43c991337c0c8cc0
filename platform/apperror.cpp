/*
 * Builds the programs' errors and turns a caught exception back into text for the user. An
 * AppError carries its message twice, as UTF-8 for what() and as the QString that
 * exceptionMessage() hands back unconverted.
 */
#include "apperror.h"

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
    return AppError(QStringLiteral("I/O error %1").arg(errorCode));
}

QString exceptionMessage(const std::exception_ptr &error)
{
    // Needs a non-null pointer. AppError is caught before its base class, or its UTF-8 text would
    // be decoded in the local encoding.
    try {
        std::rethrow_exception(error);
    } catch (const AppError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

QString errorReportText(const QString &message, const QString &supportAddress)
{
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("We are sorry that a problem has encounted:") + lineBreak +
           QStringLiteral("Please tell me the Error to ") + supportAddress + u':' + lineBreak + lineBreak + message +
           lineBreak + lineBreak + QStringLiteral("Thank you.");
}
