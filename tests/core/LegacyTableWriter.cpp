/*
 * Writes pxlib tables so the legacy reader can be fed real files. programColumns takes the column
 * list from ProgramTable's fields. write creates the table, inserts each row and reports a failure
 * through the optional error string. writeProgram turns entries and settings into rows with
 * ProgramTable::toRows, then hands them to write.
 */
#include "LegacyTableWriter.h"
#include <QFile>
#include <cstring>
extern "C" {
#include <paradox.h>
}

namespace LegacyTableWriter {

std::vector<Column> programColumns()
{
    std::vector<Column> out;
    // Each field keeps the name, type and size it has in ProgramTable, in the same order.
    for (const ProgramTable::Field& f : ProgramTable::fields())
        out.push_back({QLatin1String(f.name), f.type, f.size});
    return out;
}

bool write(const QString& fileName, const std::vector<Column>& columns,
           const std::vector<std::vector<QVariant>>& rows, QString* error)
{
    // fail stores the reason when the caller asked for one and returns false, so it can end a
    // return statement.
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Any file of that name is removed first, so the table is always created from scratch.
    QFile::remove(fileName);
    PX_boot();
    pxdoc_t* p = PX_new();
    const int n = int(columns.size());
    auto* fields = static_cast<pxfield_t*>(p->malloc(p, sizeof(pxfield_t) * std::size_t(n), "f"));
    for (int i = 0; i < n; ++i) {
        const Column& c = columns[std::size_t(i)];
        fields[i].px_fname = PX_strdup(p, c.name.toLatin1().constData());
        fields[i].px_fdc = 0;
        switch (c.type) {
        // Strings take the column's size; integers take 4 bytes as pxfLong, and Booleans take 1
        // byte as pxfLogical.
        case ProgramTable::FieldType::String:
            fields[i].px_ftype = pxfAlpha;
            fields[i].px_flen = c.size;
            break;
        case ProgramTable::FieldType::Integer:
            fields[i].px_ftype = pxfLong;
            fields[i].px_flen = 4;
            break;
        case ProgramTable::FieldType::Boolean:
            fields[i].px_ftype = pxfLogical;
            fields[i].px_flen = 1;
            break;
        }
    }
    if (PX_create_file(p, fields, n, QFile::encodeName(fileName).constData(),
                       pxfFileTypNonIndexDB) < 0) {
        // The document is released before the error is returned.
        PX_delete(p);
        return fail(QStringLiteral("cannot create ") + fileName);
    }
    // Text is handed over as UTF-8, and the table is told to keep it as UTF-8.
    PX_set_parameter(p, "targetencoding", "UTF-8");
    PX_set_parameter(p, "inputencoding", "UTF-8");
    bool ok = true;
    for (const auto& row : rows) {
        auto** values =
            static_cast<pxval_t**>(p->malloc(p, sizeof(pxval_t*) * std::size_t(n), "v"));
        // texts holds the UTF-8 bytes of each string, so the pointers placed in values stay valid
        // until PX_insert_record has run.
        std::vector<QByteArray> texts(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            MAKE_PXVAL(p, values[i]);
            // A row shorter than the column list gets null values for its missing columns.
            const QVariant& v = i < int(row.size()) ? row[std::size_t(i)] : QVariant();
            // An empty QString counts as no value as well, so empty text is stored as null.
            values[i]->isnull = v.isNull() || !v.isValid() ||
                                (v.typeId() == QMetaType::QString && v.toString().isEmpty());
            if (values[i]->isnull)
                continue;
            switch (columns[std::size_t(i)].type) {
            case ProgramTable::FieldType::String:
                texts[std::size_t(i)] = v.toString().toUtf8();
                values[i]->value.str.val = texts[std::size_t(i)].data();
                values[i]->value.str.len = int(texts[std::size_t(i)].size());
                break;
            case ProgramTable::FieldType::Integer:
            case ProgramTable::FieldType::Boolean:
                // Booleans go in as 0 or 1 through toLongLong.
                values[i]->value.lval = v.toLongLong();
                break;
            }
        }
        // A refused record does not stop the loop: the rows after it are still written, and the
        // result becomes false.
        if (PX_insert_record(p, values) < 0)
            ok = false;
        // Each value is released, then the array of pointers.
        for (int i = 0; i < n; ++i)
            FREE_PXVAL(p, values[i]);
        p->free(p, values);
    }
    PX_close(p);
    PX_delete(p);
    // fail runs only when a record was refused.
    return ok || fail(QStringLiteral("a record was refused"));
}

bool writeProgram(const QString& fileName, const std::vector<const TCrossProgramData*>& entries,
                  const ProgramTable::Settings& settings, QString* error)
{
    std::vector<std::vector<QVariant>> rows;
    // toRows gives the rows in the order they are stored, and each is copied into a vector of
    // QVariant for write.
    for (const ProgramTable::Row& r : ProgramTable::toRows(entries, settings))
        rows.emplace_back(r.begin(), r.end());
    return write(fileName, programColumns(), rows, error);
}

} // namespace LegacyTableWriter
