/*
 * Opens and saves program files. open recognises a SQLite database by its header and otherwise
 * hands the file to LegacyTable::read. Either way it gets a RawTable, which ProgramTable's convert
 * turns into contents or into a Refusal mapped to a Problem. save converts the entries to rows and
 * writes them, in one transaction, into a fresh SQLite database in a temporary file beside the
 * target. It then renames that file over the target only after the commit, so a failed save leaves
 * any earlier file in place. Error::message formats the problem through the current message texts,
 * with built-in English as the fallback.
 */
#include "core/ProgramFile.h"
#include "core/LegacyTable.h"
#include "core/MessageTexts.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <filesystem>

namespace ProgramFile {

namespace {
using namespace ProgramTable;

// More rows than any program has: a table this long is not a program table.
constexpr int MaxRows = 65536;
// Zero means no cap. setPageLimitForTesting sets it, and save then passes it to max_page_count, so
// a write can be made to fail part-way.
int g_pageLimit = 0;

// Embedded double quotes are doubled, so any name becomes a single SQL identifier: a"b becomes
// "a""b".
QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Columns follow the order of ProgramTable's field list, and save's INSERT binds its values by
// position in that same order. A string field of size 40 becomes VARCHAR(40).
QString createStatement()
{
    QStringList columns;
    for (const Field& f : fields()) {
        QString c = quoted(QLatin1String(f.name)) + QLatin1Char(' ');
        switch (f.type) {
        case FieldType::String:
            c += QStringLiteral("VARCHAR(%1)").arg(f.size);
            break;
        case FieldType::Integer:
            c += QLatin1String("INTEGER");
            break;
        case FieldType::Boolean:
            c += QLatin1String("BOOLEAN");
            break;
        }
        if (f.required)
            c += QLatin1String(" NOT NULL");
        columns << c;
    }
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(quoted(QLatin1String(TableName)), columns.join(QLatin1String(", ")));
}

// One connection per use, under a name of its own, removed when the use ends: nothing is left
// registered, whatever happened in between.
class Connection
{
public:
    // The atomic counter gives each instance a distinct connection name, even when instances are
    // created on several threads.
    Connection() : name_(QStringLiteral("orvane-programfile-%1").arg(counter_.fetch_add(1) + 1)) {}
    ~Connection()
    {
        {
            // The handle lives in its own block so it is gone before removeDatabase, which Qt
            // expects to run with no QSqlDatabase copy still referring to the connection.
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen())
                db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase add() const { return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_); }

private:
    static inline std::atomic<quint64> counter_{0};
    QString name_;
};

// A file of our own beside the target, removed unless it took the target's place.
class TempFile
{
public:
    // The -journal file that SQLite may leave beside the database is removed as well.
    ~TempFile()
    {
        if (!name_.isEmpty()) {
            QFile::remove(name_);
            QFile::remove(name_ + QLatin1String("-journal"));
        }
    }
    bool create(const QFileInfo& target, QString* error)
    {
        // NewOnly fails when the name already exists, so a clash retries with another random
        // 8-digit hex suffix, up to 100 times.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QString candidate =
                target.absolutePath() + QLatin1String("/.") + target.fileName() +
                QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                              QLatin1Char('0'));
            QFile f(candidate);
            if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                name_ = candidate;
                // The temporary file takes the target's permissions, so the file that replaces the
                // target keeps them.
                if (target.exists())
                    f.setPermissions(QFile::permissions(target.absoluteFilePath()));
                return true;
            }
            if (!QFileInfo::exists(candidate)) { // not a clash of names: no file can be made
                *error = f.errorString();
                return false;
            }
        }
        *error = QStringLiteral("no temporary file name is free");
        return false;
    }
    const QString& name() const { return name_; }
    // Called once the file has been renamed over the target, so that the destructor deletes
    // nothing.
    void release() { name_.clear(); }

private:
    QString name_;
};

// field, row and count keep their defaults here; callers fill them in for the problems whose
// message uses them.
Error failure(const QString& fileName, Problem p, const QString& detail = {})
{
    Error e;
    e.problem = p;
    e.fileName = fileName;
    e.detail = detail;
    return e;
}

QVariant bindable(const QVariant& v)
{
    // Booleans as 0 and 1, the way SQLite keeps them.
    if (v.typeId() == QMetaType::Bool)
        return QVariant(v.toBool() ? 1 : 0);
    return v;
}

