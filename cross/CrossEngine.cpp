/*
 * Drives the preview of a cross-shaped dot display on a canvas. For width m the grid is 3m by 3m
 * dots. The four m-by-m corners take the corner colour, the top and bottom arms hold the mini
 * cross, and rows m..2m-1 form the band where content plays. Property setters repaint what they
 * touch. setStart renders the entry into MyArray_ and hands it to its show style; each step
 * through SteptimeTimer lets the style compose frames into pingmu_ and paint them dot by dot.
 * Playback state lives in the TimeDisplay_ fields, which ResetPlayback clears and the styles
 * advance.
 */
#include "cross/CrossEngine.h"
#include "cross/ShowStyles.h"
#include <algorithm>

namespace {

// Mini cross per width: byte ((c div 8) * m + r), bit 7 - (c mod 8); a 0 bit is lit.
const std::uint8_t MiniCross8[8] = {0xC3, 0xDB, 0x18, 0x7E, 0x7E, 0x18, 0xDB, 0xC3};
const std::uint8_t MiniCross16[32] = {
    0xF0, 0xF0, 0xF3, 0xF3, 0x03, 0x03, 0x3F, 0x3F, 0x3F, 0x3F, 0x03, 0x03, 0xF3, 0xF3, 0xF0, 0xF0,
    0x0F, 0x0F, 0xCF, 0xCF, 0xC0, 0xC0, 0xFC, 0xFC, 0xFC, 0xFC, 0xC0, 0xC0, 0xCF, 0xCF, 0x0F, 0x0F};
const std::uint8_t MiniCross24[72] = {
    0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0x00, 0x00, 0x00, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F,
    0x00, 0x00, 0x00, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0xFC, 0x00, 0x00, 0x00, 0x7E, 0x7E, 0x7E,
    0x7E, 0x7E, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E,
    0x00, 0x00, 0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x00, 0x00, 0x00, 0xF8, 0xF8, 0xF8,
    0xF8, 0xF8, 0xF8, 0x00, 0x00, 0x00, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F};

// Returns null for any width without a table. setModeWidth uses that to refuse the width, and
// DrawMiniCross uses it to draw nothing.
const std::uint8_t* miniCrossTable(int m)
{
    switch (m) {
    case 8:
        return MiniCross8;
    case 16:
        return MiniCross16;
    case 24:
        return MiniCross24;
    default:
        return nullptr;
    }
}

} // namespace

CrossEngine::CrossEngine(CrossCanvas* canvas) : canvas_(canvas)
{
    // Sets up width 24 with its geometry and colours before the first full repaint. A null canvas
    // only skips the drawing.
    InitDefaults(24);
    ClearDisplay();
    setTimer(false, 1000);
}

// ---- properties -------------------------------------------------------------------------

void CrossEngine::setMiniCrossColor(TColor c)
{
    FMiniCrossColor = c;
    // Repaints the arms at once, so the new colour shows without waiting for a timer step.
    DrawMiniCross();
}

void CrossEngine::setMiniCrossVisible(bool v)
{
    FMiniCrossVisible = v;
    DrawMiniCross();
}

void CrossEngine::setCornerColor(TColor c)
{
    FCornerColor = c;
    // Needs a full clear, since only ClearDisplay paints the corners; the clear also blanks the
    // band and the arms.
    ClearDisplay();
}

void CrossEngine::setModeWidth(std::uint16_t m)
{
    // The pitch divides by the width and the mini cross exists for these three only.
    if (!miniCrossTable(m))
        return;
    FModeWidth = m;
    // ApplyModeWidth also restores the default colours, so a width change discards colours set
    // before it.
    ApplyModeWidth(m);
    ClearDisplay();
}

void CrossEngine::setStart(bool v)
{
    FStart = v;
    // The reset runs after FStart is stored, so it clears only a cross being started. Stopping
    // with setStart(false) leaves the picture as it is.
    ResetPlayback();
    if (!v)
        return;
    switch (FProgramStyle) {
    case TTime:
        StartTime();
        break;
    case TTem:
        StartTemperature();
        break;
    case TDate:
        StartDate();
        break;
    case TText1:
        StartText();
        break;
    case TNone:
        ResetPlayback();
        break;
    case TText2:
    case TAnimation:
        break;
    }
}

