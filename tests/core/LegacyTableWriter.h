#pragma once
// Writes real legacy program files with pxlib, the way the original engine laid them out: a
// Paradox table with Alpha fields for strings, Long for integers, Logical for Booleans.
#include "core/ProgramTable.h"
#include <QString>
#include <vector>

namespace LegacyTableWriter {

struct Column
{
    QString name;
    ProgramTable::FieldType type;
    int size; // strings
};

// The 36 fields of a program table.
std::vector<Column> programColumns();

// Rows in physical order; each value a QString, int or bool (a null QVariant for no value).
bool write(const QString& fileName, const std::vector<Column>& columns,
           const std::vector<std::vector<QVariant>>& rows, QString* error = nullptr);

// A program list saved the way the original program did: last entry first.
bool writeProgram(const QString& fileName, const std::vector<const TCrossProgramData*>& entries,
                  const ProgramTable::Settings& settings, QString* error = nullptr);

} // namespace LegacyTableWriter