// Returns false both for a file that is not SQLite and for one that cannot be opened. Only the
// second case sets ioError, which is how open tells the two apart.
bool isSqlite(const QString& fileName, QString* ioError)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        *ioError = f.errorString();
        return false;
    }
    // The 16-byte header that every SQLite 3 database starts with, trailing NUL included. A
    // shorter file reads fewer bytes and fails the comparison.
    static const QByteArray magic("SQLite format 3\0", 16);
    return f.read(magic.size()) == magic;
}

// The whole table as it is in the file; an empty error when it was read.
Error readSqlite(const QString& fileName, RawTable* table)
{
    // Declared first so it is destroyed last, after db and q, which must be gone before the
    // connection is removed.
    Connection connection;
    QSqlDatabase db = connection.add();
    db.setDatabaseName(fileName);
    // Opening read-only means opening never creates or alters the file.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return failure(fileName, Problem::Unreadable, db.lastError().text());

    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return failure(fileName, Problem::Unreadable, q.lastError().text());
    QStringList tables;
    while (q.next())
        tables << q.value(0).toString();
    // The last case-insensitive match wins. With no match, a lone table is taken whatever its
    // name; several tables with no match are refused.
    QString name;
    for (const QString& t : tables)
        if (t.compare(QLatin1String(TableName), Qt::CaseInsensitive) == 0)
            name = t;
    // A file made by another tool may have named its one table otherwise.
    if (name.isEmpty() && tables.size() == 1)
        name = tables.first();
    if (name.isEmpty())
        return failure(fileName, Problem::NotATable);

    // The physical order is the rows' order of insertion.
    const QString select = QStringLiteral("SELECT * FROM %1").arg(quoted(name));
    // ORDER BY rowid fails on a table that has no rowid, and the plain SELECT is then tried
    // instead.
    if (!q.exec(select + QLatin1String(" ORDER BY rowid")) && !q.exec(select))
        return failure(fileName, Problem::Unreadable, q.lastError().text());
    const QSqlRecord record = q.record();
    RawTable t;
    for (int i = 0; i < record.count(); ++i)
        t.fieldNames << record.fieldName(i);
    while (q.next()) {
        // Reading stops at MaxRows, so a huge table cannot exhaust memory; such a table is refused
        // as not a program file.
        if (int(t.rows.size()) >= MaxRows)
            return failure(fileName, Problem::NotATable);
        std::vector<QVariant> values(std::size_t(record.count()));
        for (int i = 0; i < record.count(); ++i)
            values[std::size_t(i)] = q.value(i);
        t.rows.push_back(std::move(values));
    }
    // An error during next() ends the loop like the last row would, so it is caught here rather
    // than by exec.
    if (q.lastError().isValid())
        return failure(fileName, Problem::Unreadable, q.lastError().text());
    *table = std::move(t);
    // A default Error has Problem::None, which is what open tests for.
    return {};
}

