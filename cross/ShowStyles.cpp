/*
 * Holds the style table and the static and blink styles, together with screen buffer helpers that
 * every style uses. find maps a style number from 1 to 17 to its row, plays tests the row's kind
 * bit, and ComposeFrame runs the row's enter or leave move. put, shift, placeRow, feedColumn and
 * darkColumn edit the engine's pingmu_ buffer. They clip to its bounds, so moves may address cells
 * beyond it. Static and blink paint the band, then raise the receive state once the engine's hold
 * has elapsed.
 */
#include "cross/ShowStyles.h"
#include <algorithm>

namespace {

constexpr std::uint8_t kindBit(TProgram k)
{
    // Each TProgram value gets one bit of a byte, so the mask only works for kinds below 8.
    return std::uint8_t(1u << k);
}
constexpr std::uint8_t TimeTemp = kindBit(TTime) | kindBit(TTem);
// Only time and temperature take styles 5-17; date is added for static and the scrolls, and text
// for static, blink and the scrolls.
constexpr std::uint8_t AllShown = TimeTemp | kindBit(TDate) | kindBit(TText1);

} // namespace

const ShowStyles::Style* ShowStyles::find(std::int32_t style)
{
    using S = ShowStyles;
    // Style numbers are the positions in the editors' effect lists, from 1.
    static const Style styles[18] = {
        {},
        /* 1 static */ {19, AllShown, &S::startStatic, &S::tickStatic, nullptr, nullptr},
        /* 2 blink */
        {19, TimeTemp | kindBit(TText1), &S::startBlink, &S::tickBlink, nullptr, nullptr},
        /* 3 scroll left */
        {19, AllShown, &S::startScroll, &S::tickScrollLeft, &S::enterScrollLeft,
         &S::leaveScrollLeft},
        /* 4 scroll right */
        {19, AllShown, &S::startScroll, &S::tickScrollRight, &S::enterScrollRight,
         &S::leaveScrollRight},
        /* 5 drop in */
        {10, TimeTemp, &S::startLines, &S::tickLines, &S::enterDropIn, &S::leaveDropIn},
        /* 6 rise in */
        {10, TimeTemp, &S::startLines, &S::tickLines, &S::enterRiseIn, &S::leaveRiseIn},
        /* 7 close in */
        {10, TimeTemp, &S::startLines, &S::tickCloseIn, &S::enterCloseIn, &S::leaveCloseIn},
        /* 8 open out */
        {10, TimeTemp, &S::startLines, &S::tickOpenOut, &S::enterOpenOut, &S::leaveOpenOut},
        /* 9 diagonal from upper right */
        {10, TimeTemp, &S::startLines, &S::tickLines, &S::enterFromUpperRight,
         &S::leaveFromUpperRight},
        /* 10 diagonal from lower right */
        {10, TimeTemp, &S::startLines, &S::tickLines, &S::enterFromLowerRight,
         &S::leaveFromLowerRight},
        /* 11 diagonal down-right */
        {10, TimeTemp, &S::startLines, &S::tickLines, &S::enterDownRight, &S::leaveDownRight},
        /* 12 diagonal up-right */
        {10, TimeTemp, &S::startLines, &S::tickLines, &S::enterUpRight, &S::leaveUpRight},
        /* 13 characters drop in */
        {5, TimeTemp, &S::startCharactersDrop, &S::tickCharactersDrop, &S::enterCharactersDrop,
         &S::leaveCharactersDrop},
        /* 14 characters rise in */
        {5, TimeTemp, &S::startCharactersRise, &S::tickCharactersRise, &S::enterCharactersRise,
         &S::leaveCharactersRise},
        /* 15 cell wipe */
        {19, TimeTemp, &S::startCellWipe, &S::tickCellWipe, &S::enterCellWipe, &S::leaveCellWipe},
        /* 16 fade */ {19, TimeTemp, &S::startFade, &S::tickFade, nullptr, nullptr},
        /* 17 column wipe */
        {5, TimeTemp, &S::startColumnWipe, &S::tickColumnWipe, &S::enterColumnWipe,
         &S::leaveColumnWipe},
    };
    // Row 0 is empty so that an index equals its style number; this check keeps that row from ever
    // being returned.
    if (style < 1 || style > 17)
        return nullptr;
    return &styles[style];
}

bool ShowStyles::plays(const Style* style, TProgram kind)
{
    // A null style, meaning an unknown number, plays no kind.
    return style && (style->kinds & kindBit(kind));
}

void ShowStyles::ComposeFrame(CrossEngine& e, int s, bool leaving, std::int32_t style)
{
    const Style* st = find(style);
    if (!st)
        return;
    // Static, blink and fade have no moves, so ComposeFrame leaves the buffer unchanged for them.
    const MoveFn move = leaving ? st->leave : st->enter;
    if (move)
        move(e, s);
}

// ---- screen buffer ----------------------------------------------------------------------

void ShowStyles::put(CrossEngine& e, int row, int column, std::uint8_t v)
{
    // Columns are checked against each row's own length, so rows of different widths are handled.
    if (row < 0 || row >= int(e.pingmu_.size()) || column < 0)
        return;
    auto& line = e.pingmu_[std::size_t(row)];
    if (column < int(line.size()))
        line[std::size_t(column)] = v;
}

