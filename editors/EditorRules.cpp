/*
 * Holds the editors' stateless rules linking entries to what the frames show. They cover the
 * function button and the starting entry of each kind, and the values a cross or clip preview
 * takes from an entry's stored levels. They also map between an entry's two colours and the four
 * colour choices. Each function works only on the values it is given.
 */
#include "editors/EditorRules.h"
#include "core/AnimationCatalogue.h"
#include "core/Levels.h"

int functionButtonOf(TProgram kind)
{
    // Kinds without an editor button map to 0; the others run from 1 (animation) to 5 (text).
    switch (kind) {
    case TAnimation:
        return 1;
    case TTime:
        return 2;
    case TDate:
        return 3;
    case TTem:
        return 4;
    case TText1:
        return 5;
    default:
        return 0;
    }
}

TDataClass newFunctionEntry(TProgram kind, const ProgramList& list)
{
    TDataClass d;
    d.ProgramStyle = kind;
    // These defaults are shared by every kind: level 3 for speed and display time, a visible lime
    // mini cross and lime text, not reversed, ticked.
    d.ProgramSpeed = 3;
    d.ProgramDelay = 3;
    d.MiniCrossVisible = true;
    d.MiniCrossColor = clLime;
    d.TextColor = clLime;
    d.ProgramReversed = false;
    d.ProgramChecked = true;
    const auto set = [&d](const QString& name, const QString& content, TProgramFontSizeAAA size,
                          int showStyle) {
        d.ProgramName = name;
        d.ProgramContent = content;
        d.ProgramFontSize = size;
        d.ProramShowStyle = showStyle;
    };
    // Animation and any other kind keep the default name, content, font size and show style. A
    // text entry takes the list's next free text name and empty content.
    switch (kind) {
    case TTime:
        set(QStringLiteral("Time"), QStringLiteral("Time"), mbmid, 1);
        break;
    case TDate:
        set(QStringLiteral("DATE"), QStringLiteral("DATE"), mbbig, 3);
        break;
    case TTem:
        set(QStringLiteral("Temperature"), QStringLiteral("Temperature"), mbmid, 1);
        break;
    case TText1:
        set(list.newTextName(), QString(), mbsmall, 3);
        break;
    default:
        break;
    }
    return d;
}

CrossPreview crossPreviewOf(const TCrossProgramData& e, bool withContent)
{
    CrossPreview p;
    p.ProgramStyle = e.ProgramStyle;
    // Stored values are levels: nearestLevel snaps an off-grid value first, then LevelToSpeed and
    // LevelToDelay give the byte sent to the cross.
    p.ProgramSpeed = std::uint8_t(LevelToSpeed(nearestLevel(e.ProgramSpeed)));
    p.ProgramDelay = std::uint8_t(LevelToDelay(nearestLevel(e.ProgramDelay)));
    p.MiniCrossVisible = e.MiniCrossVisible;
    p.MiniCrossColor = e.MiniCrossColor;
    p.TextColor = e.TextColor;
    if (withContent)
        p.ProgramContent = e.ProgramContent;
    p.ProgramFontSize = e.ProgramFontSize;
    p.ProramShowStyle = e.ProramShowStyle;
    p.ProgramReversed = e.ProgramReversed;
    return p;
}

std::optional<ClipPreview> clipPreviewOf(const TCrossProgramData& e,
                                         const std::vector<std::uint8_t>& numbers)
{
    // positionOf gives a 1-based position among the numbers, so position 1 plays numbers[0]. A
    // name that is no position gives no clip.
    const auto k = AnimationCatalogue::positionOf(e.ProgramName, int(numbers.size()));
    if (!k)
        return std::nullopt;
    return ClipPreview{
        AnimationCatalogue::clipPath(numbers[std::size_t(*k - 1)], e.ProgramReversed),
        LevelToSpeed(nearestLevel(e.ProgramSpeed))};
}

ColourTabs colourTabsOf(const TCrossProgramData& e, ColourTabs shown)
{
    // A row is overwritten only for exactly green or white; any other colour leaves that row as
    // shown.
    if (e.MiniCrossColor == EntryColorGreen || e.MiniCrossColor == EntryColorWhite) {
        shown.greenMini = e.MiniCrossColor == EntryColorGreen;
        shown.whiteMini = !shown.greenMini;
    }
    if (e.TextColor == EntryColorGreen || e.TextColor == EntryColorWhite) {
        shown.greenText = e.TextColor == EntryColorGreen;
        shown.whiteText = !shown.greenText;
    }
    return shown;
}

void takeColourTabs(TCrossProgramData& e, ColourTabs checked)
{
    // Green wins if both choices are set; with neither set, the colour stays.
    if (checked.greenMini)
        e.MiniCrossColor = EntryColorGreen;
    else if (checked.whiteMini)
        e.MiniCrossColor = EntryColorWhite;
    if (checked.greenText)
        e.TextColor = EntryColorGreen;
    else if (checked.whiteText)
        e.TextColor = EntryColorWhite;
}

ColourTabs checkByTag(ColourTabs s, int tag)
{
    switch (tag) {
    case 0:
        s.greenMini = true;
        s.whiteMini = false;
        break;
    case 1:
        s.greenMini = false;
        s.whiteMini = true;
        break;
    case 2:
        s.greenText = true;
        s.whiteText = false;
        break;
    case 3:
        s.greenText = false;
        s.whiteText = true;
        break;
    // Any other tag changes nothing.
    default:
        break;
    }
    return s;
}
