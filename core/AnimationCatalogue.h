#pragma once
// The animation catalogue of a language: "language/<L>/Animation.txt", one animation a line,
// comma-separated fields (name, number, -, parameter, listed, random).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace AnimationCatalogue {

// Path of the catalogue of a language, resolved without regard to case.
QString catalogueFile(const QString& language);

// The lines of a catalogue; std::nullopt (and error set) when the file cannot be read.
std::optional<QStringList> readLines(const QString& fileName, QString* error = nullptr);

// Strict decimal conversion of a field, stored as its low 8 bits.
std::optional<std::uint8_t> byteField(const QString& field);

struct Tables
{
    std::vector<std::uint8_t> numbers;   // per position: field 2 of the listed lines
    std::vector<std::uint8_t> params;    // per position: field 4 of the listed lines
    std::vector<std::uint8_t> randomIds; // field 2 of every line whose field 6 is 1
    QString error;                       // the first bad line, empty when all went well
};

// Builds the three tables. Numbers and parameters are sized to the listed lines counted;
// a short or non-numeric line stops the building there and is reported once, the tables
// keeping what was built before it.
Tables buildTables(const QStringList& lines);

// Names (field 1) of the listed lines, in file order: what the editors show.
QStringList listedNames(const QStringList& lines);

} // namespace AnimationCatalogue
