/*
 * Checks the editors' shared rules without any widgets. It covers how an entry's speed and delay
 * levels become the values sent to the cross preview, and which clip file and speed an animation
 * entry plays. It also covers how colour tabs are read from an entry and written back, which
 * function button belongs to each kind, and what entry a function button starts. Each test builds
 * entry structs directly and compares what one rule function returns against a table of expected
 * values.
 */
#include "editors/EditorRules.h"
#include "support/TestAppDir.h"
#include <gtest/gtest.h>
#include <utility>

TEST(EditorRules, ThePreviewGetsConvertedLevelsNearestForOthers)
{
    // Each row maps a stored speed and delay to the preview's values. Speed 1, 2, 3 and 5 become
    // 7, 5, 3 and 1. Delay 1, 3, 4 and 5 become 1, 5, 7 and 9.
    const struct
    {
        int speed, delay;
        int previewSpeed, previewDelay;
    } cases[] = {{3, 3, 3, 5},
                 {5, 5, 1, 9},
                 {1, 1, 7, 1},
                 {2, 4, 5, 7},
                 // from files made elsewhere: the nearest level
                 {0, 0, 7, 1},
                 {9, 200, 1, 9}};
    for (const auto& c : cases) {
        TCrossProgramData e;
        e.ProgramSpeed = std::uint8_t(c.speed);
        e.ProgramDelay = std::uint8_t(c.delay);
        // With false as the second argument, the preview carries no content. The text entry below
        // shows this.
        const CrossPreview p = crossPreviewOf(e, false);
        EXPECT_EQ(p.ProgramSpeed, c.previewSpeed) << c.speed;
        EXPECT_EQ(p.ProgramDelay, c.previewDelay) << c.delay;
    }
    // For a text entry, the content reaches the preview only when the second argument is true.
    // Style, show style and font size are copied either way.
    TCrossProgramData text;
    text.ProgramStyle = TText1;
    text.ProgramContent = "OPEN";
    text.ProramShowStyle = 4;
    text.ProgramFontSize = mbbig;
    EXPECT_FALSE(crossPreviewOf(text, false).ProgramContent.has_value());
    const CrossPreview p = crossPreviewOf(text, true);
    EXPECT_EQ(p.ProgramContent, QString("OPEN"));
    EXPECT_EQ(p.ProgramStyle, TText1);
    EXPECT_EQ(p.ProramShowStyle, 4);
    EXPECT_EQ(p.ProgramFontSize, mbbig);
}

TEST(EditorRules, TheClipOfAnAnimationEntry)
{
    TestAppDir app(false);
    // The entry's name is a one-based position in this table, so name "2" picks 14.
    const std::vector<std::uint8_t> numbers = {12, 14};
    TCrossProgramData e;
    e.ProgramStyle = TAnimation;
    e.ProgramName = "2";
    e.ProgramSpeed = 3;
    e.ProgramReversed = true;
    // A reversed entry plays from the Green folder and keeps speed level 3 as clip speed 3.
    EXPECT_EQ(clipPreviewOf(e, numbers),
              (ClipPreview{app.path("videos/Animation/Green/14.swf"), 3}));
    e.ProgramReversed = false;
    e.ProgramSpeed = 0;
    // Not reversed means the White folder. Speed 0 is out of range and converts like level 1, to
    // clip speed 7, as in the preview table.
    EXPECT_EQ(clipPreviewOf(e, numbers),
              (ClipPreview{app.path("videos/Animation/White/14.swf"), 7}));
    // "3" lies past the two numbers, "0" lies before the first, and names that are not numbers
    // find nothing. Each of these gives an empty result.
    for (const char* gone : {"3", "0", "Heart", ""}) {
        e.ProgramName = gone;
        EXPECT_FALSE(clipPreviewOf(e, numbers)) << gone;
    }
}