// "%1" … "%9" replaced in one pass, so a file name holding "%2" stays as it is and a
// translation may leave a placeholder out.
QString fill(const QString& text, const QStringList& args)
{
    QString out;
    out.reserve(text.size() + 64);
    // Inserted text is never scanned again, and only one digit is read. With args {"a%2", "x"},
    // "%1 at %2" gives "a%2 at x"; "%12" gives the first argument followed by "2"; "%5" with two
    // args stays literal.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const int n = text.at(i + 1).digitValue();
            if (n >= 1 && n <= args.size()) {
                out += args.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// Used when the current language has no text under the problem's key.
QString englishText(Problem p)
{
    switch (p) {
    case Problem::NotATable:
        return QStringLiteral("\"%1\" is not a program file.");
    case Problem::MissingField:
        return QStringLiteral("\"%1\" is not a program file: it has no field %2.");
    case Problem::BadValue:
        return QStringLiteral(
            "\"%1\" cannot be opened: the field %2 of row %3 holds a value that cannot be read.");
    case Problem::TooFewRows:
        return QStringLiteral("\"%1\" cannot be opened: its first row announces %2 entries, but "
                              "the file holds only %3 rows.");
    case Problem::ContentTooLong:
        return QStringLiteral(
            "\"%1\" cannot be opened: the content in row %2 is longer than 1400 characters.");
    case Problem::Damaged:
        return QStringLiteral("\"%1\" is damaged and cannot be opened.");
    case Problem::Unreadable:
        return QStringLiteral("\"%1\" cannot be read: %2");
    case Problem::ValueTooLong:
        return QStringLiteral("The program cannot be saved as \"%1\": %2 of entry %3 is longer "
                              "than %4 characters.");
    case Problem::WriteFailed:
        return QStringLiteral("The program could not be saved as \"%1\": %2. An earlier file of "
                              "that name is unchanged.");
    case Problem::None:
        break;
    }
    return {};
}
} // namespace

// These keys also appear in MessageTexts::keys, so a language file can supply a text for each of
// them.
QString Error::messageKey(Problem p)
{
    switch (p) {
    case Problem::NotATable:
        return QStringLiteral("ProgramFileNotTable");
    case Problem::MissingField:
        return QStringLiteral("ProgramFileMissingField");
    case Problem::BadValue:
        return QStringLiteral("ProgramFileBadValue");
    case Problem::TooFewRows:
        return QStringLiteral("ProgramFileTooFewRows");
    case Problem::ContentTooLong:
        return QStringLiteral("ProgramFileContentTooLong");
    case Problem::Damaged:
        return QStringLiteral("ProgramFileDamaged");
    case Problem::Unreadable:
        return QStringLiteral("ProgramFileUnreadable");
    case Problem::ValueTooLong:
        return QStringLiteral("ProgramFileValueTooLong");
    case Problem::WriteFailed:
        return QStringLiteral("ProgramFileSaveError");
    case Problem::None:
        break;
    }
    return {};
}

QString Error::message() const
{
    if (problem == Problem::None)
        return {};
    QString text = MessageTexts::text(messageKey(problem));
    if (text.isEmpty())
        text = englishText(problem);
    // Separators become the platform's own, so the path shows backslashes on Windows.
    const QString file = QDir::toNativeSeparators(fileName);
    switch (problem) {
    case Problem::MissingField:
        return fill(text, {file, field});
    case Problem::BadValue:
        return fill(text, {file, field, QString::number(row)});
    case Problem::TooFewRows:
        // count fills %2 (the entries the first row announces) and row fills %3 (the rows found),
        // in the order the English text uses them.
        return fill(text, {file, QString::number(count), QString::number(row)});
    case Problem::ContentTooLong:
        return fill(text, {file, QString::number(row)});
    case Problem::Unreadable:
    case Problem::WriteFailed:
        return fill(text, {file, detail});
    case Problem::ValueTooLong:
        return fill(text, {file, field, QString::number(row), QString::number(count)});
    default:
        return fill(text, {file});
    }
}

SaveResult save(const QString& fileName, const std::vector<const TCrossProgramData*>& entries,
                const Settings& settings)
{
    SaveResult result;
    // Rows are built before anything touches the disk.
    const std::vector<Row> rows = toRows(entries, settings);
    const QFileInfo target(fileName);
    if (target.isDir()) {
        result.error = failure(fileName, Problem::WriteFailed, QStringLiteral("it is a folder"));
        return result;
    }

    TempFile temp;
    QString why;
    if (!temp.create(target, &why)) {
        result.error = failure(fileName, Problem::WriteFailed, why);
        return result;
    }
    {
        // The connection lives in this block, so the database is closed and unregistered before
        // the rename below.
        Connection connection;
        QSqlDatabase db = connection.add();
        db.setDatabaseName(temp.name());
        // The engine's own text is preferred over Qt's combined one when it is present.
        auto engineFailure = [&](const QSqlError& e) {
            return failure(fileName, Problem::WriteFailed,
                           e.databaseText().isEmpty() ? e.text() : e.databaseText());
        };
        if (!db.open()) {
            result.error = engineFailure(db.lastError());
            return result;
        }
        QSqlQuery q(db);
        // The temporary file is thrown away on any failure: its journal can stay in memory.
        // The commit still reaches the disk before the file takes the target's place.
        q.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        q.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        if (g_pageLimit > 0)
            q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(g_pageLimit));
        // All rows go into one transaction, so the commit writes either every row or none.
        if (!db.transaction()) {
            result.error = engineFailure(db.lastError());
            return result;
        }
        if (!q.exec(createStatement())) {
            result.error = engineFailure(q.lastError());
            return result;
        }
        QStringList marks;
        for (int i = 0; i < FieldCount; ++i)
            marks << QStringLiteral("?");
        if (!q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                           .arg(quoted(QLatin1String(TableName)), marks.join(QLatin1Char(','))))) {
            result.error = engineFailure(q.lastError());
            return result;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Row r holds entry n − r (1-based), the list being stored last entry first.
            const int entry = int(rows.size() - r);
            // Each row's sizes are checked before it is bound. The first over-long value aborts
            // the save, and TempFile's destructor then deletes the partial file.
            if (const std::optional<TooLong> tooLong = checkSizes(rows[r], entry)) {
                result.error = failure(fileName, Problem::ValueTooLong);
                result.error.field = tooLong->field;
                result.error.row = tooLong->entry;
                result.error.count = tooLong->size;
                return result;
            }
            for (int i = 0; i < FieldCount; ++i)
                q.bindValue(i, bindable(rows[r][std::size_t(i)]));
            if (!q.exec()) {
                result.error = engineFailure(q.lastError());
                return result;
            }
        }
        // The prepared statement is released before the commit.
        q.finish();
        if (!db.commit()) {
            result.error = engineFailure(db.lastError());
            return result;
        }
    }
    // Every row is in and on disk: the new file takes the old one's place in one step.
    std::error_code ec;
    // The paths pass through UTF-16, so names outside the local code page survive the conversion;
    // std::filesystem::rename replaces an existing file at the target.
    std::filesystem::rename(std::filesystem::path(temp.name().toStdU16String()),
                            std::filesystem::path(fileName.toStdU16String()), ec);
    if (ec) {
        result.error =
            failure(fileName, Problem::WriteFailed, QString::fromStdString(ec.message()));
        return result;
    }
    temp.release();
    return result;
}

