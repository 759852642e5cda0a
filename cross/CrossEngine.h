#pragma once
// The simulated LED cross without a screen: dot geometry, painting, the content and screen
// buffers and the playback state; the start of an entry and each tick are handed to the show
// style (ShowStyles). It paints through a CrossCanvas and tells its owner how to run the step
// timer and when an entry has been shown once.
#include "core/Clock.h"
#include "core/CrossTypes.h"
#include "cross/ContentRender.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// A square pixel canvas the engine paints on.
class CrossCanvas
{
public:
    virtual ~CrossCanvas() = default;
    virtual void resize(int side) = 0;
    // Fills [left, right) x [top, bottom), clipped to the canvas.
    virtual void fillRect(int left, int top, int right, int bottom, TColor color) = 0;
};

// The text colour of the fade style at level S (0 full, 255 dark).
TColor fadeColor(TColor text, int S);

// Pixel rectangle of one dot, right and bottom exclusive.
struct DotRect
{
    int left, top, right, bottom;
};

class CrossEngine
{
public:
    explicit CrossEngine(CrossCanvas* canvas = nullptr);
    CrossEngine(const CrossEngine&) = delete;
    CrossEngine& operator=(const CrossEngine&) = delete;

    // The clock the hold times and the time and date shown are read from; nullptr: the
    // process clock. An engine on a clock of its own (an export) runs beside the crosses on
    // screen without touching what they read.
    void setClock(const Clock* clock) { clock_ = clock; }
    // The separators the time and date are written with; none: the locale's, read at each
    // start.
    void setSeparators(std::optional<LocaleSeparators> s) { separators_ = s; }

    // Raised from inside a step when the entry has been shown once; the handler may call
    // setStop / setStart.
    std::function<void()> onReceiveState;
    // The step timer's enabled flag or interval changed; run it when timerRunning().
    std::function<void()> onTimerChanged;

    // Properties; setters have the side effects of the published component.
    TColor BackGroundColor() const { return FBackGroundColor; }
    void setBackGroundColor(TColor c) { FBackGroundColor = c; }
    TColor MiniCrossColor() const { return FMiniCrossColor; }
    void setMiniCrossColor(TColor c);
    bool MiniCrossVisible() const { return FMiniCrossVisible; }
    void setMiniCrossVisible(bool v);
    TColor TextColor() const { return FTextColor; }
    void setTextColor(TColor c) { FTextColor = c; }
    TColor CornerColor() const { return FCornerColor; }
    void setCornerColor(TColor c);
    std::uint16_t ModeWidth() const { return FModeWidth; }
    // Only the widths with a mini-cross table (8, 16, 24) are taken; others are ignored.
    void setModeWidth(std::uint16_t m);
    std::uint16_t DotRadius() const { return FDotRadius; }
    void setDotRadius(std::uint16_t r) { FDotRadius = r; }
    std::uint16_t CircleCentreBetween() const { return FCircleCentreBetween; }
    void setCircleCentreBetween(std::uint16_t p) { FCircleCentreBetween = p; }
    TProgram ProgramStyle() const { return FProgramStyle; }
    void setProgramStyle(TProgram p) { FProgramStyle = p; }
    QString ProgramName() const { return FProgramName; }
    void setProgramName(const QString& s) { FProgramName = s; }
    TProgramFontSizeAAA ProgramFontSize() const { return FProgramFontSize; }
    void setProgramFontSize(TProgramFontSizeAAA s) { FProgramFontSize = s; }
    bool ProgramReversed() const { return FProgramReversed; }
    void setProgramReversed(bool r) { FProgramReversed = r; }
    std::int32_t ProramShowStyle() const { return FProramShowStyle; }
    void setProramShowStyle(std::int32_t s) { FProramShowStyle = s; }
    std::uint8_t ProgramSpeed() const { return FProgramSpeed; }
    void setProgramSpeed(std::uint8_t s) { FProgramSpeed = s; }
    std::uint8_t ProgramDelay() const { return FProgramDelay; }
    void setProgramDelay(std::uint8_t d) { FProgramDelay = d; }
    QString ProgramContent() const { return FProgramContent; }
    void setProgramContent(const QString& s) { FProgramContent = s; }
    bool Start() const { return FStart; }
    // False only records the value: a running entry keeps running.
    void setStart(bool v);
    bool Stop() const { return FStop; }
    // True ends the entry, but only on a cross that was started.
    void setStop(bool v);

    // The step timer as the owner must run it. An enabled timer with interval 0 never fires.
    bool timerEnabled() const { return timerEnabled_; }
    int timerInterval() const { return timerInterval_; }
    bool timerRunning() const { return timerEnabled_ && timerInterval_ > 0; }
    int timerTag() const { return timerTag_; }
    // Whether the entry started last raises onReceiveState by itself: its timer runs and its
    // step plays its kind. One that does not (a style its kind lacks, speed 0, a short date
    // that was to move) holds the band for ever.
    bool raisesReceiveState() const;

    // Geometry of the current width (kept per engine, so two crosses never disturb each other).
    std::uint16_t GridRows() const { return gridRows_; }
    std::uint16_t GridCols() const { return gridCols_; }
    std::uint16_t ArmFirst() const { return armFirst_; }
    std::uint16_t ArmLast() const { return armLast_; }
    std::uint8_t GlyphWidth() const { return glyphWidth_; }
    // The character cell of the per-character styles.
    int CellFirst() const { return cellFirst_; }
    int CellLast() const { return cellLast_; }
    int side() const { return side_; }
    bool isCornerDot(int x, int y) const;
    DotRect dotRect(int x, int y) const;

