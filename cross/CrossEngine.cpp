#include "cross/CrossEngine.h"
#include "core/Clock.h"
#include "cross/Glyphs.h"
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

constexpr std::uint8_t kindBit(TProgram k)
{
    return std::uint8_t(1u << k);
}
constexpr std::uint8_t TimeTemp = kindBit(TTime) | kindBit(TTem);
constexpr std::uint8_t AllShown = TimeTemp | kindBit(TDate) | kindBit(TText1);

std::uint32_t ticksNow()
{
    return appClock().tickCount();
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

const CrossEngine::ShowStyle* CrossEngine::showStyle(std::int32_t style)
{
    // Styles 3-17 keep their multiplier and kinds here; each gets its start and tick function
    // when it is played.
    static const ShowStyle styles[18] = {
        {},
        {19, AllShown, &CrossEngine::startStatic, &CrossEngine::tickStatic},
        {19, TimeTemp | kindBit(TText1), &CrossEngine::startBlink, &CrossEngine::tickBlink},
        {19, AllShown, nullptr, nullptr},
        {19, AllShown, nullptr, nullptr},
        {10, TimeTemp, nullptr, nullptr},
        {10, TimeTemp, nullptr, nullptr},
        {10, TimeTemp, nullptr, nullptr},
        {10, TimeTemp, nullptr, nullptr},
        {10, TimeTemp, nullptr, nullptr},
        {10, TimeTemp, nullptr, nullptr},
        {10, TimeTemp, nullptr, nullptr},
        {10, TimeTemp, nullptr, nullptr},
        {5, TimeTemp, nullptr, nullptr},
        {5, TimeTemp, nullptr, nullptr},
        {19, TimeTemp, nullptr, nullptr},
        {19, TimeTemp, nullptr, nullptr},
        {5, TimeTemp, nullptr, nullptr},
    };
    if (style < 1 || style > 17)
        return nullptr;
    return &styles[style];
}

CrossEngine::CrossEngine(CrossCanvas* canvas) : canvas_(canvas)
{
    InitDefaults(24);
    ClearDisplay();
    setTimer(false, 1000);
}

// ---- properties -------------------------------------------------------------------------

void CrossEngine::setMiniCrossColor(TColor c)
{
    FMiniCrossColor = c;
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
    ClearDisplay();
}

void CrossEngine::setModeWidth(std::uint16_t m)
{
    // The pitch divides by the width and the mini cross exists for these three only.
    if (!miniCrossTable(m))
        return;
    FModeWidth = m;
    ApplyModeWidth(m);
    ClearDisplay();
}

void CrossEngine::setStart(bool v)
{
    FStart = v;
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
    if (v)
        ResetPlayback();
}

// ---- geometry and painting --------------------------------------------------------------

void CrossEngine::InitDefaults(std::uint16_t m)
{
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
    FCircleCentreBetween = std::uint16_t(12 * m / 3 / m);
    FDotRadius = 1;
    FBackGroundColor = clBlack;
    FMiniCrossColor = clLime;
    FTextColor = clLime;
    FCornerColor = clWhite;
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
    return (x < m || x > 2 * m - 1) && (y < m || y > 2 * m - 1);
}

DotRect CrossEngine::dotRect(int x, int y) const
{
    const int p = FCircleCentreBetween, r = FDotRadius;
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
    const bool lit = (bit == 1) != FProgramReversed;
    paintDot(x, FModeWidth + r, lit ? FTextColor : FBackGroundColor);
}

void CrossEngine::ClearDisplay()
{
    if (canvas_) {
        canvas_->fillRect(0, 0, side_, side_, FBackGroundColor);
        const int c = side_ / 3;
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
            const int cell = FMiniCrossVisible ? (table[(c / 8) * m + r] >> (7 - c % 8)) & 1 : 1;
            const TColor color =
                (cell == 1) == FProgramReversed ? FMiniCrossColor : FBackGroundColor;
            paintDot(x, r, color);
            paintDot(x, r + 2 * m, color);
        }
    }
}

std::uint8_t CrossEngine::contentBit(int row, int column) const
{
    if (row < 0 || row >= int(MyArray_.size()) || column < 0)
        return 0;
    const auto& line = MyArray_[std::size_t(row)];
    return column < int(line.size()) ? line[std::size_t(column)] : 0;
}

