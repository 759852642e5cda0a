#pragma once
// The show styles of the cross in one table: per style the step timer's multiplier, the kinds
// it plays, its set-up when an entry starts, its step on every tick, and for the moving styles
// the pair of moves of the screen buffer, one while content enters and one while it leaves.
// Internal to the engine: the styles run CrossEngine's playback state.
#include "cross/CrossEngine.h"

struct ShowStyles
{
    using StartFn = void (*)(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    using TickFn = void (*)(CrossEngine& e, TProgram kind);
    using MoveFn = void (*)(CrossEngine& e, int s);
    struct Style
    {
        int multiplier = 0;     // step interval = speed x multiplier
        std::uint8_t kinds = 0; // bit per TProgram the style plays
        StartFn start = nullptr;
        TickFn tick = nullptr;
        MoveFn enter = nullptr; // ComposeFrame while content enters
        MoveFn leave = nullptr; // and while it leaves
    };

    // nullptr for a number that is no style.
    static const Style* find(std::int32_t style);
    static bool plays(const Style* style, TProgram kind);
    static void ComposeFrame(CrossEngine& e, int s, bool leaving, std::int32_t style);

    // ShowStyles.cpp: static and blink.
    static void startStatic(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void tickStatic(CrossEngine& e, TProgram kind);
    static void startBlink(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void tickBlink(CrossEngine& e, TProgram kind);

    // MovingStyles.cpp: the styles of the one phase machine (3-12, 17).
    static void startScroll(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void startLines(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void startColumnWipe(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void tickScrollLeft(CrossEngine& e, TProgram kind);
    static void tickScrollRight(CrossEngine& e, TProgram kind);
    static void tickLines(CrossEngine& e, TProgram kind);
    static void tickCloseIn(CrossEngine& e, TProgram kind);
    static void tickOpenOut(CrossEngine& e, TProgram kind);
    static void tickColumnWipe(CrossEngine& e, TProgram kind);
    static void enterScrollLeft(CrossEngine& e, int s);
    static void leaveScrollLeft(CrossEngine& e, int s);
    static void enterScrollRight(CrossEngine& e, int s);
    static void leaveScrollRight(CrossEngine& e, int s);
    static void enterDropIn(CrossEngine& e, int s);
    static void leaveDropIn(CrossEngine& e, int s);
    static void enterRiseIn(CrossEngine& e, int s);
    static void leaveRiseIn(CrossEngine& e, int s);
    static void enterCloseIn(CrossEngine& e, int s);
    static void leaveCloseIn(CrossEngine& e, int s);
    static void enterOpenOut(CrossEngine& e, int s);
    static void leaveOpenOut(CrossEngine& e, int s);
    static void enterFromUpperRight(CrossEngine& e, int s);
    static void leaveFromUpperRight(CrossEngine& e, int s);
    static void enterFromLowerRight(CrossEngine& e, int s);
    static void leaveFromLowerRight(CrossEngine& e, int s);
    static void enterDownRight(CrossEngine& e, int s);
    static void leaveDownRight(CrossEngine& e, int s);
    static void enterUpRight(CrossEngine& e, int s);
    static void leaveUpRight(CrossEngine& e, int s);
    static void enterColumnWipe(CrossEngine& e, int s);
    static void leaveColumnWipe(CrossEngine& e, int s);

    // CellStyles.cpp: the styles with rules of their own (13-16).
    static void startCharactersDrop(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void startCharactersRise(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void startCellWipe(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void startFade(CrossEngine& e, TProgram kind, int contentWidth, int interval);
    static void tickCharactersDrop(CrossEngine& e, TProgram kind);
    static void tickCharactersRise(CrossEngine& e, TProgram kind);
    static void tickCellWipe(CrossEngine& e, TProgram kind);
    static void tickFade(CrossEngine& e, TProgram kind);
    static void enterCharactersDrop(CrossEngine& e, int s);
    static void leaveCharactersDrop(CrossEngine& e, int s);
    static void enterCharactersRise(CrossEngine& e, int s);
    static void leaveCharactersRise(CrossEngine& e, int s);
    static void enterCellWipe(CrossEngine& e, int s);
    static void leaveCellWipe(CrossEngine& e, int s);

private:
    // The band is W = 3m columns by H = m rows; the diagonal moves reach column 4m (32 at
    // width 8) and rows 0 .. m + 1, the margin content travels through before the band.
    static int W(const CrossEngine& e) { return 3 * e.FModeWidth; }
    static int H(const CrossEngine& e) { return e.FModeWidth; }
    static int marginLast(const CrossEngine& e) { return 4 * e.FModeWidth; }
    static bool wide(const CrossEngine& e) { return e.FModeWidth == 16; }

    // Set-up shared by every moving style: hold time, entering phase, timer on.
    static void startMoving(CrossEngine& e, int contentWidth, int interval);

    // One step of the phase machine of styles 3-12 and 17: the step added to s, whether this
    // step leaves (s before the step), the hold point and the last s that does not yet end.
    struct Phases
    {
        int step;
        bool leaving;
        int hold; // NoHold: straight through
        int endPast;
    };
    static constexpr int NoHold = -1;
    static void runPhases(CrossEngine& e, const Phases& p);

    static void startCharacters(CrossEngine& e, int contentWidth, int interval, bool drop);
    static void tickCharacters(CrossEngine& e, TProgram kind, bool drop);
    static void firstCell(CrossEngine& e, int contentWidth, bool drop);
    static void nextCell(CrossEngine& e, TProgram kind, bool drop);

    // Screen buffer moves. Cells outside the buffer are skipped.
    static void put(CrossEngine& e, int row, int column, std::uint8_t v);
    // Moves rows r0..r1, columns c0..c1 by dr rows and dc columns: what leaves the region is
    // lost, the cells vacated go dark.
    static void shift(CrossEngine& e, int r0, int r1, int c0, int c1, int dr, int dc);
    // Buffer row `row`, columns c0..c1, takes content row `contentRow` placed n columns right:
    // column c takes content column c - n.
    static void placeRow(CrossEngine& e, int row, int contentRow, int n, int c0, int c1);
    // Column `column` of the band rows takes content column `contentColumn`.
    static void feedColumn(CrossEngine& e, int column, int contentColumn);
    static void darkColumn(CrossEngine& e, int column);
};
