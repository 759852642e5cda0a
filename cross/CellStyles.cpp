// Styles 13-16, which keep rules of their own: characters dropping or rising in one cell at a
// time, the cell wipe and the fade.
#include "cross/ShowStyles.h"
#include <algorithm>

namespace {

// A character cell takes m steps; a pass is 80 steps: ten cells at width 8, five at width 16.
constexpr int PassSteps = 80;

} // namespace

// All three bytes when red is lit, else only green (lime and white, the colours offered, fade
// evenly). A byte stops at 0 instead of borrowing from its neighbour.
TColor fadeColor(TColor c, int S)
{
    const auto less = [S](std::uint8_t b) { return std::uint8_t(std::max(int(b) - S, 0)); };
    if (colorRed(c) != 0)
        return rgbColor(less(colorRed(c)), less(colorGreen(c)), less(colorBlue(c)));
    return rgbColor(colorRed(c), less(colorGreen(c)), colorBlue(c));
}

// ---- 13, 14: characters drop in, rise in --------------------------------------------------

// Drop in starts with the first character's cell, rise in with the last one's (at width 8
// the last cell ends at the band's edge: the time's separator shares a column).
void ShowStyles::firstCell(CrossEngine& e, int contentWidth, bool drop)
{
    const int w = e.glyphWidth_;
    const int end = e.FModeWidth == 8 ? W(e) : contentWidth;
    e.cellFirst_ = drop ? 0 : end - w;
    e.cellLast_ = drop ? w - 1 : end - 1;
}

// The cell moves a glyph width on, right for drop in and left for rise in; the time at width
// 8 steps over its 4-column separator cell (10-13).
void ShowStyles::nextCell(CrossEngine& e, TProgram kind, bool drop)
{
    int& first = e.cellFirst_;
    int& last = e.cellLast_;
    const int w = e.glyphWidth_;
    if (e.FModeWidth == 8 && kind == TTime) {
        if (drop && last == 9) {
            first = 10, last = 13;
            return;
        }
        if (drop && last == 13) {
            first = 14, last = 18;
            return;
        }
        if (!drop && last == 13) {
            first = 5, last = 9;
            return;
        }
        if (!drop && last == 18) {
            first = 10, last = 13;
            return;
        }
    }
    first += drop ? w : -w;
    last += drop ? w : -w;
}

void ShowStyles::startCharacters(CrossEngine& e, int contentWidth, int interval, bool drop)
{
    e.TimeDisplay_Sum_ = 0;
    e.TimeDisplay_isbool_ = true;
    e.longTextShow_ = H(e);
    firstCell(e, contentWidth, drop);
    startMoving(e, contentWidth, interval);
}

void ShowStyles::startCharactersDrop(CrossEngine& e, TProgram, int contentWidth, int interval)
{
    startCharacters(e, contentWidth, interval, true);
}

void ShowStyles::startCharactersRise(CrossEngine& e, TProgram, int contentWidth, int interval)
{
    startCharacters(e, contentWidth, interval, false);
}

// The first pass (isbool) brings the characters in one cell after another and then moves the
// cell on beyond the band; the hold follows; the second pass takes them out in the same
// order, and the step after it tells the owner.
void ShowStyles::tickCharacters(CrossEngine& e, TProgram kind, bool drop)
{
    if (e.TimeDisplay_Flag_ == 1) {
        const bool elapsed = e.holdElapsed();
        if (!e.TimeDisplay_loop_ && elapsed) {
            e.TimeDisplay_Flag_ = 2;
            e.TimeDisplay_loop_ = true;
        } else if (e.TimeDisplay_loop_) {
            e.TimeDisplay_Flag_ = 0;
            e.TimeDisplay_loop_ = false;
            e.raiseReceiveState();
        }
        return;
    }
    ComposeFrame(e, e.flagTextShow_, !e.TimeDisplay_isbool_, e.FProramShowStyle);
    if (!e.stepPaintScreenBuffer())
        return;
    ++e.flagTextShow_;
    ++e.TimeDisplay_Sum_;
    if (e.flagTextShow_ != e.longTextShow_)
        return;
    e.flagTextShow_ = 0;
    e.TimeDisplay_Flag_ = 0;
    if (e.TimeDisplay_Sum_ % 8 != 0)
        return;
    if (e.TimeDisplay_Sum_ == PassSteps) {
        firstCell(e, e.FlagTimeLenghth_, drop);
        e.TimeDisplay_Sum_ = 0;
        e.TimeDisplay_isbool_ = !e.TimeDisplay_isbool_;
        e.TimeDisplay_Flag_ = 1;
        e.startHold();
        if (drop)
            e.TimeDisplay_Preview_ = true;
    } else {
        nextCell(e, kind, drop);
    }
}

void ShowStyles::tickCharactersDrop(CrossEngine& e, TProgram kind)
{
    tickCharacters(e, kind, true);
}

void ShowStyles::tickCharactersRise(CrossEngine& e, TProgram kind)
{
    tickCharacters(e, kind, false);
}

