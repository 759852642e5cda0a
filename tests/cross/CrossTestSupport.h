#pragma once
// A plain pixel canvas and readers that turn the cross into rows of 'o' (lit) and '.' (dark).
#include "core/Clock.h"
#include "cross/CrossEngine.h"
#include "support/ProcessStateGuard.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class PixelCanvas final : public CrossCanvas
{
public:
    int side = 0;
    std::vector<TColor> pixels;
    int fills = 0;
    std::function<void(int fill)> onFill; // lets a test act in the middle of a step

    void resize(int s) override
    {
        side = s;
        pixels.assign(std::size_t(s) * std::size_t(s), 0x123456);
    }
    void fillRect(int l, int t, int r, int b, TColor c) override
    {
        for (int y = std::max(t, 0); y < std::min(b, side); ++y)
            for (int x = std::max(l, 0); x < std::min(r, side); ++x)
                pixels[std::size_t(y) * std::size_t(side) + std::size_t(x)] = c;
        ++fills;
        if (onFill)
            onFill(fills);
    }
    TColor at(int x, int y) const
    {
        return pixels[std::size_t(y) * std::size_t(side) + std::size_t(x)];
    }
};

// Grid rows y0 .. y0 + count - 1, columns x0 .. x0 + width - 1, read at each dot's centre.
inline std::vector<std::string> dotRows(const CrossEngine& e, const PixelCanvas& c, int x0, int y0,
                                        int width, int count, TColor lit)
{
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + count; ++y) {
        std::string row;
        for (int x = x0; x < x0 + width; ++x) {
            const DotRect d = e.dotRect(x, y);
            const TColor px = c.at(d.left + 1, d.top + 1);
            row += px == lit ? 'o' : px == e.BackGroundColor() ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// The 24 x 8 band of a width-8 cross.
inline std::vector<std::string> bandRows(const CrossEngine& e, const PixelCanvas& c)
{
    return dotRows(e, c, 0, 8, 24, 8, e.TextColor());
}

inline std::vector<std::string> contentRows(const CrossEngine& e, int first, int width)
{
    std::vector<std::string> rows;
    for (const auto& line : e.MyArray()) {
        std::string row;
        for (int x = first; x < first + width; ++x)
            row += x < int(line.size()) && line[std::size_t(x)] ? 'o' : '.';
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

// The process clock made `clock`, at 09:05 on 10 Dec 2026 with this tick count, and the
// default date and time separators; a ProcessStateGuard made before puts both back.
inline void useFakeClock(FakeClock& clock, std::uint32_t ticks = 0)
{
    clock.current = QDateTime(QDate(2026, 12, 10), QTime(9, 5, 0));
    clock.ticks = ticks;
    setAppClock(&clock);
    setLocaleSeparators(LocaleSeparators{});
}

// A width-8 engine on a fake clock and a plain canvas, counting OnReceiveState.
class CrossEngineFixture : public ::testing::Test
{
protected:
    FakeClock clock;
    ProcessStateGuard saved; // made before SetUp changes the clock and the separators
    PixelCanvas canvas;
    CrossEngine e{&canvas};
    int events = 0;

    void SetUp() override
    {
        useFakeClock(clock, 100000);
        e.setModeWidth(8);
        e.onReceiveState = [this] { ++events; };
    }
    // The owners' fixed sequence.
    void show(TProgram kind, int style, int speed = 3, int delay = 1,
              TProgramFontSizeAAA size = mbmid, const QString& content = {}, bool reversed = false)
    {
        e.setStop(true);
        e.setProgramStyle(kind);
        e.setProgramSpeed(std::uint8_t(speed));
        e.setProgramDelay(std::uint8_t(delay));
        e.setProgramContent(content);
        e.setProgramFontSize(size);
        e.setProramShowStyle(style);
        e.setProgramReversed(reversed);
        e.setStart(true);
    }
    // One step of the timer, as far as the owner would run it.
    void tick(std::uint32_t ms)
    {
        clock.advance(ms);
        if (e.timerRunning())
            e.SteptimeTimer();
    }
    // n steps at the entry's own interval.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick(std::uint32_t(e.timerInterval()));
    }
    // The whole band, 3m x m, whatever the width.
    Rows band() const
    {
        const int m = e.ModeWidth();
        return dotRows(e, canvas, 0, m, 3 * m, m, e.TextColor());
    }
};
