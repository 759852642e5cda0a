#include "tools/content/CrossClips.h"
#include "cross/Glyphs.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kGrid = 24; // dots across the cross at width 8

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double frac(double v)
{
    return v - std::floor(v);
}

int wrap(int v, int n)
{
    return ((v % n) + n) % n;
}

// A shape's edge one dot wide: inside is how far the dot's centre lies within the shape
// (negative outside). Shapes that move by less than a dot then glide instead of jumping.
double soft(double inside)
{
    return clamp01(inside + 0.5);
}

double smooth(double v)
{
    v = clamp01(v);
    return v * v * (3 - 2 * v);
}

// Where a moment falls in [from, to): 0 before, 1 after, eased in between.
double stage(double t, double from, double to)
{
    return smooth((t - from) / (to - from));
}

// Distance from the centre measured in squares: the rings of a cross are its outlines.
double squareRadius(const Dot& d)
{
    return std::max(std::abs(d.dx), std::abs(d.dy));
}

bool inBand(const Dot& d)
{
    return d.y >= 8 && d.y < 16;
}

// A solid upright cross whose arms reach `length` from the centre and are 2 * half wide.
double uprightCross(const Dot& d, double half, double length)
{
    const double ax = std::abs(d.dx), ay = std::abs(d.dy);
    return soft(std::max(std::min(half - ax, length - ay), std::min(half - ay, length - ax)));
}

// Pictures drawn row by row, 'o' a lit dot.
template <std::size_t Rows> bool picture(const std::array<const char*, Rows>& rows, int c, int r)
{
    if (r < 0 || r >= int(Rows) || c < 0)
        return false;
    const char* row = rows[std::size_t(r)];
    for (int i = 0; i < c; ++i)
        if (!row[i])
            return false;
    return row[c] == 'o';
}

// ---- the animations ------------------------------------------------------------------------

// A thin cross grows from the centre to the whole sign, holds and fades away.
double growingCross(const Dot& d, const Moment& m)
{
    const double reach = 0.6 + 11.4 * stage(m.t, 0.0, 0.3);
    const double half = 1.0 + 3.0 * stage(m.t, 0.3, 0.5);
    const double fade = 1.0 - stage(m.t, 0.75, 0.92);
    return uprightCross(d, half, reach) * fade;
}

// A cross turning a quarter of a turn about the centre, its arms cut by the sign's shape,
// then resting upright a moment.
double turningCross(const Dot& d, const Moment& m)
{
    const double angle = stage(m.t, 0.0, 0.75) * kPi / 2;
    const double c = std::cos(angle), s = std::sin(angle);
    const double along = d.dx * c - d.dy * s, across = d.dx * s + d.dy * c;
    const double half = 1.7, length = 12.0;
    return soft(std::max(std::min(half - std::abs(across), length - std::abs(along)),
                         std::min(half - std::abs(along), length - std::abs(across))));
}

// A heart in the centre beating twice (lub-dub), each beat sending a ring along the arms.
double beatingHeart(const Dot& d, const Moment& m)
{
    static const std::array<const char*, 7> big = {".oo..oo.", "oooooooo", "oooooooo", "oooooooo",
                                                   ".oooooo.", "..oooo..", "...oo..."};
    static const std::array<const char*, 5> small = {".o..o.", "oooooo", "oooooo", ".oooo.",
                                                     "..oo.."};
    const bool beat = m.f < 2 || (m.f >= 4 && m.f < 6);
    if (beat ? picture(big, d.x - 8, d.y - 8) : picture(small, d.x - 9, d.y - 9))
        return beat ? 1.0 : 0.75;
    double ring = 0;
    for (const int start : {1, 5}) {
        const int age = m.f - start;
        if (age < 1 || age > 8)
            continue;
        const double radius = 4.5 + 1.0 * age;
        if (std::abs(squareRadius(d) - radius) < 0.5)
            ring = std::max(ring, 0.75 - age * 0.07);
    }
    return ring;
}

