/*
 * Turns a command line into arguments and back. split() walks the text once, with one flag for
 * being inside an argument and one for being inside quotes; quote() writes the backslashes and
 * quotes that this walk undoes. A change to the escaping on one side needs its counterpart on the
 * other.
 */
#include "commandline.h"

#include <algorithm>

namespace CommandLine {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

QStringList split(const QString &commandLine)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool inQuotes = false;
    const qsizetype length = commandLine.size();

    for (qsizetype i = 0; i < length;) {
        const QChar c = commandLine.at(i);
        if (isBlank(c) && !inQuotes) {
            if (inArgument) {
                arguments.append(current);
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        // Set before the character is examined, so a bare pair of quotes still counts as an
        // argument, an empty one.
        inArgument = true;
        if (c == u'\\') {
            qsizetype count = 0;
            while (i < length && commandLine.at(i) == u'\\') {
                ++count;
                ++i;
            }
            if (i < length && commandLine.at(i) == u'"') {
                // Three backslashes and a quote give one backslash and a literal quote; two give
                // one backslash, and the quote then opens or closes quoting.
                current.append(QString(count / 2, u'\\'));
                if (count % 2 == 1) {
                    current.append(u'"');
                    ++i;
                }
                // An even count leaves the quote to delimit on the next round.
            } else {
                current.append(QString(count, u'\\'));
            }
            continue;
        }
        if (c == u'"') {
            // Quotes do not end an argument: a"b c"d comes out as the single argument ab cd.
            inQuotes = !inQuotes;
            ++i;
            continue;
        }
        current.append(c);
        ++i;
    }
    // Also keeps the text after a quote that was never closed.
    if (inArgument)
        arguments.append(current);
    return arguments;
}

QString quote(const QString &argument)
{
    QString result(u'"');
    // Backslashes are held back until the next character shows whether they need doubling.
    qsizetype backslashes = 0;
    for (const QChar c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        if (c == u'"') {
            // Backslashes before a quote must be doubled, and the quote itself escaped.
            result.append(QString(backslashes * 2 + 1, u'\\'));
            result.append(u'"');
        } else {
            result.append(QString(backslashes, u'\\'));
            result.append(c);
        }
        backslashes = 0;
    }
    // The closing quote follows: trailing backslashes would otherwise escape it.
    result.append(QString(backslashes * 2, u'\\'));
    result.append(u'"');
    return result;
}

QString quoteIfNeeded(const QString &argument)
{
    // Backslashes alone need no quoting, as split() takes them literally unless a quote follows.
    const bool plain = !argument.isEmpty() && std::none_of(argument.cbegin(), argument.cend(),
                                                           [](QChar c) { return isBlank(c) || c == u'"'; });
    return plain ? argument : quote(argument);
}

QString join(const QStringList &arguments)
{
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString &argument : arguments)
        quoted.append(quote(argument));
    return quoted.join(u' ');
}

} // namespace CommandLine