// 13: within the cell, the rows move 1 down; row 0 takes content row m - 1 - s | goes dark.
void ShowStyles::enterCharactersDrop(CrossEngine& e, int s)
{
    leaveCharactersDrop(e, s);
    placeRow(e, 0, H(e) - 1 - s, 0, e.cellFirst_, e.cellLast_);
}
void ShowStyles::leaveCharactersDrop(CrossEngine& e, int)
{
    shift(e, 0, H(e) - 1, e.cellFirst_, e.cellLast_, 1, 0);
}

// 14: within the cell, the rows move 1 up; the bottom row takes content row s | goes dark.
void ShowStyles::enterCharactersRise(CrossEngine& e, int s)
{
    leaveCharactersRise(e, s);
    placeRow(e, H(e) - 1, s, 0, e.cellFirst_, e.cellLast_);
}
void ShowStyles::leaveCharactersRise(CrossEngine& e, int)
{
    shift(e, 0, H(e) - 1, e.cellFirst_, e.cellLast_, -1, 0);
}

// ---- 15: cell wipe ----------------------------------------------------------------------

// One step per column of a cell.
void ShowStyles::startCellWipe(CrossEngine& e, TProgram, int contentWidth, int interval)
{
    e.TimeDisplay_Sum_ = 0;
    e.TimeDisplay_isbool_ = true;
    e.longTextShow_ = e.glyphWidth_;
    startMoving(e, contentWidth, interval);
}

// Reveal, hold, darken, reveal again; the owner hears of it when the second reveal is done.
void ShowStyles::tickCellWipe(CrossEngine& e, TProgram)
{
    if (e.TimeDisplay_Flag_ == 1) {
        if (e.holdElapsed()) {
            e.TimeDisplay_Flag_ = 2;
            e.flagTextShow_ = 0;
            ComposeFrame(e, 0, true, e.FProramShowStyle);
        }
        return;
    }
    const int L = e.longTextShow_;
    ComposeFrame(e, e.flagTextShow_, e.flagTextShow_ >= L, e.FProramShowStyle);
    if (!e.stepPaintScreenBuffer())
        return;
    ++e.flagTextShow_;
    if (e.flagTextShow_ < L)
        return;
    e.TimeDisplay_isbool_ = !e.TimeDisplay_isbool_;
    if (!e.TimeDisplay_isbool_) {
        e.TimeDisplay_Flag_ = 1;
        e.startHold();
    } else {
        e.flagTextShow_ = 0;
        e.TimeDisplay_Flag_ = 0;
        e.raiseReceiveState();
    }
}

// 15: each cell reveals its columns from its right edge: at width 8 columns 4 - s, 9 - s,
// 18 - s, 23 - s and from s = 1 on 14 - s for the time, 5 - s, 11 - s, 23 - s and from s = 1
// on 17 - s for the temperature; at width 16 every 8-column cell of the band | rows
// 0 .. m - 1, columns 0 .. 4m go dark.
void ShowStyles::enterCellWipe(CrossEngine& e, int s)
{
    const auto reveal = [&e](int column) { feedColumn(e, column, column); };
    if (e.FModeWidth == 8) {
        const bool time = e.FProgramStyle == TTime;
        const int cells[2][4] = {{4, 9, 18, 23}, {5, 11, 23, -1}};
        for (int end : cells[time ? 0 : 1])
            if (end >= 0)
                reveal(end - s);
        if (s > 0)
            reveal((time ? 14 : 17) - s);
        return;
    }
    for (int first = 0; first < W(e); first += e.glyphWidth_)
        reveal(first + e.glyphWidth_ - 1 - s);
}
void ShowStyles::leaveCellWipe(CrossEngine& e, int)
{
    for (int c = 0; c <= marginLast(e); ++c)
        darkColumn(e, c);
}

// ---- 16: fade ---------------------------------------------------------------------------

void ShowStyles::startFade(CrossEngine& e, TProgram, int contentWidth, int interval)
{
    e.TimeDisplay_Sum_ = 255;
    e.TimeDisplay_isbool_ = true;
    e.longTextShow_ = H(e);
    startMoving(e, contentWidth, interval);
}

// S = TimeDisplay_Sum dims the text colour: from 255 it fades in by 15 a step to 0, holds
// (S = 0 paints nothing and starts the hold), then fades out to 255. isbool is the direction,
// loop flips at every 255: the owner hears of it on each step while loop is off.
void ShowStyles::tickFade(CrossEngine& e, TProgram)
{
    if (e.TimeDisplay_Flag_ == 1) {
        if (e.holdElapsed())
            e.TimeDisplay_Flag_ = 2;
        return;
    }
    int& S = e.TimeDisplay_Sum_;
    if (S == 0) {
        e.TimeDisplay_isbool_ = true;
    } else if (S == 255) {
        e.TimeDisplay_isbool_ = false;
        e.TimeDisplay_loop_ = !e.TimeDisplay_loop_;
    }
    if (S == 0) {
        e.TimeDisplay_Flag_ = 1;
        S = 15;
        e.startHold();
        return;
    }
    S += e.TimeDisplay_isbool_ ? 15 : -15;
    const TColor lit = fadeColor(e.FTextColor, S);
    for (int x = 0; x < W(e); ++x)
        for (int r = 0; r < H(e); ++r)
            if (!e.stepPaintBandDot(x, r, e.contentBit(r, x), lit, e.FBackGroundColor))
                return;
    if (!e.TimeDisplay_loop_)
        e.raiseReceiveState();
}
