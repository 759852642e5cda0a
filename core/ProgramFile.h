#pragma once
// Program files: a program list and the sign's settings in one table file (".db"). Saving
// always writes an SQLite table; opening reads SQLite tables and legacy Paradox tables alike.
// A save never leaves a half-written file, an open never a half-read program: both either
// succeed whole or return what went wrong, naming the file.
#include "core/ProgramTable.h"
#include <QString>
#include <vector>

namespace ProgramFile {

// The table's name inside an SQLite program file.
inline constexpr char TableName[] = "Program";

enum class Problem {
    None,
    NotATable,      // not a program table at all
    MissingField,   // field
    BadValue,       // field, row
    TooFewRows,     // count (entries the first row announces), row (rows held)
    ContentTooLong, // row
    Damaged,        // a legacy table that cannot be read safely
    Unreadable,     // detail: why
    ValueTooLong,   // field, row (entry), count (the field's size)
    WriteFailed,    // detail: why
};

struct Error
{
    Problem problem = Problem::None;
    QString fileName;
    QString field;
    int row = 0;
    int count = 0;
    QString detail;

    // The message for the user, from the current language's [Message] texts.
    QString message() const;
    // The [Message] key of the problem.
    static QString messageKey(Problem p);
};

struct SaveResult
{
    Error error;
    explicit operator bool() const { return error.problem == Problem::None; }
};

// Writes the entries (in list order) and the settings into a new SQLite table, first into a
// temporary file beside the target and in one transaction, then puts it in the target's place.
// On any failure the target stays as it was.
SaveResult save(const QString& fileName, const std::vector<const TCrossProgramData*>& entries,
                const ProgramTable::Settings& settings);

struct OpenResult
{
    Error error;
    ProgramTable::Contents contents;
    bool legacy = false; // read from a Paradox table
    explicit operator bool() const { return error.problem == Problem::None; }
};

// Reads the whole table and converts every row it loads; nothing is returned unless all went
// well.
OpenResult open(const QString& fileName);

// Testing: at most this many database pages per save (0: no limit), so that a test can make
// the engine run out of room half-way through, as on a full disk. Returns the limit before.
int setPageLimitForTesting(int pages);

} // namespace ProgramFile
