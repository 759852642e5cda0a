#pragma once
// INI files with the semantics of the platform the files come from: sections and keys
// compared without regard to case, the first occurrence wins, values raw (no escaping, commas
// are plain text, no inline comments), and any of UTF-8 (with or without BOM), UTF-16 with
// BOM or Windows-1252 on input. Writing keeps every other line as it was and saves UTF-8
// through QSaveFile, so a failed save leaves the old file whole.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class IniFile
{
public:
    IniFile() = default;

    // Reads a file; a missing or unreadable file gives an empty one (false is returned).
    bool load(const QString& fileName);
    static IniFile fromBytes(const QByteArray& bytes);
    static QString decode(const QByteArray& bytes);

    bool hasSection(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    // Decimal, or hexadecimal after "0x" or "$"; anything else gives def.
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    QByteArray toBytes() const;
    // Writes the whole file; on failure the old file stays as it was and error says why.
    bool save(const QString& fileName, QString* error = nullptr) const;

    static bool parseInteger(const QString& text, int* value);

private:
    struct Line
    {
        QString text;    // the line as read, for lines we do not rewrite
        QString section; // section this line belongs to (empty before the first one)
        QString key;     // non-empty for key=value lines
        QString value;
        bool isSection = false;
    };
    void parse(const QString& text);
    int findKey(const QString& section, const QString& key) const;
    int findSection(const QString& section) const;

    std::vector<Line> lines_;
};
