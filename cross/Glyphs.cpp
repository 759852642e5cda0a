/*
 * Reads one dot row of a glyph from the font tables, bounds-checked so that an unknown code or row
 * gives a blank row.
 */
#include "cross/Glyphs.h"

namespace Glyphs {

std::uint8_t narrowRow(std::uint32_t code, int k)
{
    return code < 256 && k >= 0 && k < 8 ? NarrowFont[code * 8 + k] : 0;
}

std::uint8_t degreeRow(int glyph, int k)
{
    return glyph >= 0 && glyph < 2 && k >= 0 && k < 8 ? DegreeTable[glyph * 8 + k] : 0;
}

std::uint8_t smallRow(std::uint32_t code, int k)
{
    return code >= 32 && code <= 126 && k >= 0 && k < 8 ? SmallFont[(code - 32) * 8 + k] : 0;
}

std::uint8_t mediumRow(std::uint32_t code, int k)
{
    return code >= 32 && code <= 126 && k >= 0 && k < 16 ? MediumFont[(code - 32) * 16 + k] : 0;
}

std::uint8_t bigRow(std::uint32_t code, int half, int k)
{
    // Codes 47 to 58 are "/" through ":".
    if (code < 47 || code > 58 || half < 0 || half > 1 || k < 0 || k >= 16)
        return 0;
    // The table stores 0 for a lit dot; inverting gives 1 for lit, as in the other fonts.
    return std::uint8_t(~BigDigits[(code - 47) * 32 + half * 16 + k]);
}

} // namespace Glyphs
