/*
 * Builds the GIF palette and maps pixels onto it. crossColours lists the exact colours the cross
 * paints, and medianCut reduces a picture's histogram to a given number of colours. PaletteIndex
 * then turns every pixel into an index: an exact match when the colour is in the palette,
 * otherwise the nearest entry, with each answer remembered.
 */
#include "cross/GifPalette.h"
#include <algorithm>
#include <array>
#include <climits>

namespace GifPalette {

namespace {
// Compared with an entry's ProramShowStyle: only entries of this style that show the time or
// temperature get their fade levels added.
constexpr int FadeStyle = 16;
// Levels 15, 30, … 255: seventeen colours for each fading text colour.
constexpr int FadeStep = 15;

// A linear search keeps each colour at its first position, so the list order depends only on the
// entries.
void addOnce(std::vector<std::uint32_t>& out, std::uint32_t c)
{
    if (std::find(out.begin(), out.end(), c) == out.end())
        out.push_back(c);
}

// k = 0, 1, 2 is red, green, blue: 0x12AB34 gives 0x12, 0xAB, 0x34.
int channel(std::uint32_t c, int k)
{
    return int((c >> (16 - 8 * k)) & 0xFF);
}
} // namespace

std::vector<std::uint32_t> crossColours(const std::vector<ProgramSequencer::Entry>& entries)
{
    // Background and dark dots, corners, and the two entry colours any clip may show.
    std::vector<std::uint32_t> out{rgbOf(clBlack), rgbOf(clWhite), rgbOf(clLime)};
    // Two passes, so that every entry's own colours come before any fade level in the list.
    for (const ProgramSequencer::Entry& e : entries) {
        if (e.shows != ProgramSequencer::Shows::Cross)
            continue;
        addOnce(out, rgbOf(e.cross.TextColor));
        addOnce(out, rgbOf(e.cross.MiniCrossColor));
    }
    for (const ProgramSequencer::Entry& e : entries) {
        const bool fades = e.shows == ProgramSequencer::Shows::Cross &&
                           e.cross.ProramShowStyle == FadeStyle &&
                           (e.cross.ProgramStyle == TTime || e.cross.ProgramStyle == TTem);
        if (fades)
            for (int s = FadeStep; s <= 255; s += FadeStep)
                addOnce(out, rgbOf(fadeColor(e.cross.TextColor, s)));
    }
    return out;
}

std::vector<std::uint32_t> medianCut(const Histogram& histogram, int count)
{
    struct Item
    {
        std::uint32_t colour;
        std::uint64_t pixels;
    };
    std::vector<Item> items;
    items.reserve(histogram.size());
    for (const auto& [c, n] : histogram)
        items.push_back({c & 0xFFFFFFu, n});
    // A fixed order, so the same picture always gives the same palette.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.colour < b.colour; });
    // A count of zero or less asks for no colours at all.
    if (count <= 0)
        return {};
    // Few enough colours: each comes back exact, in the sorted order.
    if (int(items.size()) <= count) {
        std::vector<std::uint32_t> out;
        for (const Item& i : items)
            out.push_back(i.colour);
        return out;
    }

    struct Box
    {
        std::size_t first, last; // [first, last)
        std::uint64_t pixels = 0;
        int widest = 0, range = 0;
    };
    const auto measure = [&items](Box& b) {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        b.pixels = 0;
        for (std::size_t i = b.first; i < b.last; ++i) {
            b.pixels += items[i].pixels;
            for (int k = 0; k < 3; ++k) {
                lo[std::size_t(k)] = std::min(lo[std::size_t(k)], channel(items[i].colour, k));
                hi[std::size_t(k)] = std::max(hi[std::size_t(k)], channel(items[i].colour, k));
            }
        }
        // Starting below zero lets a box whose channels all have zero spread still name red as its
        // widest channel.
        b.range = -1;
        for (int k = 0; k < 3; ++k)
            if (hi[std::size_t(k)] - lo[std::size_t(k)] > b.range) {
                b.range = hi[std::size_t(k)] - lo[std::size_t(k)];
                b.widest = k;
            }
    };
    std::vector<Box> boxes{{0, items.size()}};
    measure(boxes[0]);
    while (int(boxes.size()) < count) {
        // The box to split: the most pixels times the widest spread, among those with two
        // colours or more.
        int pick = -1;
        double best = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& b = boxes[i];
            // A box with one colour, or with no spread, cannot be split.
            if (b.last - b.first < 2 || b.range == 0)
                continue;
            const double score = double(b.pixels) * double(b.range);
            if (pick < 0 || score > best) {
                best = score;
                pick = int(i);
            }
        }
        // No box can be split any more, so fewer than count colours come back.
        if (pick < 0)
            break;
        Box b = boxes[std::size_t(pick)];
        const int k = b.widest;
        // Ties on the channel fall back to the whole colour, so the split is the same on every
        // run.
        std::sort(items.begin() + std::ptrdiff_t(b.first), items.begin() + std::ptrdiff_t(b.last),
                  [k](const Item& x, const Item& y) {
                      const int cx = channel(x.colour, k), cy = channel(y.colour, k);
                      return cx != cy ? cx < cy : x.colour < y.colour;
                  });
        // The weighted median, keeping one colour at least on each side.
        std::uint64_t half = b.pixels / 2, seen = 0;
        // With pixels 10, 1, 1 the half is 6: the first colour alone reaches it, so the cut falls
        // after it. The loop stops one short of the end, so the right side always keeps a colour.
        std::size_t cut = b.first + 1;
        for (std::size_t i = b.first; i < b.last - 1; ++i) {
            seen += items[i].pixels;
            cut = i + 1;
            if (seen >= half)
                break;
        }
        Box left{b.first, cut}, right{cut, b.last};
        measure(left);
        measure(right);
        // The left half takes the split box's place and the right half goes at the end, so the
        // order of boxes is fixed.
        boxes[std::size_t(pick)] = left;
        boxes.push_back(right);
    }
    std::vector<std::uint32_t> out;
    for (const Box& b : boxes) {
        std::array<std::uint64_t, 3> sum{0, 0, 0};
        std::uint64_t n = 0;
        for (std::size_t i = b.first; i < b.last; ++i) {
            for (int k = 0; k < 3; ++k)
                sum[std::size_t(k)] += std::uint64_t(channel(items[i].colour, k)) * items[i].pixels;
            n += items[i].pixels;
        }
        // A box whose colours all count zero pixels would otherwise divide by zero.
        n = std::max<std::uint64_t>(n, 1);
        // A rounded, pixel-weighted mean: 3 pixels at 10 and 1 at 20 give (50 + 2) / 4 = 13.
        out.push_back(std::uint32_t(((sum[0] + n / 2) / n) << 16 | ((sum[1] + n / 2) / n) << 8 |
                                    ((sum[2] + n / 2) / n)));
    }
    return out;
}

} // namespace GifPalette

