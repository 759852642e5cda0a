#pragma once
// The animation catalogue of a language: "language/<L>/Animation.txt", one animation a line,
// comma-separated fields (name, number, -, parameter, listed, random). One reader for the main
// window, the animation frame and the animation window, so that a position means the same
// animation everywhere.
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

// A listed line: it has a position (1, 2, … in file order, unlisted lines skipped).
struct Animation
{
    QString name;            // field 1, shown in the lists
    std::uint8_t number = 0; // field 2: names the clips, sent to the device
    std::uint8_t param = 0;  // field 4: sent with white-clip entries
    bool random = false;     // field 6 is 1: the "Classic" list
    int line = 0;            // line number in the file, from 1
};

struct Catalogue
{
    QString file;                        // where it was read from; empty for lines given
    QStringList lines;                   // every line as read
    std::vector<Animation> listed;       // position k is listed[k - 1]
    std::vector<std::uint8_t> randomIds; // field 2 of every line whose field 6 is 1
    QString error;                       // the unreadable file or the first bad line
    int errorLine = 0;                   // that line's number; 0 when the file was unreadable

    int count() const { return int(listed.size()); }
    QStringList names() const;
    std::vector<std::uint8_t> numbers() const;
    std::vector<std::uint8_t> params() const;
    // The listed animation an entry's ProgramName names, or nullptr when it names none.
    const Animation* at(const QString& programName) const;
};

// Reads the lines. A short or non-numeric line stops the reading there: everything before it
// is kept (positions stay right), nothing after it is guessed at.
Catalogue parse(const QStringList& lines);
// Reads the catalogue file of a language.
Catalogue load(const QString& language);

// Reads the catalogue of a language into the animation tables (AnimationNumbers,
// AnimationParams, RandomAnimationIDs), as the program does when it starts; an unreadable
// catalogue leaves them empty, a bad line keeps what came before it. Returns what was read,
// for its lines and its problem.
Catalogue loadTables(const QString& language);

// Shows the catalogue's problem, if any, through the prompter: once per file and problem for
// the whole run, however many windows read the same catalogue.
void reportOnce(const Catalogue& catalogue);

// The position an entry's ProgramName names (1 … count), or std::nullopt: not a plain decimal
// number, or no listed line there.
std::optional<int> positionOf(const QString& programName, int count);

// "videos/Animation/Green/<n>.swf" (or White) in the folder that holds the clip: green clips for
// entries with ProgramReversed. The clip player shows the .gif file of that name.
QString clipPath(std::uint8_t number, bool green);

// The three tables of the main window.
struct Tables
{
    std::vector<std::uint8_t> numbers;   // per position: field 2 of the listed lines
    std::vector<std::uint8_t> params;    // per position: field 4 of the listed lines
    std::vector<std::uint8_t> randomIds; // field 2 of every line whose field 6 is 1
    QString error;                       // the first bad line, empty when all went well
};
Tables buildTables(const QStringList& lines);

// Names (field 1) of the listed lines, in file order: what the editors show.
QStringList listedNames(const QStringList& lines);

} // namespace AnimationCatalogue
