/*
 * Drives a width-8 CrossEngine through the fixture's fixed show sequence on a fake clock. It then
 * reads the painted canvas or the rendered content back as rows of 'o' and '.' to check geometry,
 * colours, rendering, timer intervals, hold times and blink steps. Each tick advances the fake
 * clock and runs one step only while the timer is running, and events counts OnReceiveState calls,
 * so hold times can be checked to the millisecond. Several cases call show again within one test,
 * and show begins with setStop.
 */
#include "CrossTestSupport.h"
#include "core/Clock.h"
#include "cross/Glyphs.h"
#include <gtest/gtest.h>

namespace {

// Expected band for the fake clock's 09:05 at width 8: 24 dot columns by 8 rows, with the digits
// filling it edge to edge.
const Rows Time0905 = {
    ".ooo..ooo......ooo.ooooo", "o...oo...o.oo.o...oo....", "o..ooo...o.oo.o..ooo....",
    "o.o.o.oooo....o.o.ooooo.", "o.o.o....o....o.o.o....o", "oo..o....o.oo.oo..o....o",
    "o...oo...o.oo.o...oo...o", ".ooo..ooo......ooo..ooo.",
};
// band() reads against the current background and text colours, so Dark means every band dot shows
// the background.
const Rows Dark(8, std::string(24, '.'));
const Rows Lit(8, std::string(24, 'o'));

class CrossEngineTest : public CrossEngineFixture
{
};

TEST_F(CrossEngineTest, GeometryAtWidthEight)
{
    // Width 8 gives a 96-pixel square of 24 x 24 dots, 4 pixels each, and the arms span dot
    // columns 8 to 15.
    EXPECT_EQ(e.side(), 96);
    EXPECT_EQ(canvas.side, 96);
    EXPECT_EQ(e.GridRows(), 24);
    EXPECT_EQ(e.GridCols(), 24);
    EXPECT_EQ(e.ArmFirst(), 8);
    EXPECT_EQ(e.ArmLast(), 15);
    EXPECT_EQ(e.CircleCentreBetween(), 4);
    // Each dot is a 3 x 3 block inside its 4-pixel cell, so dot x starts at pixel 4x + 1.
    const DotRect d = e.dotRect(0, 0);
    EXPECT_EQ(d.left, 1);
    EXPECT_EQ(d.top, 0);
    EXPECT_EQ(d.right, 4);  // pixels 1-3 across
    EXPECT_EQ(d.bottom, 3); // pixels 0-2 down

    // A lit mini-cross dot (10, 0) next to another lit one (11, 0): a one-pixel gap between.
    e.DrawMiniCross();
    // Dot 10 starts at pixel 4 * 10 + 1 = 41 and dot 11 at 45, leaving pixel 44 as the gap.
    for (int x = 41; x <= 43; ++x)
        for (int y = 0; y <= 2; ++y)
            EXPECT_EQ(canvas.at(x, y), clLime) << x << "," << y;
    EXPECT_EQ(canvas.at(44, 0), clBlack);
    EXPECT_EQ(canvas.at(45, 0), clLime);
    EXPECT_EQ(canvas.at(42, 3), clBlack);
    // Corners: blocks of 8 x 8 dots, 32 x 32 pixels, gaps included.
    EXPECT_TRUE(e.isCornerDot(7, 7));
    EXPECT_FALSE(e.isCornerDot(8, 7));
    EXPECT_TRUE(e.isCornerDot(16, 16));
    EXPECT_FALSE(e.isCornerDot(16, 15));
    // Corner pixels take the corner colour, white by default. Pixel (64, 95) is in the
    // bottom-right block, which begins at dot 16, pixel 64, while (32, 95) lies in the bottom arm.
    EXPECT_EQ(canvas.at(0, 0), clWhite);
    EXPECT_EQ(canvas.at(31, 31), clWhite);
    EXPECT_EQ(canvas.at(64, 95), clWhite);
    EXPECT_EQ(canvas.at(32, 95), clBlack);
}

TEST_F(CrossEngineTest, MiniCrossInBothArms)
{
    // Expected 8 x 8 mini cross, read from dot column 8 of both the top arm (rows 0-7) and the
    // bottom arm (rows 16-23).
    const Rows cross = {"..oooo..", "..o..o..", "ooo..ooo", "o......o",
                        "o......o", "ooo..ooo", "..o..o..", "..oooo.."};
    Rows inverse;
    for (auto row : cross) {
        for (char& ch : row)
            ch = ch == 'o' ? '.' : 'o';
        inverse.push_back(row);
    }
    const Rows none(8, std::string(8, '.'));
    const Rows all(8, std::string(8, 'o'));
    struct Case
    {
        bool visible, reversed;
        Rows expected;
    } cases[] = {
        {true, false, cross}, {true, true, inverse}, {false, false, none}, {false, true, all}};
    // Hidden and reversed lights the whole arm, while hidden and not reversed leaves it dark.
    for (const auto& c : cases) {
        e.setProgramReversed(c.reversed);
        e.setMiniCrossColor(0x00FF80); // set before visibility: each setter redraws
        e.setMiniCrossVisible(c.visible);
        // dotRows compares against the mini cross colour, so a dot painted any third colour shows
        // as '?'.
        EXPECT_EQ(dotRows(e, canvas, 8, 0, 8, 8, 0x00FF80), c.expected) << c.visible << c.reversed;
        EXPECT_EQ(dotRows(e, canvas, 8, 16, 8, 8, 0x00FF80), c.expected) << c.visible << c.reversed;
    }
}

TEST_F(CrossEngineTest, ModeWidthResetsColoursAndRadius)
{
    e.setBackGroundColor(0x111111);
    e.setMiniCrossColor(0x222222);
    e.setTextColor(0x333333);
    e.setCornerColor(0x444444);
    e.setDotRadius(3);
    // setModeWidth puts back the default colours and a radius of 1, even when the width stays the
    // same.
    e.setModeWidth(8);
    EXPECT_EQ(e.BackGroundColor(), clBlack);
    EXPECT_EQ(e.MiniCrossColor(), clLime);
    EXPECT_EQ(e.TextColor(), clLime);
    EXPECT_EQ(e.CornerColor(), clWhite);
    EXPECT_EQ(e.DotRadius(), 1);

    // Width 16 doubles the size, giving 192 pixels and 48 grid rows at 4 pixels per dot.
    e.setModeWidth(16);
    EXPECT_EQ(e.side(), 192);
    EXPECT_EQ(e.GridRows(), 48);
    e.setModeWidth(0); // would divide by zero: ignored
    EXPECT_EQ(e.ModeWidth(), 16);
    EXPECT_EQ(e.CircleCentreBetween(), 4);
}

TEST_F(CrossEngineTest, ColoursReachTheScreenOnlyWhenPainted)
{
    show(TTime, 1);
    ASSERT_EQ(band(), Time0905);
    e.setTextColor(clRed);
    e.setBackGroundColor(0x202020);
    // Both setters only record the colour: lit dot (1, 8) keeps its lime pixels and dark dot (0,
    // 8) stays black. 8 * 4 is the top pixel row of grid row 8.
    EXPECT_EQ(canvas.at(e.dotRect(1, 8).left, 8 * 4), clLime);
    EXPECT_EQ(canvas.at(e.dotRect(0, 8).left, 8 * 4), clBlack);

    e.setCornerColor(0x0000C0); // clears the whole display at once
    EXPECT_EQ(band(), Dark);
    EXPECT_EQ(canvas.at(0, 0), 0x0000C0u);
    // After the clear, the corners carry the new corner colour and the band carries the background
    // set earlier.
    EXPECT_EQ(canvas.at(e.dotRect(1, 8).left, 32), 0x202020u);
}

TEST_F(CrossEngineTest, StaticTextCentresInTheBand)
{
    show(TTime, 1); // 5 characters x 5 dots = 25: offset (24 - 25) / 2 truncates to 0
    EXPECT_EQ(band(), Time0905);
    e.DrawStaticText(25);
    EXPECT_EQ(band(), Time0905);

    // Two small glyphs of 6 columns make 12, so the text starts at (24 - 12) / 2 = 6, and the
    // first lit dot of '1' falls in column 8.
    show(TText1, 1, 3, 1, mbsmall, QStringLiteral("12"));
    EXPECT_EQ(band(), (Rows{"........o....ooo........", ".......oo...o...o.......",
                            "........o.......o.......", "........o.......o.......",
                            "........o......o........", "........o.....o.........",
                            "........o....o..........", ".......ooo..ooooo......."}));
    // Reversed swaps lit and dark across the whole band, including the margins outside the text.
    show(TText1, 1, 3, 1, mbsmall, QStringLiteral("12"), true);
    EXPECT_EQ(band()[0], "oooooooo.oooo...oooooooo");

    // A text wider than the band shows its first 24 columns.
    show(TText1, 1, 3, 1, mbsmall, QStringLiteral("8-208"));
    EXPECT_EQ(band()[0], ".ooo......o..ooo...ooo..");
}

// One rendering case: the entry kind, font size, content and date separator go in. The returned
// text, the longTextShow width, the total MyArray column count and the expected leading rows come
// out.
struct RenderCase
{
    const char* name;
    TProgram kind;
    TProgramFontSizeAAA size;
    QString content;
    QChar dateSeparator;
    QString text;
    int longTextShow;
    int columns;
    Rows rows;
};

TEST_F(CrossEngineTest, RendersTheContent)
{
    // The returned text keeps '/' even with a '-' locale separator. "1\r\n2" comes back as "12",
    // "8-20" as "8/20", and empty content as one space of six blank columns.
    const RenderCase cases[] = {
        {"time 09:05",
         TTime,
         mbmid,
         {},
         QLatin1Char('/'),
         QStringLiteral("09:05"),
         24,
         60,
         Time0905},
        {"big date",
         TDate,
         mbbig,
         {},
         QLatin1Char('/'),
         QStringLiteral("10/12/2026"),
         60,
         132,
         {"..o....ooo......o...o....ooo......o..ooo...ooo...ooo...ooo..",
          ".oo...o...o....o...oo...o...o....o..o...o.o...o.o...o.o...o.",
          "..o...o..oo....o....o.......o....o......o.o..oo.....o.o.....",
          "..o...o.o.o...o.....o.......o...o.......o.o.o.o.....o.oooo..",
          "..o...o.o.o...o.....o......o....o......o..o.o.o....o..o...o.",
          "..o...oo..o..o......o.....o....o......o...oo..o...o...o...o.",
          "..o...o...o..o......o....o.....o.....o....o...o..o....o...o.",
          ".ooo...ooo..o......ooo..ooooo.o.....ooooo..ooo..ooooo..ooo.."}},
        {"date with '-' separator",
         TDate,
         mbsmall,
         {},
         QLatin1Char('-'),
         QStringLiteral("10/12"),
         24,
         60,
         {"..o...ooo.......o...ooo.", ".oo..o...o...o.oo..o...o", "..o..o..oo...o..o......o",
          "..o..o.o.o..o...o......o", "..o..o.o.o..o...o.....o.", "..o..oo..o.o....o....o..",
          "..o..o...o.o....o...o...", ".ooo..ooo.o....ooo.ooooo"}},
        {"temperature",
         TTem,
         mbmid,
         {},
         QLatin1Char('/'),
         QStringLiteral("25*C"),
         24,
         48,
         {".ooo..ooooo...o....ooo..", "o...o.o......o.o..o...o.", "....o.o.......o...o.....",
          "....o.oooo........o.....", "...o......o.......o.....", "..o.......o.......o.....",
          ".o....o...o.......o...o.", "ooooo..ooo.........ooo.."}},
        {"empty text", TText1, mbsmall, QString(), QLatin1Char('/'), QStringLiteral(" "), 6, 12,
         Rows(8, std::string(6, '.'))},
        {"two lines",
         TText1,
         mbsmall,
         QStringLiteral("1\r\n2"),
         QLatin1Char('/'),
         QStringLiteral("12"),
         12,
         24,
         {"..o....ooo..", ".oo...o...o.", "..o.......o.", "..o.......o.", "..o......o..",
          "..o.....o...", "..o....o....", ".ooo..ooooo."}},
        {"hyphen",
         TText1,
         mbsmall,
         QStringLiteral("8-20"),
         QLatin1Char('/'),
         QStringLiteral("8/20"),
         24,
         48,
         {".ooo......o..ooo...ooo..", "o...o....o..o...o.o...o.", "o...o....o......o.o..oo.",
          ".ooo....o.......o.o.o.o.", "o...o...o......o..o.o.o.", "o...o..o......o...oo..o.",
          "o...o..o.....o....o...o.", ".ooo..o.....ooooo..ooo.."}},
    };
    for (const auto& c : cases) {
        // The date separator goes through the process-wide locale separators, which the fixture's
        // ProcessStateGuard restores.
        LocaleSeparators sep;
        sep.date = c.dateSeparator;
        setLocaleSeparators(sep);
        e.setProgramStyle(c.kind);
        e.setProgramFontSize(c.size);
        e.setProgramContent(c.content);
        // Only the metrics for the case's kind are taken, and the matching renderer is then called
        // directly, with no timer or painting.
        const GlyphMetrics g = e.GetGlyphMetrics(c.kind);
        QString text;
        switch (c.kind) {
        case TTime:
            text = e.RenderTime(g);
            break;
        case TDate:
            text = e.RenderDate(g);
            break;
        case TTem:
            text = e.RenderTemperature(g);
            break;
        default:
            text = e.RenderText(g);
            break;
        }
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(e.longTextShow(), c.longTextShow) << c.name;
        ASSERT_EQ(e.MyArray().size(), 8u) << c.name;
        EXPECT_EQ(int(e.MyArray()[0].size()), c.columns) << c.name;
        EXPECT_EQ(contentRows(e, 0, int(c.rows[0].size())), c.rows) << c.name;
        // Everything beyond the rendered characters is blank room for the moving styles.
        EXPECT_EQ(contentRows(e, int(c.rows[0].size()), c.columns - int(c.rows[0].size())),
                  Rows(8, std::string(std::size_t(c.columns) - c.rows[0].size(), '.')))
            << c.name;
        // pingmu stays 24 x 48 at width 8, whatever the content length.
        EXPECT_EQ(e.pingmu().size(), 24u) << c.name;
        EXPECT_EQ(e.pingmu()[0].size(), 48u) << c.name;
    }
}

TEST_F(CrossEngineTest, TextShowsCodesAsNarrowGlyphNumbers)
{
    // U+00E9 shows glyph 233 of the code page 437 table, as the cross receives it; a code
    // beyond the table is a blank cell.
    e.setProgramContent(QString(QChar(0xE9)) + QChar(0x4E2D));
    e.RenderText(e.GetGlyphMetrics(TText1));
    for (int k = 0; k < 8; ++k) {
        std::string expected;
        // Bits 7 down to 2 of each narrow glyph row give the six dot columns, leftmost first.
        for (int b = 7; b >= 2; --b)
            expected += (Glyphs::narrowRow(233, k) >> b) & 1 ? 'o' : '.';
        EXPECT_EQ(contentRows(e, 0, 6)[std::size_t(k)], expected);
    }
    // U+4E2D lies beyond the table, so all six of its columns stay dark.
    EXPECT_EQ(contentRows(e, 6, 6), Rows(8, "......"));
}

TEST_F(CrossEngineTest, WidthSixteenMediumStartsOneRowDown)
{
    e.setModeWidth(16);
    e.setProgramFontSize(mbmid);
    e.setProgramContent(QStringLiteral("0"));
    e.RenderText(e.GetGlyphMetrics(TText1));
    const Rows rows = contentRows(e, 0, 8);
    ASSERT_EQ(rows.size(), 16u);
    // Display row r shows glyph row r - 1, so the top row is blank and the last glyph row falls
    // off the 16-row content.
    EXPECT_EQ(rows[0], "........");
    // Medium '0' rows 0-14 (00 00 7C C6 C6 CE D6 D6 E6 C6 C6 7C 00 00 00); row 15 is not shown.
    EXPECT_EQ(rows[3], ".ooooo..");
    EXPECT_EQ(rows[6], "oo..ooo.");
    EXPECT_EQ(rows[9], "ooo..oo.");
    EXPECT_EQ(rows[12], ".ooooo..");
    EXPECT_EQ(rows[15], "........");
    EXPECT_EQ(e.pingmu().size(), 48u);
    EXPECT_EQ(e.pingmu()[0].size(), 96u);
}

TEST_F(CrossEngineTest, StartAndStopFollowTheirRecordedValues)
{
    // Stop on a cross never started does nothing.
    e.DrawMiniCross();
    const auto before = canvas.pixels;
    // The canvas is unchanged pixel for pixel, so this stop neither clears nor repaints.
    e.setStop(true);
    EXPECT_EQ(canvas.pixels, before);

    show(TTime, 1);
    ASSERT_TRUE(e.timerRunning());
    e.setStart(false); // only recorded: the entry keeps running
    EXPECT_TRUE(e.timerRunning());
    EXPECT_EQ(band(), Time0905);
    // The entry still raises its event once its 2000 ms hold passes.
    tick(2000);
    EXPECT_EQ(events, 1);

    e.setStart(true);
    // With start recorded true, stop turns the timer off, blanks the band and empties the rendered
    // content.
    e.setStop(true);
    EXPECT_FALSE(e.timerEnabled());
    EXPECT_EQ(band(), Dark);
    EXPECT_TRUE(e.MyArray().empty());
}

TEST_F(CrossEngineTest, SpeedZeroNeverTicks)
{
    // Speed 0 leaves the timer enabled at interval 0 but not running, so tick never steps it.
    show(TTime, 2, 0, 0);
    EXPECT_TRUE(e.timerEnabled());
    EXPECT_EQ(e.timerInterval(), 0);
    EXPECT_FALSE(e.timerRunning());
}

TEST_F(CrossEngineTest, TimerIntervalsAndHoldTimes)
{
    struct Case
    {
        TProgram kind;
        int style, speed, delay, interval, hold;
    } cases[] = {{TTime, 1, 3, 1, 57, 2000},
                 {TTem, 2, 7, 9, 133, 18000},
                 {TText1, 2, 1, 5, 19, 10000},
                 {TDate, 1, 2, 3, 38, 6000}};
    // The table follows 19 ms of interval per speed step and 2000 ms of hold per delay step; for
    // example, speed 7 gives 133 and delay 9 gives 18000.
    for (const auto& c : cases) {
        show(c.kind, c.style, c.speed, c.delay, c.kind == TDate ? mbsmall : mbmid,
             QStringLiteral("AB"));
        EXPECT_TRUE(e.timerRunning()) << c.kind;
        EXPECT_EQ(e.timerInterval(), c.interval) << c.kind;
        EXPECT_EQ(e.TimeDisplay_StayTime(), c.hold) << c.kind;
        EXPECT_EQ(e.GlyphWidth(), c.kind == TDate || c.kind == TTime ? 5 : 6) << c.kind;
    }
}

TEST_F(CrossEngineTest, StaticEntryRaisesTheEventOnceTheHoldHasPassed)
{
    show(TTime, 1, 3, 1); // hold 2000 ms
    tick(57);
    tick(1942); // 1999 ms
    EXPECT_EQ(events, 0);
    EXPECT_EQ(band(), Time0905);
    tick(1);
    EXPECT_EQ(events, 1);
    tick(57); // an owner that does nothing gets it on every later step
    EXPECT_EQ(events, 2);
    EXPECT_EQ(band(), Time0905); // never repainted
    EXPECT_EQ(dotRows(e, canvas, 8, 0, 8, 1, clLime)[0], "..oooo..");
}

TEST_F(CrossEngineTest, HoldTimeSurvivesTheTickCountWrapping)
{
    // The counter starts 256 ms below its wrap, so the 2000 ms hold ends after it has passed zero,
    // and the event still comes at exactly 2000.
    clock.ticks = 0xFFFFFF00u;
    show(TTime, 1, 3, 1);
    tick(1999);
    EXPECT_EQ(events, 0);
    tick(1);
    EXPECT_EQ(events, 1);
}

TEST_F(CrossEngineTest, BlinkTurnsOnOffOn)
{
    show(TTime, 2, 3, 1);
    EXPECT_EQ(band(), Dark); // nothing until the first step
    tick(57);
    EXPECT_EQ(band(), Time0905);
    tick(57);
    EXPECT_EQ(band(), Dark);
    tick(57);
    EXPECT_EQ(band(), Time0905);
    EXPECT_EQ(events, 0);
    // The three steps used 3 * 57 = 171 ms, so this step lands exactly on the hold. It raises the
    // event and, as the fourth step, turns the band off.
    tick(2000 - 3 * 57);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(band(), Dark);

    // A short text blinks only its own columns; reversed, the off step lights them.
    show(TText1, 2, 3, 1, mbsmall, QStringLiteral("12"), true);
    tick(57);
    EXPECT_EQ(band()[0], "oooooooo.oooo...oooooooo");
    // The reversed off step matches Lit across all 24 columns.
    tick(57);
    EXPECT_EQ(band(), Lit);
}

TEST_F(CrossEngineTest, HandlerMayRestartTheCrossFromInsideTheEvent)
{
    int restarts = 0;
    // The handler runs inside SteptimeTimer, so stop, the new content and start all happen during
    // a step, and the engine then runs the new "12" entry.
    e.onReceiveState = [&] {
        ++restarts;
        e.setStop(true);
        e.setProgramContent(QStringLiteral("12"));
        e.setStart(true);
    };
    show(TText1, 2, 3, 1, mbsmall, QStringLiteral("8-20"));
    tick(2000);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(e.timerRunning());
    // After the restart, MyArray holds the 12 rendered columns of "12" plus blank room, 24 in all.
    EXPECT_EQ(e.MyArray()[0].size(), 24u);
    EXPECT_EQ(band(), Dark); // the restarted blink starts dark, with its mini cross drawn
    EXPECT_EQ(dotRows(e, canvas, 8, 0, 8, 1, clLime)[0], "..oooo..");
    tick(57);
    EXPECT_EQ(band()[0], "........o....ooo........");
}

TEST_F(CrossEngineTest, StepGivesUpWhenItsTimerIsTurnedOffMidway)
{
    show(TTime, 2, 3, 1);
    canvas.fills = 0;
    // Stopping on the 50th fill lands in the middle of the first step's painting. The step then
    // ends with the band dark and without raising the event.
    canvas.onFill = [&](int n) {
        if (n == 50)
            e.setStop(true);
    };
    tick(57);
    canvas.onFill = nullptr;
    EXPECT_FALSE(e.timerEnabled());
    EXPECT_EQ(band(), Dark);
    EXPECT_EQ(events, 0);
}

TEST_F(CrossEngineTest, StylesNotPlayedStartNothing)
{
    struct Case
    {
        const char* name;
        TProgram kind;
        int style;
        TProgramFontSizeAAA size;
    } cases[] = {
        {"default style", TTime, -1, mbmid},
        {"style 0", TTem, 0, mbmid},
        {"style 18", TTime, 18, mbmid},
        {"short date, style 3", TDate, 3, mbsmall},
        {"short date, style 2", TDate, 2, mbsmall},
        {"text, style 5", TText1, 5, mbsmall},
        {"short date, style 4", TDate, 4, mbsmall},
        {"big temperature, style 5", TTem, 5, mbbig},
        {"text, style 13", TText1, 13, mbsmall},
        {"big time", TTime, 1, mbbig},
        {"second text kind", TText2, 1, mbsmall},
        {"no entry", TNone, 1, mbsmall},
    };
    // Each case is shown in turn; none enables the timer or paints the band, and 5000 ms pass with
    // no event.
    for (const auto& c : cases) {
        show(c.kind, c.style, 3, 1, c.size, QStringLiteral("AB"));
        EXPECT_FALSE(e.timerEnabled()) << c.name;
        EXPECT_EQ(band(), Dark) << c.name;
        tick(5000);
        EXPECT_EQ(events, 0) << c.name;
    }
}

TEST_F(CrossEngineTest, BigDateStartsItsTimerForTheMovingSteps)
{
    // Unlike the big time case above, a big date with style 3 does start, at interval 38 for speed
    // 2 and with six-column glyphs.
    show(TDate, 3, 2, 1, mbbig);
    EXPECT_TRUE(e.timerRunning());
    EXPECT_EQ(e.timerInterval(), 38);
    EXPECT_EQ(e.longTextShow(), 60);
    EXPECT_EQ(e.GlyphWidth(), 6);
    EXPECT_EQ(band(), Dark);
}

TEST_F(CrossEngineTest, TimeKeepsTheMinuteItWasStartedAt)
{
    show(TTime, 2, 3, 9);
    // Three minutes later, the first blink step still shows 09:05, the time rendered when the
    // entry started.
    clock.current = clock.current.addSecs(180);
    tick(57);
    EXPECT_EQ(band(), Time0905);
}

TEST_F(CrossEngineTest, WidthTwentyFourDrawsOnlyTheCross)
{
    // At width 24 the band is 72 dot columns and nothing is rendered, so the timer stays off and
    // MyArray stays empty.
    e.setModeWidth(24);
    show(TTime, 1);
    EXPECT_FALSE(e.timerEnabled());
    EXPECT_TRUE(e.MyArray().empty());
    e.DrawStaticText(25); // no content: every band dot dark, nothing read out of range
    EXPECT_EQ(dotRows(e, canvas, 0, 24, 72, 1, clLime)[0], std::string(72, '.'));
    e.DrawMiniCross();
    // Row 0 of the top arm, dot columns 24-47, has its middle 12 lit by the mini cross.
    EXPECT_EQ(dotRows(e, canvas, 24, 0, 24, 1, clLime)[0], "......oooooooooooo......");
}

} // namespace
