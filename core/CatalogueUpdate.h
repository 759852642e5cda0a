#pragma once
// Replacing one line of an animation catalogue, as an upgrade package asks: only with a line
// the catalogue reader accepts, only in a catalogue that has that line, and without touching
// a byte of the other lines. The file keeps its encoding, its line breaks and its final line
// break, and is replaced whole through QSaveFile.
#include <QByteArray>
#include <QString>
#include <optional>

namespace CatalogueUpdate {

// Why a text cannot be a catalogue line; empty when it can. A line needs six comma-separated
// fields, decimal integers in fields 5 and 6, in fields 2 and 4 when it is listed (field 5 is
// 1), and in field 2 when it takes part in random play (field 6 is 1); it holds no line break,
// other control character or byte-order mark.
QString lineProblem(const QString& line);

enum class Encoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };
// The encoding the catalogue reader finds in these bytes.
Encoding detectEncoding(const QByteArray& bytes);

// Lines as the reader counts them (a final line break ends the last line).
int lineCount(const QByteArray& bytes);

enum class Status {
    Replaced,
    Unchanged,    // the line already reads so; nothing written
    BadLine,      // the new text is not a catalogue line
    BadLineNo,    // below 1
    TooShort,     // the catalogue has fewer lines; nothing written
    NotEncodable, // the new text cannot be written in the catalogue's encoding
    ReadError,    // the catalogue cannot be read
    WriteError,   // the catalogue could not be replaced; it stays as it was
};

struct Result
{
    Status status = Status::Unchanged;
    QString detail; // why, for the user, when the line was not replaced
};

// The bytes with line lineNo (from 1) replaced, or nothing (with the status) when it cannot be.
std::optional<QByteArray> replaceLine(const QByteArray& bytes, int lineNo, const QString& text,
                                      Status* status = nullptr);

// The same on a file. With a target, the file is read and the result written there (its folder
// made when missing), only when a line changes.
Result replaceLineInFile(const QString& fileName, int lineNo, const QString& text,
                         const QString& target = {});

} // namespace CatalogueUpdate