// A heart monitor: the beat's trace written across the cross by a bright sweep, its spike
// reaching up and down the upright arm.
double pulseLine(const Dot& d, const Moment& m)
{
    // Row of the trace in each column: flat, a small bump, the spike, a slower wave. Each
    // column draws the stroke from just past its left neighbour's row down or up to its own.
    static const int trace[kGrid] = {13, 13, 13, 13, 12, 12, 13, 13, 13, 14, 7,  1,
                                     11, 20, 13, 13, 12, 11, 11, 12, 13, 13, 13, 13};
    const int x = d.x, to = trace[x], from = x > 0 ? trace[x - 1] : to;
    const bool onTrace =
        from == to ? d.y == to : (to > from ? d.y > from && d.y <= to : d.y < from && d.y >= to);
    if (!onTrace)
        return 0;
    const int age = wrap(m.f - x, kGrid); // columns since the sweep passed
    return age > 17 ? 0.0 : 1.0 - age * 0.045;
}

// Rays from the centre, a sixteenth of a turn apart, their light running outwards.
double rays(const Dot& d, const Moment& m)
{
    if (d.r < 2)
        return 1;
    const double off = std::abs(frac(d.a * 16 + 0.5) - 0.5) / 16; // turns to the nearest ray
    if (d.r * std::sin(2 * kPi * off) >= 0.5)
        return 0;
    const double u = frac(d.r / 5 - m.t); // where the dot lies in the running light
    return u < 0.5 ? 1.0 : 0.25;
}

// Little stars lighting up and going out all over the cross.
double sparkle(const Dot& d, const Moment& m)
{
    struct Star
    {
        int x, y, start;
    };
    static const Star stars[] = {{11, 3, 0},  {20, 12, 2},  {4, 10, 4},   {12, 20, 6}, {14, 9, 8},
                                 {7, 13, 10}, {10, 6, 12},  {17, 14, 14}, {3, 12, 16}, {13, 16, 18},
                                 {19, 9, 20}, {9, 22, 22},  {13, 5, 3},   {22, 14, 7}, {10, 17, 11},
                                 {1, 9, 15},  {15, 11, 19}, {6, 9, 23}};
    // Brightness by age of the centre, the dots one, two and three along the axes, and the
    // diagonal neighbours.
    static const double life[6][5] = {{0.5, 0, 0, 0, 0},          {1, 0.5, 0.25, 0, 0},
                                      {1, 0.75, 0.5, 0.25, 0.25}, {1, 0.5, 0.25, 0, 0},
                                      {0.5, 0.25, 0, 0, 0},       {0.25, 0, 0, 0, 0}};
    double level = 0;
    for (const Star& s : stars) {
        const int age = wrap(m.f - s.start, m.n);
        if (age >= 6)
            continue;
        const int ox = std::abs(d.x - s.x), oy = std::abs(d.y - s.y);
        int part = -1;
        if (ox == 0 && oy == 0)
            part = 0;
        else if ((ox == 0 || oy == 0) && ox + oy <= 3)
            part = ox + oy;
        else if (ox == 1 && oy == 1)
            part = 4;
        if (part >= 0)
            level = std::max(level, life[age][part]);
    }
    return level;
}

// Water in the cross, its surface rolling to the right.
double wave(const Dot& d, const Moment& m)
{
    const double surface = 11 + 2.2 * std::sin(2 * kPi * (d.x / 16.0 - m.t));
    const double depth = d.y - surface;
    if (depth < -0.5)
        return 0;
    return depth < 1.0 ? 1.0 : depth < 2.5 ? 0.5 : 0.25;
}

// Two arms of a spiral winding round the centre.
double spiral(const Dot& d, const Moment& m)
{
    if (d.r < 1)
        return 1;
    const double u = frac(2 * d.a + d.r / 7 - m.t);
    return clamp01(1 - std::abs(u - 0.25) / 0.2);
}

// The dots along an outline of the cross drawn inset by `inset` dots, clockwise from the top
// left of the top arm.
std::vector<std::pair<int, int>> outline(int inset)
{
    const int lo = inset, hi = kGrid - 1 - inset, a = 8 + inset, b = 15 - inset;
    const int corners[][2] = {{a, lo}, {b, lo}, {b, a}, {hi, a}, {hi, b}, {b, b},
                              {b, hi}, {a, hi}, {a, b}, {lo, b}, {lo, a}, {a, a}};
    std::vector<std::pair<int, int>> path;
    for (int i = 0; i < 12; ++i) {
        const int* from = corners[i];
        const int* to = corners[(i + 1) % 12];
        const int sx = (to[0] > from[0]) - (to[0] < from[0]);
        const int sy = (to[1] > from[1]) - (to[1] < from[1]);
        for (int x = from[0], y = from[1]; x != to[0] || y != to[1]; x += sx, y += sy)
            path.emplace_back(x, y);
    }
    return path;
}

