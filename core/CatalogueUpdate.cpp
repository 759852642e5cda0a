/*
 * Checks a replacement catalogue line and splices it into the catalogue's raw bytes. layoutOf
 * turns the detected encoding into a mark length and a code-unit width. linesOf walks the bytes
 * unit by unit to find each line's byte span. encode converts the new text to the file's encoding,
 * and replaceLine swaps only the bytes of the chosen span. replaceLineInFile adds the file read,
 * maps a refusing status to a user message through statusText, and writes through QSaveFile only
 * when a line changed.
 */
#include "core/CatalogueUpdate.h"
#include "core/CommaText.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <vector>

namespace CatalogueUpdate {

namespace {

// Decimal integer as the reader converts fields: optional sign, digits, spaces around.
bool isInteger(const QString& field)
{
    // Trimming first lets " 12 " pass. A lone sign or an empty field leaves i at the size and is
    // refused by the next test.
    const QString t = field.trimmed();
    qsizetype i = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (i >= t.size())
        return false;
    // Only ASCII digits count, so "1.0" or "1e3" fail. There is no length limit, so a long run of
    // digits passes here even when toLongLong would overflow.
    for (; i < t.size(); ++i)
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

bool isOne(const QString& field)
{
    bool ok = false;
    // Both tests are needed: ok is false when toLongLong overflows, so only a field whose value is
    // exactly 1 counts ("01" does).
    return isInteger(field) && field.trimmed().toLongLong(&ok) == 1 && ok;
}

struct Layout
{
    Encoding encoding;
    qsizetype bom;  // bytes before the text
    qsizetype unit; // bytes per code unit
};

// The UTF-8 mark is 3 bytes and either UTF-16 mark is 2. Plain UTF-8 and the code page have no
// mark and single-byte units.
Layout layoutOf(const QByteArray& bytes)
{
    switch (detectEncoding(bytes)) {
    case Encoding::Utf8Bom:
        return {Encoding::Utf8Bom, 3, 1};
    case Encoding::Utf16LE:
        return {Encoding::Utf16LE, 2, 2};
    case Encoding::Utf16BE:
        return {Encoding::Utf16BE, 2, 2};
    case Encoding::Utf8:
        return {Encoding::Utf8, 0, 1};
    case Encoding::Windows1252:
        break;
    }
    return {Encoding::Windows1252, 0, 1};
}

// The code unit at a byte position.
char16_t unitAt(const QByteArray& bytes, qsizetype at, const Layout& l)
{
    // Single-byte encodings give the byte zero-extended, so 0xE9 stays 0xE9. UTF-16 combines the
    // bytes at `at` and `at + 1` in the file's byte order.
    if (l.unit == 1)
        return char16_t(std::uint8_t(bytes.at(at)));
    const auto a = std::uint8_t(bytes.at(at));
    const auto b = std::uint8_t(bytes.at(at + 1));
    return l.encoding == Encoding::Utf16LE ? char16_t(a | (b << 8)) : char16_t((a << 8) | b);
}

// Byte ranges of the lines as the reader sees them: split at LF, a CR before the LF belongs
// to the break, and an empty piece after the last LF is no line.
struct Span
{
    qsizetype begin, end;
};

// Example, UTF-16LE "A\r\n": the bytes are FF FE 41 00 0D 00 0A 00. The LF is at 6 and the CR at 4
// is dropped, so the span is 2..4. start moves to 8, the end, so no empty last line is added.
std::vector<Span> linesOf(const QByteArray& bytes, const Layout& l)
{
    std::vector<Span> spans;
    // An odd trailing byte in a UTF-16 file is left out, so unitAt never reads past the end: with
    // a 2-byte mark and 7 bytes, size becomes 6.
    const qsizetype size = bytes.size() - (bytes.size() - l.bom) % l.unit; // whole units only
    qsizetype start = l.bom;
    for (qsizetype at = l.bom; at < size; at += l.unit) {
        if (unitAt(bytes, at, l) != u'\n')
            continue;
        qsizetype end = at;
        // The `>= start` test keeps an empty line from reaching back into the previous break. A
        // lone CR elsewhere stays part of the text.
        if (end - l.unit >= start && unitAt(bytes, end - l.unit, l) == u'\r')
            end -= l.unit;
        spans.push_back({start, end});
        start = at + l.unit;
    }
    // Text after the last LF is a final line without a break. When the file ends with LF, start
    // equals the size and nothing is added.
    if (start < bytes.size())
        spans.push_back({start, bytes.size()});
    return spans;
}

// Both UTF-8 forms encode alike because the mark stays in the untouched prefix. The UTF-16
// encoders are not asked to write a mark, so only the line's own units come out.
std::optional<QByteArray> encode(const QString& text, Encoding e)
{
    switch (e) {
    case Encoding::Utf8:
    case Encoding::Utf8Bom:
        return text.toUtf8();
    case Encoding::Utf16LE: {
        QStringEncoder enc(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless);
        return QByteArray(enc.encode(text));
    }
    case Encoding::Utf16BE: {
        QStringEncoder enc(QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless);
        return QByteArray(enc.encode(text));
    }
    case Encoding::Windows1252:
        break;
    }
    // When the platform offers no encoder by this name, isValid is false and the line counts as
    // not encodable.
    QStringEncoder enc("windows-1252");
    if (!enc.isValid())
        return std::nullopt;
    const QByteArray bytes = enc.encode(text);
    // The code page silently substitutes what it lacks: only a round trip proves the text.
    QStringDecoder dec("windows-1252");
    if (enc.hasError() || QString(dec.decode(bytes)) != text)
        return std::nullopt;
    return bytes;
}

// Read and write errors return empty here because replaceLineInFile builds those messages itself
// from the file's error string.
QString statusText(Status s)
{
    switch (s) {
    case Status::Replaced:
    case Status::Unchanged:
        return {};
    case Status::BadLine:
        return QStringLiteral("the new line is not a catalogue line");
    case Status::BadLineNo:
        return QStringLiteral("the line number is below 1");
    case Status::TooShort:
        return QStringLiteral("the catalogue has fewer lines");
    case Status::NotEncodable:
        return QStringLiteral("the new line cannot be written in the catalogue's encoding");
    case Status::ReadError:
    case Status::WriteError:
        break;
    }
    return {};
}

} // namespace

// Control characters are checked before splitting, since a break would split the line when read
// back; a tab is allowed. Fields are indexed from 0, so f.at(4) is the messages' field 5. Example:
// "a,x,b,y,1,0" is refused because field 5 is 1 and fields 2 and 4 hold x and y.
QString lineProblem(const QString& line)
{
    for (QChar c : line) {
        if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return QStringLiteral("it holds a line break or a control character");
        // Read back as the mark of an encoding, it would vanish from the line.
        if (c.unicode() == 0xFEFF)
            return QStringLiteral("it holds a byte-order mark");
    }
    const QStringList f = SplitCommaText(line);
    // More than six fields pass; only a shortfall is refused.
    if (f.size() < 6)
        return QStringLiteral("it has %1 fields, a catalogue line needs 6").arg(f.size());
    if (!isInteger(f.at(4)) || !isInteger(f.at(5)))
        return QStringLiteral("fields 5 and 6 must be whole numbers");
    if (isOne(f.at(4)) && (!isInteger(f.at(1)) || !isInteger(f.at(3))))
        return QStringLiteral("a listed animation needs whole numbers in fields 2 and 4");
    if (isOne(f.at(5)) && !isInteger(f.at(1)))
        return QStringLiteral("an animation in random play needs a whole number in field 2");
    return {};
}

// A mark wins over whatever follows it. Without a mark, any invalid UTF-8 sequence means the code
// page, so pure ASCII is reported as Utf8.
Encoding detectEncoding(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8Bom;
    if (bytes.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = utf8.decode(bytes);
    Q_UNUSED(ignored);
    return utf8.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
}

int lineCount(const QByteArray& bytes)
{
    return int(linesOf(bytes, layoutOf(bytes)).size());
}

std::optional<QByteArray> replaceLine(const QByteArray& bytes, int lineNo, const QString& text,
                                      Status* status)
{
    auto fail = [status](Status s) -> std::optional<QByteArray> {
        if (status)
            *status = s;
        return std::nullopt;
    };
    if (lineNo < 1)
        return fail(Status::BadLineNo);
    if (!lineProblem(text).isEmpty())
        return fail(Status::BadLine);
    const Layout l = layoutOf(bytes);
    const std::vector<Span> spans = linesOf(bytes, l);
    if (std::size_t(lineNo) > spans.size())
        return fail(Status::TooShort);
    const std::optional<QByteArray> line = encode(text, l.encoding);
    if (!line)
        return fail(Status::NotEncodable);
    // When the package asks for the line that is already there, the original bytes come back with
    // Unchanged and nothing is rewritten.
    const Span s = spans[std::size_t(lineNo - 1)];
    if (bytes.mid(s.begin, s.end - s.begin) == *line) {
        if (status)
            *status = Status::Unchanged;
        return bytes;
    }
    // Everything before the span (the mark, earlier lines) and after it (this line's own LF or CR
    // LF, later lines) is copied untouched.
    QByteArray out = bytes.left(s.begin) + *line + bytes.mid(s.end);
    // A code-page file whose only non-UTF-8 bytes were on this line would read as UTF-8 from
    // now on, and its other lines differently.
    if (detectEncoding(out) != l.encoding)
        return fail(Status::NotEncodable);
    if (status)
        *status = Status::Replaced;
    return out;
}

Result replaceLineInFile(const QString& fileName, int lineNo, const QString& text,
                         const QString& target)
{
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return {Status::ReadError,
                QStringLiteral("the catalogue cannot be read (%1)").arg(in.errorString())};
    const QByteArray bytes = in.readAll();
    in.close();
    Status status = Status::Unchanged;
    const std::optional<QByteArray> updated = replaceLine(bytes, lineNo, text, &status);
    if (!updated) {
        QString why = statusText(status);
        // Only BadLine gets a second, specific reason, taken from lineProblem.
        if (status == Status::BadLine)
            why += QStringLiteral(": ") + lineProblem(text);
        return {status, why};
    }
    if (status == Status::Unchanged)
        return {status, {}};
    // With no target the catalogue is rewritten in place. With one, only the target's folder is
    // made, and the source is never written.
    const QString outName = target.isEmpty() ? fileName : target;
    if (outName != fileName)
        QDir().mkpath(QFileInfo(outName).path());
    // QSaveFile replaces the file only on commit, so a short write or failed commit leaves the old
    // catalogue as it was.
    QSaveFile out(outName);
    if (!out.open(QIODevice::WriteOnly) || out.write(*updated) != updated->size() || !out.commit())
        return {Status::WriteError,
                QStringLiteral("the catalogue could not be written (%1)").arg(out.errorString())};
    return {Status::Replaced, {}};
}

} // namespace CatalogueUpdate
