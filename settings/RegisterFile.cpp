#include "settings/RegisterFile.h"
#include "core/IniFile.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace RegisterFile {

namespace {

const QChar Quote = QLatin1Char('"');
const QChar Comma = QLatin1Char(',');
const QChar LineBreakMark = QLatin1Char('|');

void addCell(QStringList& row, QString& cell)
{
    if (row.size() < MaxCells)
        row << cell.left(MaxCellLength).replace(LineBreakMark, QLatin1Char('\n'));
    cell.clear();
}

// One line, without its line break.
QStringList parseLine(QStringView line)
{
    QStringList row;
    QString cell;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        if (i < n && line[i] == Quote) {
            ++i;
            while (i < n) {
                if (line[i] == Quote) {
                    if (i + 1 < n && line[i + 1] == Quote) {
                        cell += Quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i++];
            }
        }
        // The unquoted part of a cell (all of it when it did not start with a quote).
        const qsizetype comma = line.indexOf(Comma, i);
        const qsizetype end = comma < 0 ? n : comma;
        cell += line.mid(i, end - i);
        addCell(row, cell);
        if (comma < 0)
            break;
        i = comma + 1;
    }
    return row;
}

QString formatCell(QString cell)
{
    cell.replace(QLatin1String("\r\n"), QLatin1String("|"));
    cell.replace(QLatin1Char('\r'), LineBreakMark);
    cell.replace(QLatin1Char('\n'), LineBreakMark);
    if (cell.contains(Comma) || cell.contains(Quote))
        return Quote + QString(cell).replace(Quote, QLatin1String("\"\"")) + Quote;
    return cell;
}

} // namespace

Rows parse(const QString& input)
{
    // NULs (UTF-16 read as 8-bit text) and stray byte-order marks (files joined together)
    // are nothing a cell can use.
    QString text = input;
    text.remove(QChar(0));
    text.remove(QChar(0xFEFF));
    Rows rows;
    qsizetype at = 0;
    const qsizetype n = text.size();
    while (at < n && rows.size() < MaxRows) {
        qsizetype end = at;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        if (end > at)
            rows << parseLine(QStringView(text).mid(at, end - at));
        at = end;
        if (at < n && text[at] == QLatin1Char('\r'))
            ++at;
        if (at < n && text[at] == QLatin1Char('\n'))
            ++at;
    }
    return rows;
}

Rows decode(const QByteArray& bytes)
{
    return parse(IniFile::decode(bytes));
}

QString format(const Rows& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row)
            cells << formatCell(cell);
        QString line = cells.join(Comma);
        // A row of one empty cell would otherwise be an empty line, which reads as no row.
        if (line.isEmpty() && !row.isEmpty())
            line = QStringLiteral("\"\"");
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QByteArray encode(const Rows& rows)
{
    const QString text = format(rows);
    QByteArray bytes("\xFF\xFE", 2);
    bytes.reserve(2 + text.size() * 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        bytes.append(char(u & 0xFF));
        bytes.append(char(u >> 8));
    }
    return bytes;
}

Rows load(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // An even bound: a cut through UTF-16 text never splits a code unit.
    static_assert(MaxFileBytes % 2 == 0);
    return decode(f.read(MaxFileBytes));
}

bool save(const QString& fileName, const Rows& rows, QString* error)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile f(fileName);
    const QByteArray bytes = encode(rows);
    // Unbuffered, so a short write (a full disk, a size limit) is seen here and not lost in a
    // flush whose result the commit does not check.
    const auto failed = [&](const QString& why) {
        if (error)
            *error = QCoreApplication::translate("RegisterFile", "Cannot write %1: %2")
                         .arg(QDir::toNativeSeparators(fileName), why);
        return false;
    };
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(f.errorString());
    if (f.write(bytes) != bytes.size()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return failed(why);
    }
    if (!f.commit())
        return failed(f.errorString());
    return true;
}

} // namespace RegisterFile
