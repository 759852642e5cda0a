// The show styles step by step on the fake clock. Expected bands are built from the narrow
// font's rows and the moves of each style: band dot (r, x) shows content dot (row, column)
// of a mapping worked out for the step, or is dark when that lies outside the content.
#include "CrossTestSupport.h"
#include <gtest/gtest.h>
#include <map>

namespace {

// Narrow-font glyphs (bits 7-3 of each row).
const std::map<char, Rows> Narrow = {
    {'0', {".ooo.", "o...o", "o..oo", "o.o.o", "o.o.o", "oo..o", "o...o", ".ooo."}},
    {'1', {"..o..", ".oo..", "..o..", "..o..", "..o..", "..o..", "..o..", ".ooo."}},
    {'2', {".ooo.", "o...o", "....o", "....o", "...o.", "..o..", ".o...", "ooooo"}},
    {'3', {".ooo.", "o...o", "....o", "..oo.", "....o", "....o", "o...o", ".ooo."}},
    {'4', {"...o.", "..oo.", ".o.o.", "o..o.", "ooooo", "...o.", "...o.", "...o."}},
    {'5', {"ooooo", "o....", "o....", "oooo.", "....o", "....o", "o...o", ".ooo."}},
    {'6', {".ooo.", "o...o", "o....", "oooo.", "o...o", "o...o", "o...o", ".ooo."}},
    {'7', {"ooooo", "....o", "....o", "...o.", "..o..", "..o..", "..o..", "..o.."}},
    {'8', {".ooo.", "o...o", "o...o", ".ooo.", "o...o", "o...o", "o...o", ".ooo."}},
    {'9', {".ooo.", "o...o", "o...o", ".oooo", "....o", "....o", "o...o", ".ooo."}},
    {'/', {"....o", "...o.", "...o.", "..o..", "..o..", ".o...", ".o...", "o...."}},
};

// 12:34 at width 8 in mbmid: 5-column cells, the separator's fifth column taken by the "3".
// clang-format off
const Rows Time1234 = {
    "..o.." ".ooo." "...." ".ooo." "...o.",
    ".oo.." "o...o" ".oo." "o...o" "..oo.",
    "..o.." "....o" ".oo." "....o" ".o.o.",
    "..o.." "....o" "...." "..oo." "o..o.",
    "..o.." "...o." "...." "....o" "ooooo",
    "..o.." "..o.." ".oo." "....o" "...o.",
    "..o.." ".o..." ".oo." "o...o" "...o.",
    ".ooo." "ooooo" "...." ".ooo." "...o.",
};
// clang-format on

// 25 degrees C at width 8: four 6-column cells.
const Rows Temp25C = {
    ".ooo..ooooo...o....ooo..", "o...o.o......o.o..o...o.", "....o.o.......o...o.....",
    "....o.oooo........o.....", "...o......o.......o.....", "..o.......o.......o.....",
    ".o....o...o.......o...o.", "ooooo..ooo.........ooo..",
};

// A text of digits and slashes in 6-column cells, as texts and the big date render.
Rows cells6(const std::string& text)
{
    Rows rows(8);
    for (char ch : text)
        for (int r = 0; r < 8; ++r)
            rows[std::size_t(r)] += Narrow.at(ch)[std::size_t(r)] + ".";
    return rows;
}

struct At
{
    int row, column;
};

// The band (width x height) whose dot (r, x) shows content dot from(r, x).
template <typename F> Rows bandOf(const Rows& content, F from, int width = 24, int height = 8)
{
    Rows rows;
    for (int r = 0; r < height; ++r) {
        std::string line;
        for (int x = 0; x < width; ++x) {
            const At a = from(r, x);
            const bool inside = a.row >= 0 && a.row < int(content.size()) && a.column >= 0 &&
                                a.column < int(content[std::size_t(a.row)].size());
            line += inside ? content[std::size_t(a.row)][std::size_t(a.column)] : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

// The content moved n columns right (left for negative n).
Rows shifted(const Rows& content, int n, int width = 24, int height = 8)
{
    return bandOf(
        content,
        [n](int r, int x) {
            return At{r, x - n};
        },
        width, height);
}

const Rows Dark(8, std::string(24, '.'));

class ShowStylesTest : public CrossEngineFixture
{
protected:
    void SetUp() override
    {
        CrossEngineFixture::SetUp();
        clock.current = QDateTime(QDate(2026, 12, 10), QTime(12, 34, 0));
    }
    // Steps until the entry holds, or `limit`; the number taken.
    int ticksUntilHold(int limit = 2000)
    {
        int n = 0;
        while (e.TimeDisplay_Flag() != 1 && n < limit) {
            ticks(1);
            ++n;
        }
        return n;
    }
    int ticksUntilHoldEnds(int limit = 2000)
    {
        int n = 0;
        while (e.TimeDisplay_Flag() == 1 && n < limit) {
            ticks(1);
            ++n;
        }
        return n;
    }
    int ticksUntilEvent(int limit = 2000)
    {
        const int before = events;
        int n = 0;
        while (events == before && n < limit) {
            ticks(1);
            ++n;
        }
        return n;
    }
    // Steps of the whole hold: the first step at least the hold time after it began ends it.
    int holdTicks() const
    {
        return (e.TimeDisplay_StayTime() + e.timerInterval() - 1) / e.timerInterval();
    }
};

TEST_F(ShowStylesTest, ScrollLeftBringsTheTimeInHoldsItAndTakesItOut)
{
    show(TTime, 3, 3, 1, mbmid);
    ASSERT_EQ(e.timerInterval(), 57);
    ASSERT_EQ(e.longTextShow(), 24);
    ticks(1); // columns 22 and 23 take content columns 0 and 1
    EXPECT_EQ(band(), bandOf(Time1234, [](int r, int x) { return At{r, x - 22}; }));
    ticks(5); // after n steps band column x shows content column x + 2n - 24
    EXPECT_EQ(band(), shifted(Time1234, 12));
    ticks(6);
    EXPECT_EQ(band(), Time1234);
    EXPECT_EQ(e.flagTextShow(), 24);
    EXPECT_EQ(e.TimeDisplay_Flag(), 1);

    // 35 x 57 ms is short of the 2000 ms hold; the 36th step ends it and paints nothing.
    ticks(35);
    EXPECT_EQ(e.TimeDisplay_Flag(), 1);
    ticks(1);
    EXPECT_EQ(e.TimeDisplay_Flag(), 2);
    EXPECT_EQ(band(), Time1234);

    ticks(1); // s = 24: the columns fed (content 24 and 25) lie beyond the time
    EXPECT_EQ(band(), shifted(Time1234, -2));
    ticks(12);
    EXPECT_EQ(e.flagTextShow(), 50);
    EXPECT_EQ(band(), Dark);
    EXPECT_EQ(events, 0);
    ticks(1); // 50 -> 52
    EXPECT_EQ(events, 1);
    EXPECT_EQ(e.flagTextShow(), 0);
    EXPECT_EQ(e.TimeDisplay_Flag(), 0);
}

TEST_F(ShowStylesTest, ScrollRightFeedsFromTheEndAndDarkAfterTheHold)
{
    show(TTime, 4, 3, 1, mbmid);
    ticks(1); // columns 0 and 1 take content columns L - 2 and L - 1: 22 and 23
    EXPECT_EQ(band(), bandOf(Time1234, [](int r, int x) { return At{r, x < 2 ? x + 22 : -1}; }));
    EXPECT_EQ(band()[0], "o.......................");
    ticks(11);
    EXPECT_EQ(band(), Time1234);
    EXPECT_EQ(ticksUntilHoldEnds(), 36);
    ticks(1); // s = 24: content columns -2 and -1 lie before the time: dark
    EXPECT_EQ(band(), shifted(Time1234, 2));
    EXPECT_EQ(ticksUntilEvent(), 13);
    EXPECT_EQ(band(), Dark);
}

TEST_F(ShowStylesTest, CloseInAndOpenOutHoldAfterTwelveSteps)
{
    struct Case
    {
        int style;
        int (*after1)(int x);
        int (*after3)(int x);
        int (*leaving1)(int x);
    } cases[] = {
        // Close in: column 0 takes content 11 - s, column 23 content 12 + s; the halves move
        // towards the centre.
        {7, [](int x) { return x == 0    ? 11
                               : x == 23 ? 12
                                         : -1; },
         [](int x) { return x <= 2    ? x + 9
                            : x >= 21 ? x - 9
                                      : -1; },
         [](int x) { return x == 0 || x == 23 ? -1
                            : x <= 11         ? x - 1
                                              : x + 1; }},
        // Open out: column 11 takes content s, column 12 content 23 - s; the halves move apart.
        {8, [](int x) { return x == 11   ? 0
                               : x == 12 ? 23
                                         : -1; },
         [](int x) { return x >= 9 && x <= 11    ? x - 9
                            : x >= 12 && x <= 14 ? x + 9
                                                 : -1; },
         [](int x) { return x == 11 || x == 12 ? -1
                            : x <= 10          ? x + 1
                                               : x - 1; }},
    };
    for (const auto& c : cases) {
        show(TTime, c.style, 3, 1, mbmid);
        ASSERT_EQ(e.timerInterval(), 30) << c.style;
        ticks(1);
        EXPECT_EQ(band(), bandOf(Time1234,
                                 [&](int r, int x) {
                                     return At{r, c.after1(x)};
                                 }))
            << c.style;
        ticks(2);
        EXPECT_EQ(band(), bandOf(Time1234,
                                 [&](int r, int x) {
                                     return At{r, c.after3(x)};
                                 }))
            << c.style;
        ticks(9);
        EXPECT_EQ(e.TimeDisplay_Flag(), 1) << c.style;
        EXPECT_EQ(e.flagTextShow(), 12) << c.style;
        EXPECT_EQ(band(), Time1234) << c.style;
        EXPECT_EQ(ticksUntilHoldEnds(), 67) << c.style; // 67 x 30 ms >= 2000
        ticks(1);
        EXPECT_EQ(band(), bandOf(Time1234,
                                 [&](int r, int x) {
                                     return At{r, c.leaving1(x)};
                                 }))
            << c.style;
        ticks(11);
        EXPECT_EQ(band(), Dark) << c.style;
        EXPECT_EQ(ticksUntilEvent(), 24) << c.style; // s reaches 48
    }
    EXPECT_EQ(events, 2);
}

TEST_F(ShowStylesTest, DiagonalsTravelThroughTheMargin)
{
    // After n entering steps band dot (r, x) shows content dot enter(n, r, x).
    struct Case
    {
        int style;
        At (*enter)(int n, int r, int x);
        At (*leaving1)(int r, int x);
    } cases[] = {
        {9,
         [](int n, int r, int x) {
             return At{r + 8 - n, x - (8 - n)};
         },
         [](int r, int x) {
             return At{r + 1, x - 1};
         }},
        {10,
         [](int n, int r, int x) {
             return At{r - (8 - n), x - (8 - n)};
         },
         [](int r, int x) {
             return At{r - 1, x - 1};
         }},
        {11,
         [](int n, int r, int x) {
             return At{r + 8 - n, x - (n - 1)};
         },
         [](int r, int x) {
             return At{r + 1, x - 6};
         }},
        {12,
         [](int n, int r, int x) {
             return At{r - (8 - n), x - (n - 1)};
         },
         [](int r, int x) {
             return At{r - 1, x - 6};
         }},
    };
    for (const auto& c : cases) {
        show(TTime, c.style, 3, 1, mbmid);
        for (int n : {1, 3, 8}) {
            ticks(n == 1 ? 1 : n == 3 ? 2 : 5);
            EXPECT_EQ(band(), bandOf(Time1234, [&](int r, int x) { return c.enter(n, r, x); }))
                << c.style << " after " << n;
        }
        EXPECT_EQ(e.TimeDisplay_Flag(), 1) << c.style;
        if (c.style >= 11) {
            // Held 7 columns right: the last 7 content columns wait outside the band.
            EXPECT_EQ(band(), shifted(Time1234, 7)) << c.style;
            for (int r = 0; r < 8; ++r) {
                std::string outside;
                for (int x = 24; x < 31; ++x)
                    outside += e.pingmu()[std::size_t(r)][std::size_t(x)] ? 'o' : '.';
                EXPECT_EQ(outside, Time1234[std::size_t(r)].substr(17)) << c.style << " " << r;
            }
        } else {
            EXPECT_EQ(band(), Time1234) << c.style;
        }
        ticksUntilHoldEnds();
        ticks(1);
        EXPECT_EQ(band(), bandOf(Time1234, c.leaving1)) << c.style;
        ticks(7);
        EXPECT_EQ(band(), Dark) << c.style;
        EXPECT_EQ(ticksUntilEvent(), 9) << c.style; // s passes 24
    }
}

TEST_F(ShowStylesTest, CharactersEnterOneByOneThenTheCellRunsOnBeyondTheBand)
{
    struct Case
    {
        int style;
        // Band columns of the characters in after 8, 16, 24, 32 and 40 steps.
        bool (*in)(int cells, int x);
        // After 4 steps of a character: the content row shown in band row r.
        int halfIn;
    } cases[] = {
        {13,
         [](int cells, int x) {
             const int ends[] = {-1, 4, 9, 13, 18, 23};
             return x <= ends[cells];
         },
         4},
        {14,
         [](int cells, int x) {
             const int starts[] = {24, 19, 14, 10, 5, 0};
             return x >= starts[cells];
         },
         -4},
    };
    for (const auto& c : cases) {
        const bool drop = c.style == 13;
        show(TTime, c.style, 3, 1, mbmid);
        ASSERT_EQ(e.timerInterval(), 15);
        EXPECT_EQ(e.CellFirst(), drop ? 0 : 19);
        EXPECT_EQ(e.CellLast(), drop ? 4 : 23);
        // Drop in: row 0 takes content row 7 - s, so the glyph's foot comes first.
        ticks(4);
        EXPECT_EQ(band(), bandOf(Time1234,
                                 [&](int r, int x) {
                                     return At{r + c.halfIn, c.in(1, x) ? x : -1};
                                 }))
            << c.style;
        ticks(4);
        for (int cells = 1; cells <= 5; ++cells) {
            EXPECT_EQ(band(), bandOf(Time1234,
                                     [&](int r, int x) {
                                         return At{r, c.in(cells, x) ? x : -1};
                                     }))
                << c.style << " " << cells;
            ticks(cells < 5 ? 8 : 0);
        }
        // Five more cells pass beyond the band with nothing to show.
        ticks(39);
        EXPECT_EQ(band(), Time1234) << c.style;
        EXPECT_EQ(e.TimeDisplay_Flag(), 0) << c.style;
        ticks(1);
        EXPECT_EQ(e.TimeDisplay_Flag(), 1) << c.style;
        EXPECT_EQ(e.TimeDisplay_Sum(), 0) << c.style;
        EXPECT_FALSE(e.TimeDisplay_isbool()) << c.style;
        EXPECT_EQ(e.TimeDisplay_Preview(), drop) << c.style;
        EXPECT_EQ(e.CellFirst(), drop ? 0 : 19) << c.style;

        EXPECT_EQ(ticksUntilHoldEnds(), holdTicks()) << c.style;
        // The second pass takes the characters out in the same order.
        ticks(4);
        EXPECT_EQ(band(), bandOf(Time1234,
                                 [&](int r, int x) {
                                     return At{c.in(1, x) ? r - c.halfIn : r, x};
                                 }))
            << c.style;
        ticks(36);
        EXPECT_EQ(band(), Dark) << c.style;
        ticks(40);
        EXPECT_EQ(e.TimeDisplay_Flag(), 1) << c.style;
        EXPECT_EQ(events, 0) << c.style;
        ticks(1); // one step after the second pass
        EXPECT_EQ(events, 1) << c.style;
        EXPECT_EQ(e.TimeDisplay_Flag(), 0) << c.style;
        events = 0;
    }
}

TEST_F(ShowStylesTest, CellWipeRevealsFromEachCellsRightEdgeTwice)
{
    const auto only = [](std::vector<int> columns) {
        return [columns](int r, int x) {
            for (int c : columns)
                if (c == x)
                    return At{r, x};
            return At{r, -1};
        };
    };
    show(TTime, 15, 3, 1, mbmid);
    ASSERT_EQ(e.longTextShow(), 5);
    ticks(1); // the separator's cell waits one step
    EXPECT_EQ(band(), bandOf(Time1234, only({4, 9, 18, 23})));
    ticks(1);
    EXPECT_EQ(band(), bandOf(Time1234, only({3, 4, 8, 9, 13, 17, 18, 22, 23})));
    ticks(3);
    EXPECT_EQ(band(), Time1234);
    EXPECT_EQ(e.TimeDisplay_Flag(), 1);
    EXPECT_EQ(ticksUntilHoldEnds(), 36);
    EXPECT_EQ(band(), Time1234); // the buffer goes dark, the band is not painted yet
    for (int r = 0; r < 8; ++r)
        for (int x = 0; x <= 32; ++x)
            EXPECT_EQ(e.pingmu()[std::size_t(r)][std::size_t(x)], 0) << r << "," << x;
    ticks(1);
    EXPECT_EQ(band(), bandOf(Time1234, only({4, 9, 18, 23})));
    EXPECT_EQ(ticksUntilEvent(), 4);
    EXPECT_EQ(band(), Time1234);
    EXPECT_EQ(e.TimeDisplay_Flag(), 0);

    show(TTem, 15, 3, 1, mbmid);
    ASSERT_EQ(e.longTextShow(), 6);
    ticks(1);
    EXPECT_EQ(band(), bandOf(Temp25C, only({5, 11, 23})));
    ticks(1);
    EXPECT_EQ(band(), bandOf(Temp25C, only({4, 5, 10, 11, 16, 22, 23})));
    ticks(4);
    EXPECT_EQ(band(), Temp25C);
}

TEST_F(ShowStylesTest, FadeDimsTheTextColour)
{
    struct Case
    {
        TColor text, at240;
    } cases[] = {
        {clWhite, 0x0F0F0F},
        {clLime, 0x000F00},
        // Other colours lose S per byte and stop at 0 instead of borrowing.
        {0x4080FF, 0x00000F},
        {0xFF4000, 0xFF0000},
    };
    for (const auto& c : cases) {
        e.setTextColor(c.text);
        show(TTime, 16, 3, 1, mbmid);
        EXPECT_EQ(band(), Dark);
        ticks(1);
        EXPECT_EQ(e.TimeDisplay_Sum(), 240);
        EXPECT_EQ(dotRows(e, canvas, 0, 8, 24, 8, c.at240), Time1234) << std::hex << c.text;
    }
}

TEST_F(ShowStylesTest, FadeInHoldFadeOutThenTellTheOwner)
{
    // 17 painted steps in, a silent step that starts the hold, 16 steps out, and the owner
    // hears of it on the next step.
    e.setTextColor(clWhite);
    show(TTime, 16, 3, 1, mbmid);
    ticks(17);
    EXPECT_EQ(e.TimeDisplay_Sum(), 0);
    EXPECT_EQ(dotRows(e, canvas, 0, 8, 24, 8, clWhite), Time1234);
    ticks(1);
    EXPECT_EQ(e.TimeDisplay_Flag(), 1);
    EXPECT_EQ(e.TimeDisplay_Sum(), 15);
    EXPECT_EQ(ticksUntilHoldEnds(), 36);
    ticks(8);
    EXPECT_EQ(e.TimeDisplay_Sum(), 135);
    EXPECT_EQ(dotRows(e, canvas, 0, 8, 24, 8, 0x787878), Time1234);
    ticks(8);
    EXPECT_EQ(e.TimeDisplay_Sum(), 255);
    EXPECT_EQ(band(), Dark); // lit dots painted black
    EXPECT_EQ(events, 0);
    ticks(1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(e.TimeDisplay_Sum(), 240);
    ticks(1); // left running, every step of the next fade-in tells the owner
    EXPECT_EQ(events, 2);
}

TEST_F(ShowStylesTest, ColumnWipeRevealsFromTheRightAndDarkensFromTheLeft)
{
    show(TTime, 17, 1, 1, mbmid);
    ASSERT_EQ(e.timerInterval(), 5);
    ticks(1);
    EXPECT_EQ(band(), bandOf(Time1234, [](int r, int x) { return At{r, x == 23 ? x : -1}; }));
    ticks(23);
    EXPECT_EQ(band(), Time1234);
    EXPECT_EQ(e.TimeDisplay_Flag(), 1);
    EXPECT_EQ(ticksUntilHoldEnds(), 400);
    ticks(1);
    EXPECT_EQ(band(), bandOf(Time1234, [](int r, int x) { return At{r, x >= 1 ? x : -1}; }));
    ticks(23);
    EXPECT_EQ(band(), Dark);
    EXPECT_EQ(ticksUntilEvent(), 25); // s passes 72
}

TEST_F(ShowStylesTest, LongTextScrollsThroughCompletely)
{
    const Rows text = cells6("1234567890"); // 60 columns
    show(TText1, 3, 3, 1, mbsmall, QStringLiteral("1234567890"));
    ASSERT_EQ(e.longTextShow(), 60);
    ticks(12);
    EXPECT_EQ(band(), shifted(text, 0)); // "1234" and no hold for a text
    EXPECT_EQ(e.TimeDisplay_Flag(), 0);
    ticks(18);
    EXPECT_EQ(band(), shifted(text, -36)); // "7890"
    ticks(11);
    EXPECT_EQ(band(), shifted(text, -58)); // the last two columns of the "0"
    EXPECT_EQ(band()[1], "o.......................");
    ticks(1);
    EXPECT_EQ(band(), Dark);
    ticks(1);
    EXPECT_EQ(events, 0);
    ticks(1); // 44 steps: s passes L + 26
    EXPECT_EQ(events, 1);
}

TEST_F(ShowStylesTest, TextScrollRightLeavesWithoutHold)
{
    const Rows text = cells6("12");
    show(TText1, 4, 3, 1, mbsmall, QStringLiteral("12"));
    ticks(1); // columns 0 and 1 take content columns 10 and 11
    EXPECT_EQ(band(), bandOf(text, [](int r, int x) { return At{r, x < 2 ? x + 10 : -1}; }));
    ticks(5);
    EXPECT_EQ(band(), shifted(text, 0));
    EXPECT_EQ(ticksUntilEvent(), 14); // s passes 12 + 26
    EXPECT_EQ(e.TimeDisplay_Flag(), 0);
}

TEST_F(ShowStylesTest, BigDateScrollsLeftStraightThroughAndHoldsScrollingRight)
{
    const Rows date = cells6("10/12/2026");
    show(TDate, 3, 2, 1, mbbig);
    ASSERT_EQ(e.timerInterval(), 38);
    ticks(12);
    EXPECT_EQ(band(), shifted(date, 0));
    EXPECT_EQ(e.TimeDisplay_Flag(), 0);
    ticks(18);
    EXPECT_EQ(band(), shifted(date, -36));
    EXPECT_EQ(ticksUntilEvent(), 14); // 44 steps in all
    EXPECT_EQ(e.TimeDisplay_Flag(), 0);

    show(TDate, 4, 2, 1, mbbig);
    ticks(12); // s = 24: the date's last 24 columns, and the hold
    EXPECT_EQ(band(), shifted(date, -36));
    EXPECT_EQ(e.TimeDisplay_Flag(), 1);
    ticksUntilHoldEnds();
    ticks(18);
    EXPECT_EQ(band(), shifted(date, 0));
    EXPECT_EQ(ticksUntilEvent(), 14);
}

TEST_F(ShowStylesTest, EveryStyleEntersHoldsAndLeavesInItsSteps)
{
    struct Case
    {
        TProgram kind;
        int style, interval;
        int enter; // steps until the hold
        int shift; // columns right of its place the content holds
        int leave; // steps after the hold until the owner is told
    } cases[] = {
        {TTime, 3, 57, 12, 0, 14}, {TTime, 4, 57, 12, 0, 14},  {TTime, 5, 30, 8, 0, 17},
        {TTime, 6, 30, 8, 0, 17},  {TTime, 7, 30, 12, 0, 36},  {TTime, 8, 30, 12, 0, 36},
        {TTime, 9, 30, 8, 0, 17},  {TTime, 10, 30, 8, 0, 17},  {TTime, 11, 30, 8, 7, 17},
        {TTime, 12, 30, 8, 7, 17}, {TTime, 13, 15, 80, 0, 81}, {TTime, 14, 15, 80, 0, 81},
        {TTime, 15, 57, 5, 0, 5},  {TTime, 16, 57, 18, 0, 17}, {TTime, 17, 15, 24, 0, 49},
        {TTem, 3, 57, 12, 0, 14},  {TTem, 6, 30, 8, 0, 17},    {TTem, 13, 15, 80, 0, 81},
        {TTem, 14, 15, 80, 0, 81}, {TTem, 15, 57, 6, 0, 6},    {TTem, 17, 15, 24, 0, 49},
    };
    for (const auto& c : cases) {
        const Rows& content = c.kind == TTime ? Time1234 : Temp25C;
        show(c.kind, c.style, 3, 1, mbmid);
        EXPECT_EQ(e.timerInterval(), c.interval) << c.kind << " style " << c.style;
        EXPECT_EQ(ticksUntilHold(), c.enter) << c.kind << " style " << c.style;
        EXPECT_EQ(band(), shifted(content, c.shift)) << c.kind << " style " << c.style;
        EXPECT_EQ(ticksUntilHoldEnds(), holdTicks()) << c.kind << " style " << c.style;
        EXPECT_EQ(events, 0) << c.kind << " style " << c.style;
        EXPECT_EQ(ticksUntilEvent(), c.leave) << c.kind << " style " << c.style;
        events = 0;
    }
}

TEST_F(ShowStylesTest, TimeKeepsItsMinuteLoopAfterLoop)
{
    show(TTime, 3, 3, 1, mbmid);
    ticksUntilEvent();
    clock.current = clock.current.addSecs(6 * 60); // 12:40 by now
    ticks(12);                                     // the effect runs again from its first step
    EXPECT_EQ(e.TimeDisplay_Flag(), 1);
    EXPECT_EQ(band(), Time1234);
    ticksUntilEvent();
    ticks(12);
    EXPECT_EQ(band(), Time1234);
    EXPECT_EQ(events, 2);

    show(TTime, 3, 3, 1, mbmid); // a new start reads the clock again
    ticks(12);
    EXPECT_EQ(band()[7], ".ooo.ooooo.......o..ooo."); // 12:40: "1", "2", ":", "4", "0"
}

TEST_F(ShowStylesTest, HandlerRestartingDuringAMovingStepStartsAfresh)
{
    e.onReceiveState = [this] {
        ++events;
        e.setStop(true);
        e.setProramShowStyle(5);
        e.setStart(true);
    };
    show(TTime, 17, 1, 0, mbmid); // no hold
    ticksUntilEvent();
    EXPECT_EQ(e.flagTextShow(), 0);
    EXPECT_EQ(e.timerInterval(), 10);
    EXPECT_EQ(band(), Dark);
    ticks(8);
    EXPECT_EQ(band(), Time1234);
}

// ---- width 16 ---------------------------------------------------------------------------

// Small-font glyphs (8 x 8) of the time 00:00, shown on band rows 4-11.
const Rows Small0 = {".ooooo..", "oo..ooo.", "oo.oooo.", "oooo.oo.",
                     "ooo..oo.", "oo...oo.", ".ooooo..", "........"};
const Rows SmallColon = {"........", "...oo...", "...oo...", "........",
                         "........", "...oo...", "...oo...", "........"};

Rows time0000Small()
{
    Rows rows(16, std::string());
    for (int r = 0; r < 16; ++r) {
        for (const Rows* g : {&Small0, &Small0, &SmallColon, &Small0, &Small0})
            rows[std::size_t(r)] += r >= 4 && r < 12 ? (*g)[std::size_t(r - 4)] : "........";
    }
    return rows;
}

class WideShowStylesTest : public ShowStylesTest
{
protected:
    void SetUp() override
    {
        ShowStylesTest::SetUp();
        clock.current = QDateTime(QDate(2026, 12, 10), QTime(0, 0, 0));
        e.setModeWidth(16);
    }
};

TEST_F(WideShowStylesTest, SameMovesOverTheWiderBand)
{
    const Rows time = time0000Small();
    struct Case
    {
        int style, enter, shift, leave;
    } cases[] = {
        {3, 21, 6, 24},  {4, 21, 2, 24},  {5, 16, 0, 17},  {6, 16, 0, 17},   {7, 24, 0, 24},
        {8, 20, 4, 28},  {9, 16, 0, 17},  {10, 16, 0, 17}, {11, 16, 15, 17}, {12, 16, 15, 17},
        {13, 80, 0, 81}, {14, 80, 0, 81}, {15, 8, 0, 8},   {16, 18, 0, 17},  {17, 48, 0, 49},
    };
    for (const auto& c : cases) {
        show(TTime, c.style, 3, 1, mbsmall);
        ASSERT_EQ(e.longTextShow(), c.style >= 5 && c.style <= 14 ? 16
                                    : c.style == 15               ? 8
                                    : c.style == 16               ? 16
                                    : c.style == 17               ? 48
                                                                  : 40)
            << c.style;
        EXPECT_EQ(ticksUntilHold(), c.enter) << "style " << c.style;
        EXPECT_EQ(band(), shifted(time, c.shift, 48, 16)) << "style " << c.style;
        EXPECT_EQ(ticksUntilHoldEnds(), holdTicks()) << "style " << c.style;
        EXPECT_EQ(ticksUntilEvent(), c.leave) << "style " << c.style;
        // Gone again, except after the cell wipe's second reveal and mid-fade.
        if (c.style == 15) {
            EXPECT_EQ(band(), shifted(time, 0, 48, 16));
        } else if (c.style != 16) {
            EXPECT_EQ(band(), Rows(16, std::string(48, '.'))) << "style " << c.style;
        }
        events = 0;
    }
}

TEST_F(WideShowStylesTest, CharactersTakeSixteenStepsACell)
{
    const Rows time = time0000Small();
    show(TTime, 13, 3, 1, mbsmall);
    EXPECT_EQ(e.CellFirst(), 0);
    EXPECT_EQ(e.CellLast(), 7);
    ticks(16);
    EXPECT_EQ(band(), bandOf(
                          time,
                          [](int r, int x) {
                              return At{r, x < 8 ? x : -1};
                          },
                          48, 16));
    EXPECT_EQ(e.CellFirst(), 8);
    show(TTime, 14, 3, 1, mbsmall); // the last character first
    EXPECT_EQ(e.CellFirst(), 32);
    EXPECT_EQ(e.CellLast(), 39);
}

TEST_F(WideShowStylesTest, StaticAndBlinkCentreInTheWiderBand)
{
    const Rows time = time0000Small();
    show(TTime, 1, 3, 1, mbsmall);
    EXPECT_EQ(band(), shifted(time, 4, 48, 16));
    ticks(holdTicks());
    EXPECT_EQ(events, 1);
    show(TTime, 2, 3, 1, mbsmall);
    ticks(1);
    EXPECT_EQ(band(), shifted(time, 4, 48, 16));
    ticks(1);
    EXPECT_EQ(band(), Rows(16, std::string(48, '.')));
}

TEST_F(WideShowStylesTest, BigGlyphsStartNothing)
{
    for (TProgram kind : {TTime, TTem, TDate, TText1}) {
        for (int style : {1, 3}) {
            show(kind, style, 3, 1, mbbig, QStringLiteral("12"));
            EXPECT_FALSE(e.timerEnabled()) << kind << " " << style;
            tick(5000);
            EXPECT_EQ(events, 0) << kind << " " << style;
        }
    }
}

// The setters only store: an owner may change the style of a running entry. Whatever the
// mix, a step never reads or writes outside the buffers.
TEST_F(ShowStylesTest, ChangingTheStyleOfARunningEntryStaysInsideTheBuffers)
{
    for (int m : {8, 16}) {
        e.setModeWidth(std::uint16_t(m));
        for (TProgram kind : {TTime, TTem, TDate, TText1})
            for (int from = 1; from <= 17; ++from)
                for (int to : {3, 9, 11, 13, 14, 15, 16, 17}) {
                    show(kind, from, 1, 0, kind == TDate ? mbbig : mbsmall, QStringLiteral("8-20"));
                    ticks(3);
                    e.setProramShowStyle(to);
                    for (int i = 0; i < 60; ++i)
                        tick(20);
                }
    }
    SUCCEED();
}

} // namespace