void CrossEngine::setStop(bool v)
{
    FStop = v;
    // Takes effect only while FStart is still true, since ResetPlayback returns otherwise.
    if (v)
        ResetPlayback();
}

// ---- geometry and painting --------------------------------------------------------------

void CrossEngine::InitDefaults(std::uint16_t m)
{
    // Both calls reach ResetPlayback with FStart already false, so they only store the flags.
    setStart(false);
    setStop(true);
    FModeWidth = m;
    ApplyModeWidth(m); // geometry and colours of the width
    FProgramStyle = TNone;
    FProgramName = QStringLiteral("None");
    FMiniCrossVisible = true;
    FProgramReversed = false;
    FProramShowStyle = -1;
    FProgramSpeed = 0;
    FProgramDelay = 0;
    FProgramContent.clear();
    FProgramFontSize = mbsmall;
}

void CrossEngine::ApplyModeWidth(std::uint16_t m)
{
    // 12m / 3 / m works out to 4 for every width: at m = 8, 96 / 3 = 32 and 32 / 8 = 4.
    FCircleCentreBetween = std::uint16_t(12 * m / 3 / m);
    FDotRadius = 1;
    FBackGroundColor = clBlack;
    FMiniCrossColor = clLime;
    FTextColor = clLime;
    FCornerColor = clWhite;
    // The grid is 3m dots a side and the canvas 12m pixels, so each dot gets four pixels: 96
    // pixels at m = 8.
    gridRows_ = gridCols_ = std::uint16_t(3 * m);
    armFirst_ = m;
    armLast_ = std::uint16_t(2 * m - 1);
    side_ = 12 * m;
    if (canvas_)
        canvas_->resize(side_);
}

bool CrossEngine::isCornerDot(int x, int y) const
{
    const int m = FModeWidth;
    // At m = 8 the corner dots are those whose x and y both fall outside 8..15.
    return (x < m || x > 2 * m - 1) && (y < m || y > 2 * m - 1);
}

DotRect CrossEngine::dotRect(int x, int y) const
{
    const int p = FCircleCentreBetween, r = FDotRadius;
    // With pitch 4 and radius 1, dot (2, 3) spans 9, 12 to 12, 15.
    return {p * x + 2 - r, p * y + 1 - r, p * x + 3 + r, p * y + 2 + r};
}

void CrossEngine::paintDot(int x, int y, TColor color)
{
    if (!canvas_)
        return;
    const DotRect d = dotRect(x, y);
    canvas_->fillRect(d.left, d.top, d.right, d.bottom, color);
}

void CrossEngine::paintBandDot(int x, int r, std::uint8_t bit)
{
    // Reversed swaps lit and dark, so a 0 bit is lit when FProgramReversed is set.
    const bool lit = (bit == 1) != FProgramReversed;
    paintDot(x, FModeWidth + r, lit ? FTextColor : FBackGroundColor);
}

void CrossEngine::ClearDisplay()
{
    if (canvas_) {
        canvas_->fillRect(0, 0, side_, side_, FBackGroundColor);
        const int c = side_ / 3;
        // Each corner block is a third of the side, 4m pixels. The dot loop below then repaints
        // the corner dots over it in the same colour.
        canvas_->fillRect(0, 0, c, c, FCornerColor);
        canvas_->fillRect(2 * c, 0, 3 * c, c, FCornerColor);
        canvas_->fillRect(0, 2 * c, c, 3 * c, FCornerColor);
        canvas_->fillRect(2 * c, 2 * c, 3 * c, 3 * c, FCornerColor);
    }
    for (int x = 0; x < gridCols_; ++x)
        for (int y = 0; y < gridRows_; ++y)
            paintDot(x, y, isCornerDot(x, y) ? FCornerColor : FBackGroundColor);
}