void CrossEngine::DrawScreenBuffer()
{
    const int m = FModeWidth;
    for (int x = 0; x < 3 * m; ++x)
        for (int r = 0; r < m; ++r) {
            std::uint8_t bit = 0;
            if (r < int(pingmu_.size()) && x < int(pingmu_[std::size_t(r)].size()))
                bit = pingmu_[std::size_t(r)][std::size_t(x)];
            paintBandDot(x, r, bit);
        }
}

void CrossEngine::DrawStaticText(int a)
{
    const int m = FModeWidth;
    const int o = (gridRows_ - a) / 2; // truncates toward zero, as the band centring wants
    for (int x = 0; x < 3 * m; ++x)
        for (int r = 0; r < m; ++r) {
            const bool outside = x < o || x > gridRows_ - o - 1;
            paintBandDot(x, r, outside ? 0 : contentBit(r, x - o));
        }
}

void CrossEngine::DrawStaticTextClamped(int a)
{
    DrawStaticText(std::min(a, int(gridRows_)));
}

// ---- playback ---------------------------------------------------------------------------

void CrossEngine::setTimer(bool enabled, int interval)
{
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
    MyArray_.clear();
    pingmu_.clear();
}

bool CrossEngine::holdElapsed()
{
    TimeDisplay_End_ = ticksNow();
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
    if (timerEnabled_)
        return true;
    ClearDisplay();
    return false;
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
    glyphWidth_ = std::uint8_t(g.w);
    flagTextShow_ = 0;

    // Width 16 plays with the moving styles; width 24 has no glyphs at all.
    if (FModeWidth != 8)
        return;
    const ShowStyle* style = showStyle(FProramShowStyle);
    if (kind == TDate && FProgramFontSize == mbbig) {
        // The long date starts its timer whatever the style; the step decides what it shows.
        setHoldTime();
        TimeDisplay_start_ = ticksNow();
        setTimer(true, FProgramSpeed * 19);
        return;
    }
    if (!style || !(style->kinds & kindBit(kind)) || !style->start)
        return;
    if (kind == TDate && FProramShowStyle != 1)
        return;
    // A big time or temperature has no set-up of its own at this width.
    if ((kind == TTime || kind == TTem) && FProgramFontSize == mbbig)
        return;
    (this->*style->start)(kind, int(text.size()) * g.w);
}

void CrossEngine::tickEntry(TProgram kind)
{
    const ShowStyle* style = showStyle(FProramShowStyle);
    if (style && (style->kinds & kindBit(kind)) && style->tick)
        (this->*style->tick)(kind);
}

void CrossEngine::startStatic(TProgram kind, int contentWidth)
{
    if (kind == TText1)
        DrawStaticTextClamped(contentWidth);
    else
        DrawStaticText(contentWidth);
    setHoldTime();
    TimeDisplay_start_ = ticksNow();
    setTimer(true, FProgramSpeed * showStyle(1)->multiplier);
}

void CrossEngine::tickStatic(TProgram)
{
    if (holdElapsed())
        raiseReceiveState();
}

void CrossEngine::startBlink(TProgram, int contentWidth)
{
    FlagTimeLenghth_ = contentWidth;
    setTimer(false, FProgramSpeed * showStyle(2)->multiplier);
    timerTag_ = 0;
    setHoldTime();
    TimeDisplay_start_ = ticksNow();
    setTimerEnabled(true);
}

void CrossEngine::tickBlink(TProgram kind)
{
    const int w = 3 * FModeWidth, m = FModeWidth;
    int a = FlagTimeLenghth_;
    if (kind == TText1)
        a = std::min(a, w);
    const int o = (w - a) / 2;
    if (timerTag_ == 0) {
        for (int x = 0; x < w; ++x)
            for (int r = 0; r < m; ++r) {
                if (!stepMayPaint())
                    return;
                const bool outside = x < o || x > w - 1 - o;
                paintBandDot(x, r, outside ? 0 : contentBit(r, x - o));
            }
    } else {
        for (int x = std::max(o, 0); x <= std::min(w - 1 - o, w - 1); ++x)
            for (int r = 0; r < m; ++r) {
                if (!stepMayPaint())
                    return;
                paintBandDot(x, r, 0);
            }
    }
    timerTag_ = timerTag_ == 0 ? 1 : 0;
    if (holdElapsed())
        raiseReceiveState();
}

