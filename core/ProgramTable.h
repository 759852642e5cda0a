#pragma once
// The program table: one row per entry, stored last entry first, every row carrying a copy of
// the sign's brightness and working-hour settings. The 36 fields below (names, order, types,
// sizes, required flags) are the file format, whatever engine holds the table; this header
// turns entries into rows and rows back into entries, without touching a file.
#include "core/ProgramData.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

class TIniCrossConfigOptions;

namespace ProgramTable {

enum class FieldType { String, Integer, Boolean };

struct Field
{
    const char* name;
    FieldType type;
    int size; // characters, strings only
    bool required;
};

inline constexpr int FieldCount = 36;
const std::array<Field, FieldCount>& fields();
// Position of a field in the layout, compared without regard to case; -1 when unknown.
int fieldIndex(const QString& name);

// Where the fields sit in the layout (0-based).
enum FieldPos : int {
    F_index = 0,
    F_MiniCrossColor,
    F_MiniCrossVisible,
    F_TextColor,
    F_ProgramStyle,
    F_ProgramName,
    F_ProgramCrossFontName,
    F_ProgramCrossFontsize,
    F_ProgramCrossFontbold,
    F_ProgramCrossFontitalic,
    F_ProgramCrossFontunderline,
    F_ProgramFontSize,
    F_ProgramReversed,
    F_ProramShowStyle,
    F_ProgramSpeed,
    F_ProgramDelay,
    F_ProgramContent1, // … F_ProgramContent1 + 6
    F_ProgramChecked = F_ProgramContent1 + 7,
    F_Nor_BrightnessValue,
    F_Nor_WorkingHour_SunValue, // … Saturday at + 6
    F_NonStopCheckedValue = F_Nor_WorkingHour_SunValue + 7,
    F_PowerCheckedValue,
    F_PowerOnTimeValue,
    F_PowerOFFTimeValue,
};
static_assert(F_PowerOFFTimeValue == FieldCount - 1);

inline constexpr int PieceCount = 7;
inline constexpr int PieceLength = 200;
inline constexpr int MaxContentLength = PieceCount * PieceLength;

// "clLime", "clWhite", "clBlack" and the other standard colour names; any other colour as "$"
// and its 0x00BBGGRR value in eight lower-case hex digits.
QString colorToText(TColor color);
// A standard name (any case), a decimal number or "$" and up to eight hex digits.
std::optional<TColor> colorFromText(const QString& text);

using Pieces = std::array<QString, PieceCount>;
// Seven consecutive pieces of at most 200 characters (a piece never ends between the two halves
// of a surrogate pair); none when the content does not fit.
std::optional<Pieces> splitContent(const QString& content);

// The settings every row carries (configuration values of the same names).
struct Settings
{
    std::int32_t Nor_BrightnessValue = 3;
    std::array<QString, 7> Nor_WorkingHourDayValues; // Sunday first
    QString Nor_WorkingHourNonStopCheckedValue;
    bool Nor_WorkingHourPowerCheckedValue = true;
    QString Nor_WorkingHourPowerOnTimeValue;
    QString Nor_WorkingHourPowerOFFTimeValue;

    static Settings from(const TIniCrossConfigOptions& options);
    // In memory only: the file gets them at the next settings save.
    void applyTo(TIniCrossConfigOptions& options) const;
    bool operator==(const Settings&) const = default;
};

// One row: the 36 values in field order (strings, integers, Booleans).
using Row = std::array<QVariant, FieldCount>;
// The rows of a list, last entry first, each with its position in the list as index.
std::vector<Row> toRows(const std::vector<const TCrossProgramData*>& entries,
                        const Settings& settings);

// A string value longer than its field, found before anything is written.
struct TooLong
{
    QString field;
    int entry = 0; // 1-based position in the list
    int size = 0;
};
std::optional<TooLong> checkSizes(const Row& row, int entry);

// A table as read, before conversion: field names and the values of every row in physical
// order (a null QVariant for an empty value).
struct RawTable
{
    QStringList fieldNames;
    std::vector<std::vector<QVariant>> rows;
};

enum class Refusal {
    None,
    NotATable,      // not a program table at all
    MissingField,   // field
    BadValue,       // field, row (1-based, physical)
    TooFewRows,     // count (entries announced), row (rows held)
    ContentTooLong, // row
};

struct Contents
{
    std::vector<TCrossProgramData> entries; // in list order
    std::optional<Settings> settings;       // none for an empty table
};

struct Converted
{
    Refusal refusal = Refusal::None;
    QString field;
    int row = 0;
    int count = 0;
    Contents contents;
    explicit operator bool() const { return refusal == Refusal::None; }
};

// The entries of a table, all or none. The first row's index m says how many rows to read:
// the last m + 1 rows, from the last one up, each row's settings replacing the previous ones'.
// An empty table gives an empty list and no settings.
Converted convert(const RawTable& table);

} // namespace ProgramTable
