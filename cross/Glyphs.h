#pragma once
// Dot fonts of the simulated cross. Every byte is one row of eight dots, bit 7 leftmost, top
// row first; a 1 bit is lit except in the big digits.
#include <cstdint>

namespace Glyphs {

// 5 x 8, codes 0-255 in code page 437 order: row k of code c at c * 8 + k.
extern const std::uint8_t NarrowFont[2048];
// 5 x 8, degree sign and capital C (third and fourth character of the temperature).
extern const std::uint8_t DegreeTable[16];
// 8 x 8, codes 32-126: row k of code c at (c - 32) * 8 + k.
extern const std::uint8_t SmallFont[760];
// 8 x 16, codes 32-126: row k of code c at (c - 32) * 16 + k; row 15 is always empty.
extern const std::uint8_t MediumFont[1520];
// 16 x 16 slanted "/", "0"-"9", ":", inverted (0 lit): 16 bytes of columns 0-7 then 16 of
// columns 8-15, at (c - 47) * 32.
extern const std::uint8_t BigDigits[384];

// Row k of a glyph, 0 (blank) for a code outside the table.
std::uint8_t narrowRow(std::uint32_t code, int k);
std::uint8_t degreeRow(int glyph, int k);
std::uint8_t smallRow(std::uint32_t code, int k);
std::uint8_t mediumRow(std::uint32_t code, int k);
// Already inverted back to 1 = lit; half 0 is columns 0-7, half 1 columns 8-15.
std::uint8_t bigRow(std::uint32_t code, int half, int k);

} // namespace Glyphs
