#pragma once
// The palette of a GIF of the cross: the colours the cross paints keep their exact values
// (a lit dot stays 0x00FF00, a fading dot its exact level), and whatever else is shown (a
// scene, clips made elsewhere) shares the rest of the 255 entries by median cut. Colours here
// are 0xRRGGBB, as pictures hold them (the alpha byte, if any, is ignored).
#include "cross/ProgramSequencer.h"
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace GifPalette {

inline std::uint32_t rgbOf(TColor c)
{
    return (std::uint32_t(colorRed(c)) << 16) | (std::uint32_t(colorGreen(c)) << 8) | colorBlue(c);
}

// Every colour the cross shows for these entries: its background and corners, black and
// white, each cross entry's text and mini-cross colour, and every level of the fade style of
// the entries that fade. In a fixed order, each once.
std::vector<std::uint32_t> crossColours(const std::vector<ProgramSequencer::Entry>& entries);

using Histogram = std::unordered_map<std::uint32_t, std::uint64_t>; // colour -> pixels

// At most `count` colours standing for the histogram: the boxes of colour space holding the
// most pixels are split at their median along their widest side; each box gives its mean.
// Fewer colours than `count` come back unchanged.
std::vector<std::uint32_t> medianCut(const Histogram& histogram, int count);

} // namespace GifPalette

// A colour's palette index: the exact entry when there is one, otherwise the nearest.
// Remembered: pictures hold few distinct colours and long runs of one.
class PaletteIndex
{
public:
    explicit PaletteIndex(std::vector<std::uint32_t> palette);
    std::uint8_t operator()(std::uint32_t rgb);
    const std::vector<std::uint32_t>& palette() const { return palette_; }

private:
    std::vector<std::uint32_t> palette_;
    std::unordered_map<std::uint32_t, std::uint8_t> known_;
    std::uint32_t last_ = 0xFFFFFFFFu; // no colour: the alpha byte is masked off
    std::uint8_t lastIndex_ = 0;
};