    // Playback state.
    const TMyArray& MyArray() const { return MyArray_; }
    const TMyArray& pingmu() const { return pingmu_; }
    std::int32_t longTextShow() const { return longTextShow_; }
    std::int32_t flagTextShow() const { return flagTextShow_; }
    std::int32_t FlagTimeLenghth() const { return FlagTimeLenghth_; }
    std::int32_t TimeDisplay_StayTime() const { return TimeDisplay_StayTime_; }
    std::uint8_t TimeDisplay_Flag() const { return TimeDisplay_Flag_; }
    std::int32_t TimeDisplay_Sum() const { return TimeDisplay_Sum_; }
    bool TimeDisplay_isbool() const { return TimeDisplay_isbool_; }
    bool TimeDisplay_loop() const { return TimeDisplay_loop_; }
    bool TimeDisplay_Preview() const { return TimeDisplay_Preview_; }
    bool PlayingAni() const { return PlayingAni_; }

    void InitDefaults(std::uint16_t m);
    void ApplyModeWidth(std::uint16_t m);
    void ClearDisplay();
    void DrawMiniCross();
    // The band from the screen buffer pingmu.
    void DrawScreenBuffer();
    // The content a dots wide, centred in the band.
    void DrawStaticText(int a);
    void DrawStaticTextClamped(int a);
    void ResetPlayback();
    // One tick of the step timer.
    void SteptimeTimer();

    void StartTime();
    void StartTemperature();
    void StartDate();
    void StartText();
    void TickTime();
    void TickTemperature();
    void TickDate();
    void TickText();
    // Moves the screen buffer one step of a moving style; leaving is false while content
    // still enters.
    void ComposeFrame(int s, bool leaving, std::int32_t style);

    GlyphMetrics GetGlyphMetrics(TProgram kind) const;
    QString RenderTime(const GlyphMetrics& g);
    QString RenderDate(const GlyphMetrics& g);
    QString RenderTemperature(const GlyphMetrics& g);
    QString RenderText(const GlyphMetrics& g);

private:
    friend struct ShowStyles; // the styles run the playback state

    void startEntry(TProgram kind);
    void tickEntry(TProgram kind);
    QString render(TProgram kind, const QString& text, const GlyphMetrics& g);
    int bandWidth() const { return 3 * FModeWidth; }
    void setTimer(bool enabled, int interval);
    void setTimerEnabled(bool enabled) { setTimer(enabled, timerInterval_); }
    void setHoldTime() { TimeDisplay_StayTime_ = std::int32_t(FProgramDelay) * 2000; }
    void startHold();
    bool holdElapsed();
    void raiseReceiveState();
    // Out of range reads as dark.
    std::uint8_t contentBit(int row, int column) const;
    std::uint8_t bufferBit(int row, int column) const;
    void paintDot(int x, int y, TColor color);
    void paintBandDot(int x, int r, std::uint8_t bit);
    // A step paints only while its timer is still on; otherwise it clears and gives up.
    bool stepMayPaint();
    // Band dot (x, r) with the bit's colour, or with these colours for lit and dark, as a
    // step paints it; false when the step has to give up.
    bool stepPaintBandDot(int x, int r, std::uint8_t bit);
    bool stepPaintBandDot(int x, int r, std::uint8_t bit, TColor lit, TColor dark);
    // The band from pingmu, as a step paints it.
    bool stepPaintScreenBuffer();

    const Clock& clock() const { return clock_ ? *clock_ : appClock(); }
    LocaleSeparators separators() const { return separators_ ? *separators_ : localeSeparators(); }

    CrossCanvas* canvas_ = nullptr;
    const Clock* clock_ = nullptr;
    std::optional<LocaleSeparators> separators_;

    TColor FBackGroundColor = clBlack;
    TColor FMiniCrossColor = clLime;
    bool FMiniCrossVisible = true;
    TColor FTextColor = clLime;
    TColor FCornerColor = clWhite;
    std::uint16_t FModeWidth = 24;
    std::uint16_t FDotRadius = 1;
    std::uint16_t FCircleCentreBetween = 4;
    TProgram FProgramStyle = TNone;
    QString FProgramName = QStringLiteral("None");
    TProgramFontSizeAAA FProgramFontSize = mbsmall;
    bool FProgramReversed = false;
    std::int32_t FProramShowStyle = -1;
    std::uint8_t FProgramSpeed = 0;
    std::uint8_t FProgramDelay = 0;
    QString FProgramContent;
    bool FStart = false;
    bool FStop = true;

    bool timerEnabled_ = false;
    int timerInterval_ = 1000;
    int timerTag_ = 0;

    std::uint16_t gridRows_ = 72;
    std::uint16_t gridCols_ = 72;
    std::uint16_t armFirst_ = 24;
    std::uint16_t armLast_ = 47;
    std::uint8_t glyphWidth_ = 0;
    int cellFirst_ = 0;
    int cellLast_ = 0;
    int side_ = 288;

    std::int32_t TimeDisplay_StayTime_ = 0;
    std::uint8_t TimeDisplay_Flag_ = 0;
    std::uint32_t TimeDisplay_start_ = 0; // tick count; differences stay right across its wrap
    std::uint32_t TimeDisplay_End_ = 0;
    std::int32_t TimeDisplay_Sum_ = 0;
    bool TimeDisplay_isbool_ = true;
    bool TimeDisplay_loop_ = false;
    bool TimeDisplay_Preview_ = false;
    bool PlayingAni_ = false;
    TMyArray MyArray_;
    TMyArray pingmu_;
    std::int32_t longTextShow_ = 0;
    std::int32_t flagTextShow_ = 0;
    std::int32_t FlagTimeLenghth_ = 0;
};

// The stored values of the crosses in the main and preview windows: width 8, black, lime,
// white corners, no entry, stopped; then the mini cross, since setting the width clears it.
void ApplyCrossDesignValues(CrossEngine& cross);
