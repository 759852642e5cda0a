/*
 * Holds an INI file as a list of lines, each keeping its original text beside the section, key and
 * value parsed from it, so that writing one key rewrites only that line and every comment, blank
 * line and odd line goes back out unchanged. decode() picks the encoding, parse() splits the text
 * into lines, and the find helpers scan from the top so the first match wins. toBytes() joins the
 * texts again with CRLF for save(). Sections and keys are matched without regard to case
 * throughout.
 */
#include "core/IniFile.h"
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A lone surrogate from a damaged UTF-16 file cannot be saved as UTF-8: it reads as U+FFFD, so
// what is read is what is written back.
QString withoutLoneSurrogates(QString text)
{
    // A valid high-low pair is stepped over as a unit; any surrogate left over, a high one without
    // a low after it or a low one on its own, becomes U+FFFD.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}
} // namespace

QString IniFile::decode(const QByteArray& bytes)
{
    // After a UTF-8 BOM the bytes are taken as UTF-8 with no fallback; UTF-16 is recognised only
    // by its BOM, and anything else is tried as strict UTF-8, then as Windows-1252.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return withoutLoneSurrogates(d.decode(bytes.mid(2)));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return withoutLoneSurrogates(d.decode(bytes.mid(2)));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Legacy files written by older versions are in the Western Windows code page.
    QStringDecoder cp1252("windows-1252");
    // Without a Windows-1252 codec in the Qt build, Latin-1 is used, which gives the same
    // characters except in the range 0x80 to 0x9F.
    if (cp1252.isValid())
        return cp1252.decode(bytes);
    return QString::fromLatin1(bytes);
}

bool IniFile::load(const QString& fileName)
{
    // Cleared first, so a failed open leaves an empty file rather than the lines of an earlier
    // load.
    lines_.clear();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    parse(decode(f.readAll()));
    return true;
}

IniFile IniFile::fromBytes(const QByteArray& bytes)
{
    IniFile ini;
    ini.parse(decode(bytes));
    return ini;
}

void IniFile::parse(const QString& text)
{
    QString section;
    const QStringList rawLines = text.split(QLatin1Char('\n'));
    // Each input line becomes exactly one Line, comments and unparsable lines included, so
    // toBytes() can give them back; the trailing CR is stripped so CRLF and LF files parse alike.
    for (QString raw : rawLines) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        raw.remove(QChar(0)); // binary junk never ends a value early
        Line line;
        line.text = raw;
        const QString t = raw.trimmed();
        if (t.startsWith(QLatin1Char('['))) {
            const int close = t.indexOf(QLatin1Char(']'));
            // "[Main]" gives Main; a header without a closing bracket, "[Main", still counts and
            // takes the rest of the line as its name. Later lines belong to this section until the
            // next header.
            section = (close > 0 ? t.mid(1, close - 1) : t.mid(1)).trimmed();
            line.isSection = true;
        } else if (!t.isEmpty() && !t.startsWith(QLatin1Char(';'))) {
            const int eq = t.indexOf(QLatin1Char('='));
            // eq > 0 turns away a line starting with '=', which stays plain text with no key, as
            // does a line with no '='. Only the first '=' splits, so "a=b=c" has key a and value
            // b=c.
            if (eq > 0) {
                line.key = t.left(eq).trimmed();
                line.value = t.mid(eq + 1).trimmed();
            }
        }
        line.section = section;
        lines_.push_back(std::move(line));
    }
    // A file ending in a newline leaves one empty line behind; it carries nothing.
    if (!lines_.empty() && lines_.back().text.isEmpty() && !lines_.back().isSection &&
        lines_.back().key.isEmpty())
        lines_.pop_back();
}

int IniFile::findSection(const QString& section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].isSection && sameName(lines_[i].section, section))
            return int(i);
    return -1;
}

int IniFile::findKey(const QString& section, const QString& key) const
{
    // Lines before the first header have an empty section, so an empty section name finds the keys
    // there.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (!l.key.isEmpty() && sameName(l.section, section) && sameName(l.key, key))
            return int(i);
    }
    return -1;
}