// ---- glyphs and rendering ---------------------------------------------------------------

GlyphMetrics CrossEngine::GetGlyphMetrics(TProgram kind) const
{
    if (FModeWidth == 8) {
        if (kind == TTime || kind == TDate)
            return {FProgramFontSize == mbbig ? 6 : 5, 8, 0};
        return {6, 8, 0};
    }
    if (FModeWidth == 16) {
        switch (FProgramFontSize) {
        case mbsmall:
            return {8, 8, 4};
        case mbmid:
            return {8, 16, 1};
        case mbbig:
            return {16, 16, 0};
        }
    }
    return {};
}

QString CrossEngine::RenderTime(const GlyphMetrics& g)
{
    const QTime t = appClock().now().time();
    const QString text = twoDigits(t.hour()) + localeSeparators().time + twoDigits(t.minute());
    return render(TTime, text, g);
}

QString CrossEngine::RenderDate(const GlyphMetrics& g)
{
    const QDate d = appClock().now().date();
    const QChar sep = localeSeparators().date;
    QString text = twoDigits(d.day()) + sep + twoDigits(d.month());
    if (FProgramFontSize == mbbig)
        text += sep + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    return render(TDate, text, g);
}

QString CrossEngine::RenderTemperature(const GlyphMetrics& g)
{
    // The preview never reads a sensor.
    return render(TTem, QStringLiteral("25*C"), g);
}

QString CrossEngine::RenderText(const GlyphMetrics& g)
{
    QString text = FProgramContent;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    if (text.isEmpty())
        text = QStringLiteral(" ");
    return render(TText1, text, g);
}

QString CrossEngine::render(TProgram kind, const QString& source, const GlyphMetrics& g)
{
    QString text = source;
    text.replace(QLatin1Char('-'), QLatin1Char('/'));
    const int m = FModeWidth;
    const int characters = int(text.size());
    MyArray_.clear();
    pingmu_.clear();
    if (g.valid() && (m == 8 || m == 16)) {
        const bool extraCell = (kind == TTime || kind == TTem) ? text.contains(QLatin1Char(':'))
                               : kind == TDate                 ? text.contains(QLatin1Char('/'))
                                                               : false;
        const std::size_t columns = std::size_t(2 * (characters + (extraCell ? 1 : 0)) * g.w);
        MyArray_.assign(std::size_t(m), std::vector<std::uint8_t>(columns, 0));
        pingmu_.assign(std::size_t(3 * m), std::vector<std::uint8_t>(std::size_t(6 * m), 0));
        // "HH:nn" and "DD/MM" share the separator's last column to fit the band exactly.
        const bool overlap =
            m == 8 && (kind == TTime || kind == TDate) && FProgramFontSize != mbbig;
        const int last = g.t + g.h - 1;
        for (int i = 0; i < m; ++i) {
            for (int j = 0; j < characters * g.w; ++j) {
                if (i < g.t || i > last) {
                    MyArray_[std::size_t(i)][std::size_t(j)] = 0;
                    continue;
                }
                const int n = j / g.w, col = j % g.w, k = i - g.t;
                const std::uint32_t c = text.at(n).unicode();
                std::uint8_t byte = 0;
                int bitColumn = col;
                if (m == 8) {
                    byte = kind == TTem && (n == 2 || n == 3) ? Glyphs::degreeRow(n - 2, k)
                                                              : Glyphs::narrowRow(c, k);
                } else if (FProgramFontSize == mbsmall) {
                    byte = Glyphs::smallRow(c, k);
                } else if (FProgramFontSize == mbmid) {
                    byte = Glyphs::mediumRow(c, k);
                } else {
                    byte = Glyphs::bigRow(c, col >= 8 ? 1 : 0, k);
                    bitColumn = col % 8;
                }
                const std::uint8_t dot = bitColumn < 8 ? (byte >> (7 - bitColumn)) & 1 : 0;
                const int to = overlap && n >= 3 ? j - 1 : j;
                MyArray_[std::size_t(i)][std::size_t(to)] = dot;
            }
        }
        const bool bandWide =
            m == 8 &&
            (((kind == TTime || kind == TDate) && FProgramFontSize != mbbig) || kind == TTem);
        longTextShow_ = bandWide ? 24 : characters * g.w;
    }
    ClearDisplay();
    return text;
}
