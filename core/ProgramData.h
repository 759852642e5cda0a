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

class TDataClass
{
public:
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

    TDataClass() = default;
    explicit TDataClass(const TCrossProgramData& r) { assign(r); }

    void assign(const TCrossProgramData& r)
    {
        MiniCrossColor = r.MiniCrossColor;
        MiniCrossVisible = r.MiniCrossVisible;
        TextColor = r.TextColor;
        ProgramStyle = r.ProgramStyle;
        ProgramName = r.ProgramName;
        ProgramFontSize = r.ProgramFontSize;
        ProgramReversed = r.ProgramReversed;
        ProramShowStyle = r.ProramShowStyle;
        ProgramSpeed = r.ProgramSpeed;
        ProgramDelay = r.ProgramDelay;
        ProgramContent = r.ProgramContent;
        ProgramChecked = r.ProgramChecked;
    }

    TCrossProgramData toRecord() const
    {
        TCrossProgramData r;
        r.MiniCrossColor = MiniCrossColor;
        r.MiniCrossVisible = MiniCrossVisible;
        r.TextColor = TextColor;
        r.ProgramStyle = ProgramStyle;
        r.ProgramName = ProgramName;
        r.ProgramFontSize = ProgramFontSize;
        r.ProgramReversed = ProgramReversed;
        r.ProramShowStyle = ProramShowStyle;
        r.ProgramSpeed = ProgramSpeed;
        r.ProgramDelay = ProgramDelay;
        r.ProgramContent = ProgramContent;
        r.ProgramChecked = ProgramChecked;
        return r;
    }
};