// Filling from the back lets an earlier index overwrite a later one for the same colour.
PaletteIndex::PaletteIndex(std::vector<std::uint32_t> palette) : palette_(std::move(palette))
{
    // The first entry of a colour wins, so reserved colours keep their own index.
    for (std::size_t i = palette_.size(); i-- > 0;)
        known_[palette_[i] & 0xFFFFFFu] = std::uint8_t(i);
}

std::uint8_t PaletteIndex::operator()(std::uint32_t rgb)
{
    rgb &= 0xFFFFFFu;
    // Runs of one colour skip the lookup; the starting value of last_ can never match a masked
    // colour.
    if (rgb == last_)
        return lastIndex_;
    const auto it = known_.find(rgb);
    std::uint8_t index = 0;
    if (it != known_.end()) {
        index = it->second;
    } else {
        // Squared distance in RGB; the strict comparison keeps the lower index on a tie.
        int bestD = INT_MAX;
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            const int dr = int((rgb >> 16) & 0xFF) - int((palette_[i] >> 16) & 0xFF);
            const int dg = int((rgb >> 8) & 0xFF) - int((palette_[i] >> 8) & 0xFF);
            const int db = int(rgb & 0xFF) - int(palette_[i] & 0xFF);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestD) {
                bestD = d;
                index = std::uint8_t(i);
            }
        }
        // The answer is remembered, so the search runs once per distinct colour.
        known_[rgb] = index;
    }
    last_ = rgb;
    lastIndex_ = index;
    return index;
}
