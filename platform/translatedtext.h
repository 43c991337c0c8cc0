#pragma once

#include <QCoreApplication>
#include <QString>

#include <utility>

/**
 * A text the user reads, held as its English source and translated each time it is read. A text defined before
 * any translation is loaded (a table, a program's description made at start) still speaks the user's language,
 * and with no translation loaded it reads exactly as its source. Declare it as
 * `TranslatedText{"Context", QT_TRANSLATE_NOOP("Context", "Source")}` so that lupdate finds it.
 */
class TranslatedText final
{
public:
    constexpr TranslatedText(const char *context, const char *source, const char *comment = nullptr) noexcept
        : m_context(context)
        , m_source(source)
        , m_comment(comment)
    {}

    QString text() const { return QCoreApplication::translate(m_context, m_source, m_comment); }
    operator QString() const { return text(); }
    template<typename... Args>
    QString arg(Args &&...args) const
    {
        return text().arg(std::forward<Args>(args)...);
    }
    qsizetype size() const { return text().size(); }
    bool isEmpty() const { return text().isEmpty(); }
    const char *context() const { return m_context; }
    const char *source() const { return m_source; }

private:
    const char *m_context = nullptr;
    const char *m_source = nullptr;
    const char *m_comment = nullptr;
};

/**
 * A text that counts, "%n" standing for the number: a translation bends its words to the number (Polish, Russian
 * and Arabic have several forms for "files"). Declare it with QT_TRANSLATE_N_NOOP.
 */
class CountedText final
{
public:
    constexpr CountedText(const char *context, const char *source, const char *comment = nullptr) noexcept
        : m_context(context)
        , m_source(source)
        , m_comment(comment)
    {}

    QString count(int n) const { return QCoreApplication::translate(m_context, m_source, m_comment, n); }
    const char *source() const { return m_source; }

private:
    const char *m_context = nullptr;
    const char *m_source = nullptr;
    const char *m_comment = nullptr;
};
