// Styles 3-12 and 17: one phase machine (enter, hold, leave), each style with its row of
// constants and its pair of buffer moves. Everything moves in pingmu, whose rows 0 .. m - 1 and
// columns 0 .. 3m - 1 are the band; content row k and column j come from MyArray.
#include "cross/ShowStyles.h"

// Phase 1 waits out the hold and paints nothing; otherwise a step moves the buffer, paints
// the band and adds its step to s. Reaching the hold point starts the hold; passing the end
// starts the effect over and tells the owner the entry has been shown once.
void ShowStyles::runPhases(CrossEngine& e, const Phases& p)
{
    if (e.TimeDisplay_Flag_ == 1) {
        if (e.holdElapsed())
            e.TimeDisplay_Flag_ = 2;
        return;
    }
    e.PlayingAni_ = true;
    ComposeFrame(e, e.flagTextShow_, p.leaving, e.FProramShowStyle);
    if (!e.stepPaintScreenBuffer())
        return;
    e.flagTextShow_ += p.step;
    if (e.flagTextShow_ == p.hold) {
        e.TimeDisplay_Flag_ = 1;
        e.startHold();
    }
    if (e.flagTextShow_ > p.endPast) {
        e.flagTextShow_ = 0;
        e.TimeDisplay_Flag_ = 0;
        e.raiseReceiveState(); // last: the owner may restart the cross from here
    }
}

// ---- set-up -----------------------------------------------------------------------------

// Scrolls keep the content width rendering gave (24 for the time at width 8).
void ShowStyles::startScroll(CrossEngine& e, TProgram, int contentWidth, int interval)
{
    startMoving(e, contentWidth, interval);
}

// Styles 5-12 move whole rows and columns: one step per band row.
void ShowStyles::startLines(CrossEngine& e, TProgram, int contentWidth, int interval)
{
    e.longTextShow_ = H(e);
    startMoving(e, contentWidth, interval);
}

void ShowStyles::startColumnWipe(CrossEngine& e, TProgram, int contentWidth, int interval)
{
    e.TimeDisplay_isbool_ = true;
    e.longTextShow_ = W(e);
    startMoving(e, contentWidth, interval);
}

// ---- phases: step, leaving from, hold point, end ----------------------------------------

// Two columns a step. Leaves once every content column has been fed; holds with the whole
// time or temperature in view (the date and the text go straight through).
void ShowStyles::tickScrollLeft(CrossEngine& e, TProgram kind)
{
    const int s = e.flagTextShow_, L = e.longTextShow_;
    const bool holds = kind == TTime || kind == TTem;
    runPhases(e, {2, s > L, holds ? (wide(e) ? 42 : 24) : NoHold, L + (wide(e) ? 48 : 26)});
}

// As scroll left; the date holds too, and a text leaves one step earlier (its first fed
// columns lie before the content anyway).
void ShowStyles::tickScrollRight(CrossEngine& e, TProgram kind)
{
    const int s = e.flagTextShow_, L = e.longTextShow_;
    const bool text = kind == TText1;
    runPhases(e, {2, text ? s >= L : s > L, text ? NoHold : (wide(e) ? 42 : 24),
                  L + (wide(e) ? 48 : 26)});
}

// Drop in, rise in and the four diagonals: a row a step, held once every row is in.
void ShowStyles::tickLines(CrossEngine& e, TProgram)
{
    const int s = e.flagTextShow_, L = e.longTextShow_;
    runPhases(e, {1, s >= H(e), H(e), L + 16});
}

// Each half of the band takes a column a step: held once the halves are full.
void ShowStyles::tickCloseIn(CrossEngine& e, TProgram)
{
    const int s = e.flagTextShow_, half = W(e) / 2;
    runPhases(e, {1, s >= half, half, 47}); // ends at s = 48
}

namespace {
// Open out holds after 12 steps at width 8, 20 at width 16: the 40 columns of the time there
// open from the centre of the band.
int openOutHold(int m)
{
    return m == 16 ? 20 : 12;
}
} // namespace

void ShowStyles::tickOpenOut(CrossEngine& e, TProgram)
{
    const int s = e.flagTextShow_, hold = openOutHold(e.FModeWidth);
    runPhases(e, {1, s >= hold, hold, 47}); // ends at s = 48
}

void ShowStyles::tickColumnWipe(CrossEngine& e, TProgram)
{
    const int s = e.flagTextShow_, L = e.longTextShow_;
    runPhases(e, {1, s >= W(e), W(e), L + 48});
}

// ---- moves: entering | leaving ----------------------------------------------------------

// 3: the band moves 2 columns left; the last two columns take content columns s and s + 1 |
// go dark.
void ShowStyles::enterScrollLeft(CrossEngine& e, int s)
{
    shift(e, 0, H(e) - 1, 0, W(e) - 1, 0, -2);
    feedColumn(e, W(e) - 2, s);
    feedColumn(e, W(e) - 1, s + 1);
}
void ShowStyles::leaveScrollLeft(CrossEngine& e, int)
{
    shift(e, 0, H(e) - 1, 0, W(e) - 1, 0, -2);
}

// 4: the band moves 2 columns right; columns 0 and 1 take content columns L - s - 2 and
// L - s - 1 | go dark.
void ShowStyles::enterScrollRight(CrossEngine& e, int s)
{
    const int L = e.longTextShow_;
    shift(e, 0, H(e) - 1, 0, W(e) - 1, 0, 2);
    feedColumn(e, 0, L - s - 2);
    feedColumn(e, 1, L - s - 1);
}
void ShowStyles::leaveScrollRight(CrossEngine& e, int)
{
    shift(e, 0, H(e) - 1, 0, W(e) - 1, 0, 2);
}