void CrossEngine::DrawMiniCross()
{
    const int m = FModeWidth;
    const std::uint8_t* table = miniCrossTable(m);
    if (!table)
        return;
    for (int x = m; x <= 2 * m - 1; ++x) {
        const int c = x - m;
        for (int r = 0; r < m; ++r) {
            // A hidden mini cross reads every cell as 1. Example at m = 16, column c = 10: the
            // byte is 1 x 16 + r and the bit is 5.
            const int cell = FMiniCrossVisible ? (table[(c / 8) * m + r] >> (7 - c % 8)) & 1 : 1;
            // A 0 cell takes the mini cross colour unless the cross is reversed; then the 1 cells
            // take it.
            const TColor color =
                (cell == 1) == FProgramReversed ? FMiniCrossColor : FBackGroundColor;
            paintDot(x, r, color);
            // The same pattern fills the top arm (rows 0..m-1) and the bottom arm (rows 2m..3m-1).
            paintDot(x, r + 2 * m, color);
        }
    }
}

std::uint8_t CrossEngine::contentBit(int row, int column) const
{
    // Anything outside the content reads as 0, so the styles can address columns past its end
    // without checks.
    if (row < 0 || row >= int(MyArray_.size()) || column < 0)
        return 0;
    const auto& line = MyArray_[std::size_t(row)];
    return column < int(line.size()) ? line[std::size_t(column)] : 0;
}

std::uint8_t CrossEngine::bufferBit(int row, int column) const
{
    if (row < 0 || row >= int(pingmu_.size()) || column < 0)
        return 0;
    const auto& line = pingmu_[std::size_t(row)];
    return column < int(line.size()) ? line[std::size_t(column)] : 0;
}

void CrossEngine::DrawScreenBuffer()
{
    const int m = FModeWidth;
    for (int x = 0; x < 3 * m; ++x)
        for (int r = 0; r < m; ++r)
            paintBandDot(x, r, bufferBit(r, x));
}

void CrossEngine::DrawStaticText(int a)
{
    const int m = FModeWidth;
    const int o = (gridRows_ - a) / 2; // truncates toward zero, as the band centring wants
    // Example at m = 8 with a = 12: o = 6, so band columns 6..17 show content columns 0..11 and
    // the rest stay dark.
    for (int x = 0; x < 3 * m; ++x)
        for (int r = 0; r < m; ++r) {
            const bool outside = x < o || x > gridRows_ - o - 1;
            paintBandDot(x, r, outside ? 0 : contentBit(r, x - o));
        }
}

void CrossEngine::DrawStaticTextClamped(int a)
{
    // Capping a at 3m keeps o from going negative.
    DrawStaticText(std::min(a, int(gridRows_)));
}

// ---- playback ---------------------------------------------------------------------------

void CrossEngine::setTimer(bool enabled, int interval)
{
    // The callback fires only when the enabled state or the interval really changes.
    if (enabled == timerEnabled_ && interval == timerInterval_)
        return;
    timerEnabled_ = enabled;
    timerInterval_ = interval;
    if (onTimerChanged)
        onTimerChanged();
}

void CrossEngine::ResetPlayback()
{
    if (!FStart)
        return;
    longTextShow_ = 0;
    flagTextShow_ = 0;
    FlagTimeLenghth_ = 0;
    TimeDisplay_StayTime_ = 0;
    TimeDisplay_start_ = 0;
    TimeDisplay_End_ = 0;
    TimeDisplay_Sum_ = 0;
    TimeDisplay_Flag_ = 0;
    TimeDisplay_isbool_ = true;
    TimeDisplay_loop_ = false;
    TimeDisplay_Preview_ = false;
    setTimerEnabled(false);
    ClearDisplay();
    // With both bitmaps emptied, every bit reads as 0 until render fills them again.
    MyArray_.clear();
    pingmu_.clear();
}

void CrossEngine::startHold()
{
    TimeDisplay_start_ = clock().tickCount();
}