// Comets on a closed path, each moving one spacing per loop, with tails of `tail` dots.
double comets(const std::vector<std::pair<int, int>>& path, const Dot& d, double t, int count,
              bool clockwise)
{
    const int length = int(path.size());
    const double spacing = double(length) / count, tail = 7;
    for (int i = 0; i < length; ++i) {
        if (path[std::size_t(i)] != std::pair{d.x, d.y})
            continue;
        const int along = clockwise ? i : length - i;
        double level = 0;
        for (int c = 0; c < count; ++c) {
            const double head = (c + t) * spacing;
            const double behind = std::fmod(head - along + 2.0 * length, double(length));
            level = std::max(level, behind < tail ? 1.0 - behind / tail : 0.0);
        }
        return level;
    }
    return 0;
}

// Bright comets running round the outline of the cross, and the other way round inside it.
double borderChase(const Dot& d, const Moment& m)
{
    static const auto outer = outline(0), inner = outline(2);
    return std::max(comets(outer, d, m.t, 4, true), comets(inner, d, m.t, 4, false));
}

// Drops falling down every column, each with a short tail.
double rain(const Dot& d, const Moment& m)
{
    static const int phase[kGrid] = {3,  17, 9,  22, 5,  14, 0, 11, 19, 6,  13, 1,
                                     21, 8,  16, 4,  10, 23, 2, 15, 7,  20, 12, 18};
    static const int speed[kGrid] = {1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1,
                                     1, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1};
    static const double tail[] = {1, 0.5, 0.25};
    // A drop falls the 24 dots of the upright arm, or the band's 8 and 8 more out of sight
    // in the side arms, so that drops come as often everywhere.
    const bool upright = d.x >= 8 && d.x < 16;
    const int cycle = upright ? kGrid : 16, top = upright ? 0 : 8;
    const int head = wrap(speed[d.x] * m.f + phase[d.x], cycle);
    const int behind = wrap(head - (d.y - top), cycle);
    return behind < 3 ? tail[behind] : 0;
}

// A checkerboard of 4 x 4 tiles, each tile flipping over in a wave from the top left.
double checkerFlip(const Dot& d, const Moment& m)
{
    const int tx = d.x / 4, ty = d.y / 4;
    const double across = d.x - (tx * 4 + 1.5);
    bool lit = (tx + ty) % 2 == 0;
    double half = 2.0;
    for (const double wave : {0.0, 0.5}) {
        const double start = wave + (tx + ty) * 0.02, length = 0.1;
        if (m.t >= start + length) {
            lit = !lit;
        } else if (m.t >= start) {
            const double p = (m.t - start) / length;
            half = 2.0 * std::abs(1 - 2 * p);
            if (p >= 0.5)
                lit = !lit;
        }
    }
    return lit ? soft(half - std::abs(across)) : 0;
}

// The cross filling up from the bottom like a glass, then draining.
double fillAndEmpty(const Dot& d, const Moment& m)
{
    const double filled = kGrid * (stage(m.t, 0.0, 0.4) - stage(m.t, 0.5, 0.9));
    const double swell = 0.6 * std::sin(kPi * filled / kGrid);
    const double surface = kGrid - filled + swell * std::sin(2 * kPi * (d.x / 12.0 + 2 * m.t));
    return soft(d.y + 0.5 - surface);
}

// Mini crosses marching along the band, past the dimmed ones of the top and bottom arms.
double miniCrossParade(const Dot& d, const Moment& m, const MiniCrossPattern& mini)
{
    if (!inBand(d))
        return mini(d.x - 8, d.y % 8) ? 0.5 : 0;
    const int c = wrap(d.x - m.f, 12) - 2; // a cross and a gap of four dots
    return c >= 0 && mini(c, d.y - 8) ? 1 : 0;
}

