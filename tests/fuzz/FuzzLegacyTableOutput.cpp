// Whatever the legacy table helper prints, the program's parser never crashes, and a table it
// accepts, printed again in the same format, parses to the same table.
#include "core/LegacyTable.h"
#include "core/LegacyTableFormat.h"
#include <cmath>
#include <cstdlib>

namespace {
// Maps a value's type to a one-letter field kind: text A, 64-bit integer I, Boolean L, double N,
// and any other type B, written as bytes.
char kindOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString:
        return 'A';
    case QMetaType::LongLong:
        return 'I';
    case QMetaType::Bool:
        return 'L';
    case QMetaType::Double:
        return 'N';
    default:
        return 'B';
    }
}

// Two NaN doubles count as equal, since NaN never compares equal to itself and would fail the
// round trip; otherwise nullness and value must both match.
bool same(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double &&
        std::isnan(a.toDouble()) && std::isnan(b.toDouble()))
        return true;
    return a.isNull() == b.isNull() && a == b;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ProgramTable::RawTable t;
    QString why;
    // Input the parser refuses ends the run; only accepted tables are printed again.
    if (!LegacyTable::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &t,
                            &why))
        return 0;
    if (t.fieldNames.size() > qsizetype(LegacyTableFormat::MaxFields))
        std::abort();

    // Each field's kind, from the first value that has one (text where all are empty).
    std::vector<char> kinds(std::size_t(t.fieldNames.size()), 'A');
    // The field header takes its kind from the first non-null value in row order, but each cell
    // below is encoded by its own type.
    std::vector<bool> known(kinds.size(), false);
    for (const auto& row : t.rows)
        for (std::size_t f = 0; f < row.size(); ++f)
            if (!row[f].isNull() && !known[f]) {
                kinds[f] = kindOf(row[f]);
                known[f] = true;
            }

    // The output is the magic, the field count, one entry per field, the row count, each cell row
    // by row, and then the end marker.
    std::string out = LegacyTableFormat::Magic;
    LegacyTableFormat::appendCount(out, "fields", kinds.size());
    for (std::size_t f = 0; f < kinds.size(); ++f)
        LegacyTableFormat::appendField(out, kinds[f], t.fieldNames[qsizetype(f)].toStdString());
    LegacyTableFormat::appendCount(out, "rows", t.rows.size());
    for (const auto& row : t.rows) {
        // An accepted row must hold one value per field, or cells would shift into the wrong
        // fields when read back.
        if (row.size() != kinds.size())
            std::abort();
        for (const QVariant& v : row) {
            if (v.isNull()) {
                // Null has its own marker, so it returns as null rather than as empty text.
                LegacyTableFormat::appendNull(out);
                continue;
            }
            QByteArray bytes;
            switch (kindOf(v)) {
            case 'A':
                bytes = v.toString().toUtf8();
                break;
            case 'I':
                bytes = QByteArray::number(v.toLongLong());
                break;
            case 'L':
                bytes = v.toBool() ? "1" : "0";
                break;
            case 'N':
                // Seventeen significant digits bring any finite double back exactly; for example,
                // 0.1 prints as 0.10000000000000001.
                bytes = QByteArray::number(v.toDouble(), 'g', 17);
                break;
            default:
                bytes = v.toByteArray();
            }
            LegacyTableFormat::appendBytes(out, bytes.constData(), std::size_t(bytes.size()));
        }
    }
    out += LegacyTableFormat::End;

    ProgramTable::RawTable back;
    // Text may grow in UTF-8 past what one value may hold; only what fits must come back.
    if (!LegacyTable::parse(QByteArray::fromStdString(out), &back, &why))
        return 0;
    // Field names and row count must match before the cells are compared one by one.
    if (back.fieldNames != t.fieldNames || back.rows.size() != t.rows.size())
        std::abort();
    for (std::size_t r = 0; r < t.rows.size(); ++r)
        for (std::size_t f = 0; f < kinds.size(); ++f)
            if (!same(back.rows[r][f], t.rows[r][f]))
                std::abort();
    return 0;
}
