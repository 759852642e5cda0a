#pragma once
// What the editor frames decide without a screen: which editor an entry's kind has, the entry a
// function button starts, the values the preview shows for an entry, the clip an animation
// entry plays, and the colour tab rule.
#include "core/ProgramData.h"
#include "core/ProgramList.h"
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The function button whose editor edits a kind: 1 ANIMATION, 2 TIME, 3 DATA, 4 TEMP.,
// 5 TEXT1; 0 for a kind without an editor.
int functionButtonOf(TProgram kind);

// The entry the TIME, DATA, TEMP. or TEXT1 button starts: green on green, mini cross shown, not
// reversed, ticked, speed and display time at level 3. The text entry takes the list's name for
// a new text.
TDataClass newFunctionEntry(TProgram kind, const ProgramList& list);

// An entry as the simulated cross shows it: speed and delay converted from the entry's levels
// (a level outside 1-5 counts as the nearest one).
struct CrossPreview
{
    TProgram ProgramStyle = TNone;
    std::uint8_t ProgramSpeed = 0;
    std::uint8_t ProgramDelay = 0;
    bool MiniCrossVisible = true;
    TColor MiniCrossColor = clLime;
    TColor TextColor = clLime;
    std::optional<QString> ProgramContent; // only the text frame shows its content
    TProgramFontSizeAAA ProgramFontSize = mbsmall;
    std::int32_t ProramShowStyle = -1;
    bool ProgramReversed = false;

    bool operator==(const CrossPreview&) const = default;
};
CrossPreview crossPreviewOf(const TCrossProgramData& entry, bool withContent);

// The clip of an animation entry: green clips for ProgramReversed, white ones otherwise, at the
// speed of the entry's level. std::nullopt when ProgramName is no position of the numbers.
struct ClipPreview
{
    QString path; // as callers build it, ending in ".swf"
    int speed = 0;
    bool operator==(const ClipPreview&) const = default;
};
std::optional<ClipPreview> clipPreviewOf(const TCrossProgramData& entry,
                                         const std::vector<std::uint8_t>& numbers);

// The two colour rows: which radio button of each is checked.
struct ColourTabs
{
    bool greenMini = false, whiteMini = false, greenText = false, whiteText = false;
    bool operator==(const ColourTabs&) const = default;
};
// The radio buttons an entry's colours check; a colour that is neither green nor white leaves
// its row as it was.
ColourTabs colourTabsOf(const TCrossProgramData& entry, ColourTabs shown);
// The colours the checked radio buttons give; a row with nothing checked keeps its colour.
void takeColourTabs(TCrossProgramData& entry, ColourTabs checked);
// The tool buttons of the two rows check a radio button by their tag: 0 green mini cross,
// 1 white mini cross, 2 green text, 3 white text.
ColourTabs checkByTag(ColourTabs shown, int tag);