// The four tabs are the mini-cross row, then the text row, each ordered green then white. A white
// mini cross therefore gives {false, true} in the first two places.
TEST(EditorRules, ColourTabs)
{
    TCrossProgramData e;
    e.MiniCrossColor = clWhite;
    e.TextColor = 0x123456; // neither green nor white: its row stays as it was
    const ColourTabs shown{true, false, false, true};
    EXPECT_EQ(colourTabsOf(e, shown), (ColourTabs{false, true, false, true}));
    // A lime text colour checks the green tab of the second row.
    e.TextColor = clLime;
    EXPECT_EQ(colourTabsOf(e, shown), (ColourTabs{false, true, true, false}));

    // Any colour control then takes both rows as shown.
    TCrossProgramData odd;
    odd.MiniCrossColor = 0x123456;
    odd.TextColor = 0x654321;
    // After tag 1, both colours read back as white.
    takeColourTabs(odd, checkByTag(ColourTabs{true, false, false, true}, 1));
    EXPECT_EQ(odd.MiniCrossColor, clWhite);
    EXPECT_EQ(odd.TextColor, clWhite);
    // After tag 2, the mini cross stays white and the text turns lime.
    takeColourTabs(odd, checkByTag(ColourTabs{false, true, false, true}, 2));
    EXPECT_EQ(odd.MiniCrossColor, clWhite);
    EXPECT_EQ(odd.TextColor, clLime);
    // Nothing checked in a row keeps that colour.
    TCrossProgramData keep;
    keep.MiniCrossColor = 0x123456;
    // With no tab checked in either row, takeColourTabs writes neither colour.
    takeColourTabs(keep, ColourTabs{});
    EXPECT_EQ(keep.MiniCrossColor, 0x123456u);
}

TEST(EditorRules, EachKindHasItsFunctionButton)
{
    // Only the five kinds listed first have a button, numbered 1 to 5. TText2, TNone and an
    // out-of-range value such as 42 all give 0.
    const std::pair<TProgram, int> cases[] = {{TAnimation, 1}, {TTime, 2},       {TDate, 3},
                                              {TTem, 4},       {TText1, 5},      {TText2, 0},
                                              {TNone, 0},      {TProgram(42), 0}};
    for (const auto& [kind, button] : cases)
        EXPECT_EQ(functionButtonOf(kind), button) << int(kind);
}

TEST(EditorRules, AFunctionButtonStartsItsKindsEntry)
{
    // The list matters only to the text kind: its name counts the entries already listed, giving
    // "Text.0" for an empty list and "Text.6" for six.
    ProgramList empty, six;
    for (int i = 0; i < 6; ++i)
        six.AddToList(TDataClass());
    const struct
    {
        TProgram kind;
        const ProgramList* list;
        const char* name;
        const char* content;
        TProgramFontSizeAAA size;
        int showStyle;
    } cases[] = {
        {TTime, &six, "Time", "Time", mbmid, 1},
        {TDate, &six, "DATE", "DATE", mbbig, 3},
        {TTem, &empty, "Temperature", "Temperature", mbmid, 1},
        {TText1, &empty, "Text.0", "", mbsmall, 3},
        {TText1, &six, "Text.6", "", mbsmall, 3},
    };
    for (const auto& c : cases) {
        // Every kind shares speed 3, delay 3, lime colours, a visible mini cross, checked and not
        // reversed. Only name, content, font size and show style vary.
        TDataClass expected;
        expected.ProgramStyle = c.kind;
        expected.ProgramName = QLatin1String(c.name);
        expected.ProgramContent = QLatin1String(c.content);
        expected.ProgramSpeed = 3;
        expected.ProgramDelay = 3;
        expected.MiniCrossVisible = true;
        expected.MiniCrossColor = clLime;
        expected.TextColor = clLime;
        expected.ProgramFontSize = c.size;
        expected.ProramShowStyle = c.showStyle;
        expected.ProgramReversed = false;
        expected.ProgramChecked = true;
        EXPECT_EQ(newFunctionEntry(c.kind, *c.list), expected) << c.name;
    }
}