// 5: the band moves 1 row down; row 0 takes content row m - 1 - s | goes dark.
void ShowStyles::enterDropIn(CrossEngine& e, int s)
{
    shift(e, 0, H(e) - 1, 0, W(e) - 1, 1, 0);
    placeRow(e, 0, H(e) - 1 - s, 0, 0, W(e) - 1);
}
void ShowStyles::leaveDropIn(CrossEngine& e, int)
{
    shift(e, 0, H(e) - 1, 0, W(e) - 1, 1, 0);
}

// 6: the band moves 1 row up; the bottom row takes content row s | goes dark.
void ShowStyles::enterRiseIn(CrossEngine& e, int s)
{
    shift(e, 0, H(e) - 1, 0, W(e) - 1, -1, 0);
    placeRow(e, H(e) - 1, s, 0, 0, W(e) - 1);
}
void ShowStyles::leaveRiseIn(CrossEngine& e, int)
{
    shift(e, 0, H(e) - 1, 0, W(e) - 1, -1, 0);
}

// 7: the left half moves 1 right, the right half 1 left, so content closes in from both
// edges and disappears at the centre; column 0 takes content column half - 1 - s, the last
// column content column half + s | both go dark.
void ShowStyles::enterCloseIn(CrossEngine& e, int s)
{
    const int half = W(e) / 2;
    leaveCloseIn(e, s);
    feedColumn(e, 0, half - 1 - s);
    feedColumn(e, W(e) - 1, half + s);
}
void ShowStyles::leaveCloseIn(CrossEngine& e, int)
{
    const int half = W(e) / 2;
    shift(e, 0, H(e) - 1, 0, half - 1, 0, 1);
    shift(e, 0, H(e) - 1, half, W(e) - 1, 0, -1);
}

// 8: the left half moves 1 left, the right half 1 right, so content opens from the centre;
// the centre columns take content columns s and 2 x hold - 1 - s (23 - s at width 8) | go
// dark.
void ShowStyles::enterOpenOut(CrossEngine& e, int s)
{
    const int half = W(e) / 2;
    leaveOpenOut(e, s);
    feedColumn(e, half - 1, s);
    feedColumn(e, half, 2 * openOutHold(e.FModeWidth) - 1 - s);
}
void ShowStyles::leaveOpenOut(CrossEngine& e, int)
{
    const int half = W(e) / 2;
    shift(e, 0, H(e) - 1, 0, half - 1, 0, -1);
    shift(e, 0, H(e) - 1, half, W(e) - 1, 0, 1);
}

// 9-12 move rows 0 .. m + 1 and columns 0 .. 4m of the buffer; an incoming row is placed n
// columns right over columns 0 .. n + 4m, so content travels outside the band before it
// reaches it.

// 9: down and left; row 0 takes content row m - 1 - s placed m - 1 - s right (every row
// reaches its place as the entering ends) | up and right; the bottom band row and column 0
// go dark.
void ShowStyles::enterFromUpperRight(CrossEngine& e, int s)
{
    const int last = marginLast(e), k = H(e) - 1 - s;
    shift(e, 0, H(e) + 1, 0, last, 1, -1);
    placeRow(e, 0, k, k, 0, k + last);
}
void ShowStyles::leaveFromUpperRight(CrossEngine& e, int)
{
    shift(e, 0, H(e) + 1, 0, marginLast(e), -1, 1);
    for (int c = 0; c <= marginLast(e); ++c)
        put(e, H(e) - 1, c, 0);
}

// 10: up and left; the bottom row takes content row s placed m - 1 - s right | down and
// right; row 0 and column 0 go dark.
void ShowStyles::enterFromLowerRight(CrossEngine& e, int s)
{
    const int last = marginLast(e), n = H(e) - 1 - s;
    shift(e, 0, H(e) + 1, 0, last, -1, -1);
    placeRow(e, H(e) - 1, s, n, 0, n + last);
}
void ShowStyles::leaveFromLowerRight(CrossEngine& e, int)
{
    shift(e, 0, H(e) + 1, 0, marginLast(e), 1, 1);
}

// 11: down and right; row 0 takes content row m - 1 - s placed s right (every row ends
// m - 1 columns right of its place) | up and left.
void ShowStyles::enterDownRight(CrossEngine& e, int s)
{
    const int last = marginLast(e);
    shift(e, 0, H(e) + 1, 0, last, 1, 1);
    placeRow(e, 0, H(e) - 1 - s, s, 0, s + last);
}
void ShowStyles::leaveDownRight(CrossEngine& e, int)
{
    shift(e, 0, H(e) + 1, 0, marginLast(e), -1, -1);
}

// 12: up and right; the bottom row takes content row s placed s right | down and left; row 0
// and column 4m go dark.
void ShowStyles::enterUpRight(CrossEngine& e, int s)
{
    const int last = marginLast(e);
    shift(e, 0, H(e) + 1, 0, last, -1, 1);
    placeRow(e, H(e) - 1, s, s, 0, s + last);
}
void ShowStyles::leaveUpRight(CrossEngine& e, int)
{
    shift(e, 0, H(e) + 1, 0, marginLast(e), 1, -1);
}

// 17: reveal content column 3m - 1 - s | column s - 3m goes dark (up to column 4m).
void ShowStyles::enterColumnWipe(CrossEngine& e, int s)
{
    const int column = W(e) - 1 - s;
    feedColumn(e, column, column);
}
void ShowStyles::leaveColumnWipe(CrossEngine& e, int s)
{
    if (s - W(e) <= marginLast(e))
        darkColumn(e, s - W(e));
}
