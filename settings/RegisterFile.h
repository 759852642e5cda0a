#pragma once
// The comma text the register grids are stored in: one line per row, each ended by CR LF,
// the cells in column order separated by commas. A cell holding a comma or a double quote is
// enclosed in double quotes (a quote inside doubled); a line break inside a cell is written
// as "|". Written as UTF-16 little-endian with a byte-order mark through QSaveFile; read as
// UTF-16 (either order, with its mark) or as 8-bit text (UTF-8, else Windows-1252).
//
// Files come from users' disks: a damaged, binary or huge file gives the rows that can be
// read, within the bounds below, and never fails.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace RegisterFile {

using Rows = QList<QStringList>;

// Bounds of what is read; anything beyond them is dropped. A register of real crosses is far
// below every one of them.
constexpr qsizetype MaxFileBytes = 4 * 1024 * 1024;
constexpr qsizetype MaxRows = 10000;
constexpr qsizetype MaxCells = 32;       // per row
constexpr qsizetype MaxCellLength = 256; // characters

// Rows of a text. Empty lines give no row; NUL characters and byte-order marks are dropped. A cell
// that starts with a quote runs to the closing quote (a missing one: to the end of the line) and
// anything after it up to the next comma is kept; any other cell is taken as it stands.
Rows parse(const QString& text);
// Rows of a file's bytes, after finding their encoding.
Rows decode(const QByteArray& bytes);
// The text of rows, and the bytes written to a file.
QString format(const Rows& rows);
QByteArray encode(const Rows& rows);

// Reads at most MaxFileBytes of a file; a missing or unreadable one gives no rows.
Rows load(const QString& fileName);
// Writes the whole file; on failure the old file stays as it was and error says why.
bool save(const QString& fileName, const Rows& rows, QString* error = nullptr);

} // namespace RegisterFile
