#pragma once
// Paints clip frames on the simulated cross itself: the engine of the main window's cross at
// width 8 lays out the dots, masks the four corners and draws the mini cross, so a clip looks
// exactly like the cross it stands in for.
#include "cross/CrossEngine.h"
#include "cross/CrossImageCanvas.h"
#include <QColor>
#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

class ClipPainter
{
public:
    static constexpr int kModeWidth = 8; // the cross of the main window: 24 x 24 dots, 96 px
    static constexpr int kGrid = 3 * kModeWidth;
    static constexpr int kLevels = 4; // brightness steps of a lit dot

    ClipPainter();
    bool isCrossDot(int x, int y) const { return !engine_.isCornerDot(x, y); }
    // Whether the mini cross lights dot (c, r) of its 8 x 8 arm block; outside it, no.
    bool miniCrossLit(int c, int r) const
    {
        if (c < 0 || r < 0 || c >= kModeWidth || r >= kModeWidth)
            return false;
        return mini_[std::size_t(r * kModeWidth + c)];
    }

    // One frame: levels holds kGrid x kGrid brightness steps, row by row (0 dark, kLevels the
    // full colour; corner dots are ignored). With miniCross the top and bottom arm blocks show
    // the mini cross and only the band is taken from levels.
    QImage paint(const std::vector<std::uint8_t>& levels, TColor color, bool miniCross);

    // Every colour a frame of that dot colour uses.
    static std::vector<QColor> palette(TColor color);

private:
    static TColor dimmed(TColor color, int level);

    CrossImageCanvas canvas_;
    CrossEngine engine_;
    std::array<bool, kModeWidth * kModeWidth> mini_{};
};