// A staff with a serpent winding up it, its head swaying at the top.
double serpentAndStaff(const Dot& d, const Moment& m)
{
    const auto phase = [&](double y) { return 2 * kPi * (y / 10 + m.t); };
    const auto body = [&](double y) { return 11.5 + 3.0 * std::sin(phase(y)); };
    const auto slope = [&](double y) { return 3.0 * std::cos(phase(y)) * 2 * kPi / 10; };
    // The head: four dots wide, three high, with an eye on the side it sways to and a flick
    // of the tongue above it now and then.
    const double head = std::clamp(body(2.0), 10.0, 13.0); // whole within the arm
    const int facing = std::cos(phase(2.0)) > 0 ? 1 : -1;
    if (d.y >= 1 && d.y <= 3 && std::abs(d.x - head) < 2) {
        const bool eye = d.y == 2 && d.x == int(std::floor(head)) + (facing > 0 ? 1 : 0);
        return eye ? 0 : 1;
    }
    if (d.y == 0 && m.f % 12 < 3 && std::abs(d.x - head - facing) < 0.5)
        return 1;
    double serpent = 0;
    if (d.y >= 4 && d.y <= 22) {
        const double taper = d.y > 15 ? (23.0 - d.y) / 8.0 : 1.0;
        const double across = std::abs(d.x - body(d.y)) / std::sqrt(1 + slope(d.y) * slope(d.y));
        serpent = soft(0.7 * taper + 0.1 - across);
    }
    const bool staff = d.x == 11 || d.x == 12;
    // Where the body passes behind the staff, the staff hides it.
    const bool behind = std::cos(phase(d.y)) < 0;
    if (staff && (serpent < 0.5 || behind))
        return 0.25;
    return serpent;
}

// The whole cross blinking twice, then resting dark.
double blink(const Dot&, const Moment& m)
{
    static const char on[] = "oooo..oooo....";
    return on[m.f] == 'o' ? 1 : 0;
}

// 3, 2, 1 in the upright arm while the side arms run down each second, then a burst.
double countdown(const Dot& d, const Moment& m)
{
    if (m.f < 30) {
        const int second = m.f / 10, tick = m.f % 10;
        const char digit = char('3' - second);
        // The console font's digit, twice as tall, centred in the upright arm.
        const int c = d.x - 8, r = (d.y - 4) / 2;
        if (d.y >= 4 && d.y < 20 && c >= 0 && c < 8 &&
            (Glyphs::smallRow(std::uint32_t(digit), r) >> (7 - c) & 1))
            return 1;
        const double left = 1.0 - tick / 10.0;
        if (inBand(d) && std::abs(d.dx) > 4 && (std::abs(d.dx) - 4) <= 8 * left)
            return 0.25;
        return 0;
    }
    if (m.f == 30)
        return 1;
    const int age = m.f - 31;
    if (age < 5) {
        const double radius = 2 + 2.5 * age;
        return std::abs(squareRadius(d) - radius) < 1.0 ? 1.0 - age * 0.18 : 0;
    }
    return 0;
}

// Arrows running along the band to one side, brighter towards it.
double arrow(const Dot& d, const Moment& m, bool right)
{
    static const std::array<const char*, 8> shape = {"......o.....", "......oo....", "......ooo...",
                                                     "oooooooooo..", "oooooooooo..", "......ooo...",
                                                     "......oo....", "......o....."};
    const int x = right ? d.x : kGrid - 1 - d.x;
    if (!picture(shape, wrap(x - m.f, 12), d.y - 8))
        return 0;
    return 0.35 + 0.65 * x / (kGrid - 1);
}

} // namespace

std::vector<ClipSpec> crossClips(const MiniCrossPattern& miniCross)
{
    return {
        {1, "Growing cross", 40, 6, false, growingCross},
        {2, "Turning cross", 24, 6, false, turningCross},
        {3, "Beating heart", 20, 5, false, beatingHeart},
        {4, "Pulse", 24, 5, false, pulseLine},
        {5, "Rays", 12, 6, false, rays},
        {6, "Sparkle", 24, 6, false, sparkle},
        {7, "Wave", 24, 6, false, wave},
        {8, "Spiral", 16, 6, false, spiral},
        {9, "Border chase", 24, 5, false, borderChase},
        {10, "Rain", 48, 5, false, rain},
        {11, "Checker flip", 40, 5, false, checkerFlip},
        {12, "Fill and empty", 40, 6, false, fillAndEmpty},
        {13, "Mini cross parade", 12, 8, false,
         [miniCross](const Dot& d, const Moment& m) { return miniCrossParade(d, m, miniCross); }},
        {14, "Serpent and staff", 24, 6, false, serpentAndStaff},
        {15, "Blink", 14, 8, false, blink},
        {16, "Countdown 3, 2, 1", 40, 10, false, countdown},
        {17, "Arrow to the right", 12, 8, true,
         [](const Dot& d, const Moment& m) { return arrow(d, m, true); }},
        {18, "Arrow to the left", 12, 8, true,
         [](const Dot& d, const Moment& m) { return arrow(d, m, false); }},
    };
}