bool CrossEngine::holdElapsed()
{
    TimeDisplay_End_ = clock().tickCount();
    // The 32-bit difference survives a wrap of the tick counter: a start of 0xFFFFFF00 and an end
    // of 0x00000100 give 512.
    return std::int64_t(std::uint32_t(TimeDisplay_End_ - TimeDisplay_start_)) >=
           TimeDisplay_StayTime_;
}

void CrossEngine::raiseReceiveState()
{
    if (onReceiveState)
        onReceiveState();
}

bool CrossEngine::stepMayPaint()
{
    // If the timer was switched off meanwhile, the step clears the display and tells its caller to
    // stop painting that frame.
    if (timerEnabled_)
        return true;
    ClearDisplay();
    return false;
}

bool CrossEngine::stepPaintBandDot(int x, int r, std::uint8_t bit)
{
    return stepPaintBandDot(x, r, bit, FTextColor, FBackGroundColor);
}

bool CrossEngine::stepPaintBandDot(int x, int r, std::uint8_t bit, TColor lit, TColor dark)
{
    if (!stepMayPaint())
        return false;
    const bool on = (bit == 1) != FProgramReversed;
    paintDot(x, FModeWidth + r, on ? lit : dark);
    return true;
}

bool CrossEngine::stepPaintScreenBuffer()
{
    const int m = FModeWidth;
    for (int x = 0; x < 3 * m; ++x)
        for (int r = 0; r < m; ++r)
            if (!stepPaintBandDot(x, r, bufferBit(r, x)))
                return false;
    return true;
}

void CrossEngine::SteptimeTimer()
{
    switch (FProgramStyle) {
    case TTime:
        TickTime();
        break;
    case TTem:
        TickTemperature();
        break;
    case TDate:
        TickDate();
        break;
    case TText1:
        TickText();
        break;
    default:
        break;
    }
    // Redrawn on every step, because a step refused by stepMayPaint clears the arms as well.
    DrawMiniCross();
}

void CrossEngine::StartTime()
{
    startEntry(TTime);
}
void CrossEngine::StartTemperature()
{
    startEntry(TTem);
}
void CrossEngine::StartDate()
{
    startEntry(TDate);
}
void CrossEngine::StartText()
{
    startEntry(TText1);
}
void CrossEngine::TickTime()
{
    tickEntry(TTime);
}
void CrossEngine::TickTemperature()
{
    tickEntry(TTem);
}
void CrossEngine::TickDate()
{
    tickEntry(TDate);
}
void CrossEngine::TickText()
{
    tickEntry(TText1);
}

void CrossEngine::ComposeFrame(int s, bool leaving, std::int32_t style)
{
    ShowStyles::ComposeFrame(*this, s, leaving, style);
}

void CrossEngine::startEntry(TProgram kind)
{
    setTimerEnabled(false);
    TimeDisplay_loop_ = false;
    PlayingAni_ = false;
    TimeDisplay_Preview_ = false;

    const GlyphMetrics g = GetGlyphMetrics(kind);
    QString text;
    switch (kind) {
    case TTime:
        text = RenderTime(g);
        break;
    case TTem:
        text = RenderTemperature(g);
        break;
    case TDate:
        text = RenderDate(g);
        break;
    default:
        text = RenderText(g);
        break;
    }
    // Set for every width, before any of the returns below.
    glyphWidth_ = std::uint8_t(g.w);
    flagTextShow_ = 0;

    // Width 24 has no glyphs; at width 16 the big glyphs have no moves.
    if (FModeWidth != 8 && FModeWidth != 16)
        return;
    if (FModeWidth == 16 && FProgramFontSize == mbbig)
        return;
    if (kind == TDate && FProgramFontSize == mbbig) {
        // The long date starts its timer whatever the style; the step decides what it shows.
        setHoldTime();
        startHold();
        setTimer(true, FProgramSpeed * 19);
        return;
    }
    const ShowStyles::Style* style = ShowStyles::find(FProramShowStyle);
    if (!ShowStyles::plays(style, kind))
        return;
    // A short date plays only with style 1.
    if (kind == TDate && FProramShowStyle != 1)
        return;
    // A big time or temperature has no set-up of its own.
    if ((kind == TTime || kind == TTem) && FProgramFontSize == mbbig)
        return;
    // The content width is characters times cell width: "12:34" with w = 5 gives 25. The interval
    // is the speed times the style's multiplier.
    style->start(*this, kind, int(text.size()) * g.w, FProgramSpeed * style->multiplier);
}

