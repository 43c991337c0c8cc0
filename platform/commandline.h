#pragma once

#include <QString>
#include <QStringList>

/**
 * The programs build their converter calls as one command-line text, the way a Windows program does.
 * These functions split such a text into an argument vector and quote single arguments so that the
 * split gives each of them back unchanged: splitCommandLine(joinArguments(args)) == args.
 */
namespace CommandLine {

/** Splits by the Windows C runtime rules: blanks separate outside quotes, backslashes escape only quotes. */
QStringList split(const QString &commandLine);

/** Quotes one argument: always wrapped in double quotes, with inner quotes and the backslashes before them escaped. */
QString quote(const QString &argument);

/** Quotes only when the text would not come back from split() as itself alone. */
QString quoteIfNeeded(const QString &argument);

/** Every argument quoted, separated by one blank. */
QString join(const QStringList &arguments);

} // namespace CommandLine
