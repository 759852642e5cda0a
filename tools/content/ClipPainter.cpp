/*
 * Draws clip frames through CrossEngine onto a CrossImageCanvas. The constructor records which
 * mini cross dots the engine lights. paint clears the canvas and fills each cross dot in a dimmed
 * colour. palette lists every colour paint can put into a frame, for the GIF writer.
 */
#include "tools/content/ClipPainter.h"

// canvas_ is declared before engine_, so the canvas exists before the engine receives its address.
ClipPainter::ClipPainter() : engine_(&canvas_)
{
    engine_.setModeWidth(kModeWidth); // lime mini cross on black, white corners
    // Read the mini cross back from the engine's own drawing of it.
    engine_.DrawMiniCross();
    const QRgb lime = CrossImageCanvas::toRgb(clLime);
    for (int r = 0; r < kModeWidth; ++r)
        for (int c = 0; c < kModeWidth; ++c) {
            // This samples the top arm block (columns 8 to 15, rows 0 to 7), comparing each dot's
            // top-left pixel with lime.
            const DotRect d = engine_.dotRect(kModeWidth + c, r);
            mini_[std::size_t(r * kModeWidth + c)] = canvas_.image().pixel(d.left, d.top) == lime;
        }
}

TColor ClipPainter::dimmed(TColor color, int level)
{
    // Each channel is scaled in integers, so 255 at level 2 gives 255 * 2 / 4 = 127.
    return rgbColor(std::uint8_t(colorRed(color) * level / kLevels),
                    std::uint8_t(colorGreen(color) * level / kLevels),
                    std::uint8_t(colorBlue(color) * level / kLevels));
}

QImage ClipPainter::paint(const std::vector<std::uint8_t>& levels, TColor color, bool miniCross)
{
    engine_.ClearDisplay();
    if (miniCross)
        engine_.setMiniCrossColor(color);
    for (int y = 0; y < kGrid; ++y) {
        // The band is rows 8 to 15.
        const bool band = y >= kModeWidth && y < 2 * kModeWidth;
        if (miniCross && !band)
            continue;
        for (int x = 0; x < kGrid; ++x) {
            const int level = levels[std::size_t(y * kGrid + x)];
            if (level <= 0 || !isCrossDot(x, y))
                continue;
            const DotRect d = engine_.dotRect(x, y);
            canvas_.fillRect(d.left, d.top, d.right, d.bottom,
                             dimmed(color, std::min(level, kLevels)));
        }
    }
    // The canvas is reused for the next frame, so each frame is returned as its own copy.
    return canvas_.image().copy();
}

std::vector<QColor> ClipPainter::palette(TColor color)
{
    // Black for dark dots and white for corners come first, followed by kLevels dimmed shades, for
    // six colours in all.
    std::vector<QColor> p = {QColor(CrossImageCanvas::toRgb(clBlack)),
                             QColor(CrossImageCanvas::toRgb(clWhite))};
    for (int level = 1; level <= kLevels; ++level)
        p.emplace_back(CrossImageCanvas::toRgb(dimmed(color, level)));
    return p;
}