void ShowStyles::shift(CrossEngine& e, int r0, int r1, int c0, int c1, int dr, int dc)
{
    auto& p = e.pingmu_;
    if (p.empty())
        return;
    r0 = std::max(r0, 0);
    c0 = std::max(c0, 0);
    r1 = std::min(r1, int(p.size()) - 1);
    // The column limit comes from row 0 alone, so every row is taken to be at least that wide.
    c1 = std::min(c1, int(p[0].size()) - 1);
    if (r0 > r1 || c0 > c1)
        return;
    // Walk against the direction of the move, so every source is read before it is written.
    const int rFirst = dr > 0 ? r1 : r0, rStep = dr > 0 ? -1 : 1;
    const int cFirst = dc > 0 ? c1 : c0, cStep = dc > 0 ? -1 : 1;
    for (int r = rFirst; r >= r0 && r <= r1; r += rStep) {
        const int from = r - dr;
        for (int c = cFirst; c >= c0 && c <= c1; c += cStep) {
            const int fc = c - dc;
            const bool inside = from >= r0 && from <= r1 && fc >= c0 && fc <= c1;
            p[std::size_t(r)][std::size_t(c)] =
                inside ? p[std::size_t(from)][std::size_t(fc)] : std::uint8_t(0);
        }
    }
}

void ShowStyles::placeRow(CrossEngine& e, int row, int contentRow, int n, int c0, int c1)
{
    // n shifts the content right: with n = 2, column 5 takes content column 3.
    for (int c = c0; c <= c1; ++c)
        put(e, row, c, e.contentBit(contentRow, c - n));
}

void ShowStyles::feedColumn(CrossEngine& e, int column, int contentColumn)
{
    // Only rows 0 to H - 1 are fed, so the margin rows of the diagonal moves are left alone.
    for (int r = 0; r < H(e); ++r)
        put(e, r, column, e.contentBit(r, contentColumn));
}

void ShowStyles::darkColumn(CrossEngine& e, int column)
{
    for (int r = 0; r < H(e); ++r)
        put(e, r, column, 0);
}

void ShowStyles::startMoving(CrossEngine& e, int contentWidth, int interval)
{
    e.setHoldTime();
    e.TimeDisplay_Flag_ = 0;
    e.TimeDisplay_start_ = 0;
    // The content width is kept in FlagTimeLenghth_ for the tick functions, which read it on every
    // step.
    e.FlagTimeLenghth_ = contentWidth;
    e.setTimer(false, interval);
    e.timerTag_ = 0;
    e.setTimerEnabled(true);
}

// ---- 1: static --------------------------------------------------------------------------

void ShowStyles::startStatic(CrossEngine& e, TProgram kind, int contentWidth, int interval)
{
    // Only text is clamped to the band; other kinds are drawn at their full width.
    if (kind == TText1)
        e.DrawStaticTextClamped(contentWidth);
    else
        e.DrawStaticText(contentWidth);
    e.setHoldTime();
    e.startHold();
    e.setTimer(true, interval);
}

// The band is not repainted; the entry has been shown once its hold time has passed.
void ShowStyles::tickStatic(CrossEngine& e, TProgram)
{
    if (e.holdElapsed())
        e.raiseReceiveState();
}

// ---- 2: blink ---------------------------------------------------------------------------

void ShowStyles::startBlink(CrossEngine& e, TProgram, int contentWidth, int interval)
{
    // Blink paints nothing at start; the first tick paints the on phase because the tag is set to
    // 0 here.
    e.FlagTimeLenghth_ = contentWidth;
    e.setTimer(false, interval);
    e.timerTag_ = 0;
    e.setHoldTime();
    e.startHold();
    e.setTimerEnabled(true);
}

// On for one step, off for the next: the tag word holds the phase. Off darkens only the
// content's own columns.
void ShowStyles::tickBlink(CrossEngine& e, TProgram kind)
{
    const int w = W(e), m = H(e);
    // At width 8, w is 24; content 10 wide gives o = 7 and fills columns 7 to 16. Content 28 wide,
    // which only non-text kinds keep, gives o = -2: no column is outside and column x shows
    // content column x + 2.
    int a = e.FlagTimeLenghth_;
    if (kind == TText1)
        a = std::min(a, w);
    const int o = (w - a) / 2;
    if (e.timerTag_ == 0) {
        for (int x = 0; x < w; ++x)
            for (int r = 0; r < m; ++r) {
                const bool outside = x < o || x > w - 1 - o;
                // A false return ends the tick before the phase flips and before the hold check,
                // so the same phase goes on at the next tick.
                if (!e.stepPaintBandDot(x, r, outside ? 0 : e.contentBit(r, x - o)))
                    return;
            }
    } else {
        // The clamps keep a negative o inside the band.
        for (int x = std::max(o, 0); x <= std::min(w - 1 - o, w - 1); ++x)
            for (int r = 0; r < m; ++r)
                if (!e.stepPaintBandDot(x, r, 0))
                    return;
    }
    e.timerTag_ = e.timerTag_ == 0 ? 1 : 0;
    // The hold is checked only after a full phase has been painted.
    if (e.holdElapsed())
        e.raiseReceiveState();
}