bool IniFile::hasSection(const QString& section) const
{
    return findSection(section) >= 0;
}
bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return findKey(section, key) >= 0;
}

QStringList IniFile::sections() const
{
    QStringList out;
    // Names are kept once regardless of case, in the spelling of their first header.
    for (const Line& l : lines_)
        if (l.isSection && !out.contains(l.section, Qt::CaseInsensitive))
            out << l.section;
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList out;
    for (const Line& l : lines_)
        if (!l.key.isEmpty() && sameName(l.section, section) &&
            !out.contains(l.key, Qt::CaseInsensitive))
            out << l.key;
    return out;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const int i = findKey(section, key);
    return i < 0 ? def : lines_[std::size_t(i)].value;
}

bool IniFile::parseInteger(const QString& text, int* value)
{
    // Accepts one optional sign, then "$" or "0x", then digits only: inner spaces, a second sign
    // or non-ASCII digits are refused before toLongLong sees them. "-$10" gives -16.
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        const bool digit = base == 10 ? c.isDigit() && c.unicode() < 128
                                      : isxdigit(c.unicode() < 128 ? c.toLatin1() : 'z');
        if (!digit)
            return false;
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong s = negative ? -v : v;
    // Hexadecimal texts name a bit pattern: $FFFFFFFF is -1.
    if (base == 16 && !negative && v <= 0xFFFFFFFFLL) {
        *value = int(std::uint32_t(v));
        return true;
    }
    // Outside that hexadecimal case the signed result must fit 32 bits: "0x100000000" has v above
    // 0xFFFFFFFF and is refused here, as is "2147483648".
    if (s < INT32_MIN || s > INT32_MAX)
        return false;
    *value = int(s);
    return true;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    const int i = findKey(section, key);
    if (i < 0)
        return def;
    int v = 0;
    return parseInteger(lines_[std::size_t(i)].value, &v) ? v : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    // Any integer other than 0 is true, so "2" and "-1" read as true; a value that is not an
    // integer gives def.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // Values are stored on one line; a line break would split them into junk lines.
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // An existing key keeps the spelling it was read with in the rewritten text; only its first
    // occurrence changes, later duplicates stay as they were.
    const int i = findKey(section, key);
    if (i >= 0) {
        Line& l = lines_[std::size_t(i)];
        l.value = v;
        l.text = l.key + QLatin1Char('=') + v;
        return;
    }
    Line line;
    line.section = section;
    line.key = key;
    line.value = v;
    line.text = key + QLatin1Char('=') + v;
    const int s = findSection(section);
    // A section not present yet gets a new header and the key at the very end of the file.
    if (s < 0) {
        Line head;
        head.isSection = true;
        head.section = section;
        head.text = QLatin1Char('[') + section + QLatin1Char(']');
        lines_.push_back(head);
        lines_.push_back(line);
        return;
    }
    // After the last key of the first block of that section, before any trailing blank lines.
    std::size_t pos = std::size_t(s) + 1;
    std::size_t insertAt = pos;
    // Scans up to the next header, moving insertAt past each non-blank line: with [A] at 2, a=1 at
    // 3, a blank at 4 and [B] at 5, the key goes in at 4, ahead of the blank.
    for (; pos < lines_.size() && !lines_[pos].isSection; ++pos)
        if (!lines_[pos].text.trimmed().isEmpty())
            insertAt = pos + 1;
    lines_.insert(lines_.begin() + std::ptrdiff_t(insertAt), line);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray IniFile::toBytes() const
{
    QByteArray out;
    // Every line, the last included, ends in CRLF, which matches the final empty line parse()
    // drops on reading.
    for (const Line& l : lines_) {
        out += l.text.toUtf8();
        out += "\r\n";
    }
    return out;
}

bool IniFile::save(const QString& fileName, QString* error) const
{
    QSaveFile f(fileName);
    // Unbuffered, so a short write (a full disk, a size limit) is seen here and not lost in a
    // flush whose result the commit does not check.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray bytes = toBytes();
    if (f.write(bytes) != bytes.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    // commit() replaces the target only if everything before it succeeded; a failed commit leaves
    // the old file.
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}