bool CrossEngine::raisesReceiveState() const
{
    // Mirrors the checks of startEntry and tickEntry: a stopped timer, or big glyphs at width 16,
    // never report.
    if (!timerRunning() || (FModeWidth == 16 && FProgramFontSize == mbbig))
        return false;
    switch (FProgramStyle) {
    case TTime:
    case TTem:
    case TDate:
    case TText1:
        return ShowStyles::plays(ShowStyles::find(FProramShowStyle), FProgramStyle);
    default:
        return false;
    }
}

void CrossEngine::tickEntry(TProgram kind)
{
    // The same exclusion as in startEntry: no style ticks big glyphs at width 16.
    if (FModeWidth == 16 && FProgramFontSize == mbbig)
        return;
    const ShowStyles::Style* style = ShowStyles::find(FProramShowStyle);
    if (ShowStyles::plays(style, kind))
        style->tick(*this, kind);
}

// ---- rendering --------------------------------------------------------------------------

GlyphMetrics CrossEngine::GetGlyphMetrics(TProgram kind) const
{
    return glyphMetrics(FModeWidth, kind, FProgramFontSize);
}

QString CrossEngine::RenderTime(const GlyphMetrics& g)
{
    return render(TTime, timeString(clock().now().time(), separators().time), g);
}

QString CrossEngine::RenderDate(const GlyphMetrics& g)
{
    return render(
        TDate, dateString(clock().now().date(), separators().date, FProgramFontSize == mbbig), g);
}

QString CrossEngine::RenderTemperature(const GlyphMetrics& g)
{
    // The preview never reads a sensor.
    return render(TTem, QStringLiteral("25*C"), g);
}

QString CrossEngine::RenderText(const GlyphMetrics& g)
{
    return render(TText1, textString(FProgramContent), g);
}

QString CrossEngine::render(TProgram kind, const QString& text, const GlyphMetrics& g)
{
    const int m = FModeWidth;
    RenderedContent r = renderContent(m, kind, FProgramFontSize, text, g);
    MyArray_ = std::move(r.dots);
    pingmu_.clear();
    // An empty bitmap (width 24, or no glyphs) leaves pingmu_ empty and longTextShow_ untouched.
    // Otherwise the buffer is 3m rows by 6m columns, which is 24 by 48 at m = 8.
    if (!MyArray_.empty()) {
        pingmu_.assign(std::size_t(3 * m), std::vector<std::uint8_t>(std::size_t(6 * m), 0));
        longTextShow_ = r.longTextShow;
    }
    // Each render clears the whole display, arms included.
    ClearDisplay();
    return r.text;
}

void ApplyCrossDesignValues(CrossEngine& cross)
{
    cross.setBackGroundColor(clBlack);
    cross.setMiniCrossColor(clLime);
    cross.setMiniCrossVisible(true);
    cross.setTextColor(clLime);
    cross.setCornerColor(clWhite);
    // setModeWidth resets the colours to these same values and clears the display, which wipes the
    // arms drawn above.
    cross.setModeWidth(8);
    cross.setDotRadius(1);
    cross.setCircleCentreBetween(4);
    cross.setProgramStyle(TNone);
    cross.setProgramName(QStringLiteral("None"));
    cross.setProgramFontSize(mbsmall);
    cross.setProramShowStyle(-1);
    cross.setProgramSpeed(0);
    cross.setProgramDelay(0);
    cross.setStart(false);
    cross.setStop(true);
    // Repaints the arms that the clear in setModeWidth left dark.
    cross.DrawMiniCross();
}
