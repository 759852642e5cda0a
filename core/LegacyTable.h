#pragma once
// Legacy program files (Paradox tables) are read by a helper program of ours,
// orvane-legacy-table beside the executable, in a child process under a time limit: the table
// library it uses may hang or crash on a damaged file, and that must not take the program
// with it. The header is checked here first, so a plainly damaged file never reaches it.
#include "core/ParadoxHeader.h"
#include "core/ProgramTable.h"
#include <QByteArray>
#include <QString>

namespace LegacyTable {

inline constexpr int DefaultTimeLimitMs = 3000;
// The largest output a table within the header limits can give.
inline constexpr qsizetype MaxOutput = 64 * 1024 * 1024;

// Exit codes of the helper.
enum HelperExit : int {
    ExitRead = 0,
    ExitUsage = 1,
    ExitNotTable = 2,
    ExitDamaged = 3,
    ExitUnreadable = 4,
};

// The helper's output as a table; false, with the reason, for anything off the format.
bool parse(const QByteArray& output, ProgramTable::RawTable* table, QString* error);

// The header check on a file on disk. `ioError` is set (and NotTable returned) when the file
// cannot be read at all.
ParadoxHeader::Result checkFile(const QString& fileName, QString* ioError);

enum class Outcome { Read, NotTable, Damaged, Unreadable };
struct ReadResult
{
    Outcome outcome = Outcome::Damaged;
    ProgramTable::RawTable table;
    QString detail; // why, for the technically minded
};

// Checks the header, runs the helper on the file and parses what it prints.
ReadResult read(const QString& fileName);

// The helper program; empty restores the one beside the executable. Returns the one set before.
QString helperProgram();
QString setHelperProgram(const QString& program);
// The time the helper gets per file; 0 or less restores the default. Returns the one before.
int timeLimitMs();
int setTimeLimitMs(int ms);

} // namespace LegacyTable