OpenResult open(const QString& fileName)
{
    OpenResult result;
    QString ioError;
    RawTable table;
    // A SQLite file is read through Qt's SQL module; any other file that can be opened goes to the
    // legacy reader.
    if (isSqlite(fileName, &ioError)) {
        const Error e = readSqlite(fileName, &table);
        if (e.problem != Problem::None) {
            result.error = e;
            return result;
        }
    } else if (!ioError.isEmpty()) {
        result.error = failure(fileName, Problem::Unreadable, ioError);
        return result;
    } else {
        LegacyTable::ReadResult legacy = LegacyTable::read(fileName);
        switch (legacy.outcome) {
        case LegacyTable::Outcome::Read:
            table = std::move(legacy.table);
            // legacy tells the caller that the contents came from the older table format.
            result.legacy = true;
            break;
        case LegacyTable::Outcome::NotTable:
            result.error = failure(fileName, Problem::NotATable, legacy.detail);
            return result;
        case LegacyTable::Outcome::Damaged:
            result.error = failure(fileName, Problem::Damaged, legacy.detail);
            return result;
        case LegacyTable::Outcome::Unreadable:
            result.error = failure(fileName, Problem::Unreadable, legacy.detail);
            return result;
        }
    }

    // Both readers produce the same RawTable, so validation and conversion are shared.
    Converted converted = convert(table);
    switch (converted.refusal) {
    case Refusal::None:
        result.contents = std::move(converted.contents);
        return result;
    case Refusal::NotATable:
        result.error = failure(fileName, Problem::NotATable);
        break;
    case Refusal::MissingField:
        result.error = failure(fileName, Problem::MissingField);
        break;
    case Refusal::BadValue:
        result.error = failure(fileName, Problem::BadValue);
        break;
    case Refusal::TooFewRows:
        result.error = failure(fileName, Problem::TooFewRows);
        break;
    case Refusal::ContentTooLong:
        result.error = failure(fileName, Problem::ContentTooLong);
        break;
    }
    // The refusal's details are copied for every refusal; Error::message uses only those that its
    // problem's text needs.
    result.error.field = converted.field;
    result.error.row = converted.row;
    result.error.count = converted.count;
    return result;
}

// Returns the previous limit, so a test can restore it afterwards.
int setPageLimitForTesting(int pages)
{
    return std::exchange(g_pageLimit, pages);
}

} // namespace ProgramFile
