#pragma once
// One program entry, in its two forms: TDataClass travels between the main window and the
// editor frames (always copied), TCrossProgramData is the record a list item owns.
#include "core/CrossTypes.h"
#include <QString>

struct TCrossProgramData
{
    TColor MiniCrossColor = clLime;
    bool MiniCrossVisible = true;
    TColor TextColor = clLime;
    TProgram ProgramStyle = TNone;
    QString ProgramName = QStringLiteral("None");
    TProgramFontSizeAAA ProgramFontSize = mbsmall;
    bool ProgramReversed = false;
    std::int32_t ProramShowStyle = -1;
    std::uint8_t ProgramSpeed = 0;
    std::uint8_t ProgramDelay = 0;
    QString ProgramContent;
    bool ProgramChecked = true;

    bool operator==(const TCrossProgramData&) const = default;
};

using PCrossProgramData = TCrossProgramData*;

// The entry as an object: the record's fields, copied in and out whole, so a field added to
// the record can never be lost on the way between the list and an editor.
class TDataClass : public TCrossProgramData
{
public:
    TDataClass() = default;
    explicit TDataClass(const TCrossProgramData& r) : TCrossProgramData(r) {}

    void assign(const TCrossProgramData& r) { static_cast<TCrossProgramData&>(*this) = r; }
    const TCrossProgramData& toRecord() const { return *this; }
};
