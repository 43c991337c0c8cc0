#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

/**
 * An ini file read and written the way the Windows profile functions do it: names match regardless of
 * letter case, keys are updated in place, new keys go to the end of their section and new sections to the
 * end of the file, and lines the class does not understand survive a rewrite. The file is read for every
 * operation and written back at its end; nothing holds it open in between.
 */
class IniFile
{
public:
    /** Values are read up to this many characters. */
    static constexpr qsizetype MaxValueLength = 2047;

    explicit IniFile(const QString &fileName);

    QString fileName() const { return m_fileName; }
    bool exists() const;

    /** The value after the first "=", without surrounding blanks and one pair of double quotes. */
    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    /** A missing key or a value that is no valid integer gives the default. */
    qint32 readInteger(const QString &section, const QString &key, qint32 defaultValue) const;
    /** Any integer other than 0 is true; a missing key or a word gives the default. */
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    /**
     * Every value of a section as readString gives it, by key in folded letter case; the first of two equal
     * keys wins. One reading of the file, for callers that want many keys.
     */
    QHash<QString, QString> readSectionValues(const QString &section) const;
    /** The keys of a section in file order. */
    QStringList readSection(const QString &section) const;
    bool sectionExists(const QString &section) const;

    /** Raises "Unable to write to %s" with the file's path when the file cannot be written. */
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, qint32 value);
    void writeBool(const QString &section, const QString &key, bool value);
    void eraseSection(const QString &section);

    /**
     * Integer text as the settings have always been read: leading blanks skipped, an optional minus,
     * hexadecimal after "$", "0x", "0X", "x" or "X"; anything else, or a number out of range, gives nothing.
     */
    static std::optional<qint32> parseInteger(const QString &text);

private:
    struct Content
    {
        QStringList lines;
        QString lineEnd;
    };

    Content load() const;
    void save(const Content &content) const;
    std::optional<QString> rawValue(const QString &section, const QString &key) const;
    /** A raw value without its surrounding blanks and one pair of double quotes, at most MaxValueLength long. */
    static QString cleanValue(const QString &raw);

    QString m_fileName;
};
