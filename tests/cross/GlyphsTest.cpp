/*
 * Tests of the Glyphs font tables: the exact bytes of chosen glyph rows, layout rules checked for
 * every printable code, and the row accessors giving 0 for codes no table holds. Each case finds a
 * glyph at its code times its bytes per glyph. The small and medium fonts start at code 32 and the
 * big digits at code 47.
 */
#include "cross/Glyphs.h"
#include <QByteArray>
#include <gtest/gtest.h>
#include <string>

namespace {

// Copies `count` raw bytes from `at` on, so that table rows compare as hex text; nothing checks
// that `at + count` stays inside the table.
QByteArray bytes(const std::uint8_t* table, int at, int count)
{
    return QByteArray(reinterpret_cast<const char*>(table + at), count);
}

// Drops the spaces from text such as "70 88" and decodes each pair of hex digits into one byte.
QByteArray hex(const char* s)
{
    return QByteArray::fromHex(QByteArray(s).replace(' ', ""));
}

// One expected run of rows: a label printed on failure, the table, its start offset, its byte
// count and the expected bytes as spaced hex.
struct GlyphRows
{
    const char* table;
    const std::uint8_t* data;
    int at;
    int count;
    const char* rows;
};

} // namespace

TEST(Glyphs, RowsTheDisplayDependsOnAreExact)
{
    using namespace Glyphs;
    // Offsets, worked: narrow '0' (48) starts at 48 * 8 = 384, small '0' at 16 * 8 = 128, and big
    // '0' at (48 - 47) * 32 = 32. Its right half follows its left half 16 bytes later.
    const GlyphRows cases[] = {
        {"narrow ' '", NarrowFont, ' ' * 8, 8, "00 00 00 00 00 00 00 00"},
        {"narrow '-'", NarrowFont, '-' * 8, 8, "00 00 00 F0 00 00 00 00"},
        {"narrow '.'", NarrowFont, '.' * 8, 8, "00 00 00 00 00 00 60 60"},
        {"narrow '/'", NarrowFont, '/' * 8, 8, "08 10 10 20 20 40 40 80"},
        {"narrow '0'", NarrowFont, '0' * 8, 8, "70 88 98 A8 A8 C8 88 70"},
        {"narrow '1'", NarrowFont, '1' * 8, 8, "20 60 20 20 20 20 20 70"},
        {"narrow '2'", NarrowFont, '2' * 8, 8, "70 88 08 08 10 20 40 F8"},
        {"narrow '3'", NarrowFont, '3' * 8, 8, "70 88 08 30 08 08 88 70"},
        {"narrow '4'", NarrowFont, '4' * 8, 8, "10 30 50 90 F8 10 10 10"},
        {"narrow '5'", NarrowFont, '5' * 8, 8, "F8 80 80 F0 08 08 88 70"},
        {"narrow '6'", NarrowFont, '6' * 8, 8, "70 88 80 F0 88 88 88 70"},
        {"narrow '7'", NarrowFont, '7' * 8, 8, "F8 08 08 10 20 20 20 20"},
        {"narrow '8'", NarrowFont, '8' * 8, 8, "70 88 88 70 88 88 88 70"},
        {"narrow '9'", NarrowFont, '9' * 8, 8, "70 88 88 78 08 08 88 70"},
        {"narrow ':'", NarrowFont, ':' * 8, 8, "00 60 60 00 00 60 60 00"},
        {"narrow 'A'", NarrowFont, 'A' * 8, 8, "70 88 88 F8 88 88 88 88"},
        {"degree sign", DegreeTable, 0, 8, "20 50 20 00 00 00 00 00"},
        {"degree C", DegreeTable, 8, 8, "70 88 80 80 80 80 88 70"},
        {"small '0'", SmallFont, ('0' - 32) * 8, 8, "7C CE DE F6 E6 C6 7C 00"},
        {"small ':'", SmallFont, (':' - 32) * 8, 8, "00 18 18 00 00 18 18 00"},
        {"medium '0'", MediumFont, ('0' - 32) * 16, 16,
         "00 00 7C C6 C6 CE D6 D6 E6 C6 C6 7C 00 00 00 00"},
        {"medium ':'", MediumFont, (':' - 32) * 16, 16,
         "00 00 00 00 18 18 00 00 00 18 18 00 00 00 00 00"},
        {"big '0' left", BigDigits, ('0' - 47) * 32, 16,
         "FF FE FC F8 F1 F1 E3 E3 E3 C7 C7 C7 C7 C7 C6 E0"},
        {"big '0' right", BigDigits, ('0' - 47) * 32 + 16, 16,
         "07 23 73 F1 F1 E3 E3 E3 E3 C7 C7 8F 9F 1F 3F FF"},
        {"big ':' left", BigDigits, (':' - 47) * 32, 16,
         "FF FF FF FC F8 F8 FC FF FF FC F8 F8 FC FF FF FF"},
        {"big ':' right", BigDigits, (':' - 47) * 32 + 16, 16,
         "FF FF FF FF 7F 7F FF FF FF FF 7F 7F FF FF FF FF"},
    };
    // Both sides are turned back into uppercase spaced hex, so a failing case prints readable
    // bytes.
    for (const auto& c : cases)
        EXPECT_EQ(bytes(c.data, c.at, c.count).toHex(' ').toUpper(),
                  hex(c.rows).toHex(' ').toUpper())
            << c.table;
}

TEST(Glyphs, LayoutRulesHoldForEveryCharacter)
{
    for (int c = 32; c <= 126; ++c) {
        // The three low bits of every narrow row must stay clear.
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(Glyphs::NarrowFont[c * 8 + k] & 0x07, 0)
                << "narrow code " << c << " row " << k;
        // The last of the 16 rows of each medium glyph must be 0.
        EXPECT_EQ(Glyphs::MediumFont[(c - 32) * 16 + 15], 0) << "medium code " << c;
    }
    // The big digits are drawn, not blank.
    for (int g = 0; g < 12; ++g) {
        // Dots are counted as zero bits, 8 minus the set bits, over the 32 bytes of each of the 12
        // big glyphs.
        int lit = 0;
        for (int i = 0; i < 32; ++i)
            lit += 8 - __builtin_popcount(Glyphs::BigDigits[g * 32 + i]);
        EXPECT_GT(lit, 20) << "big glyph " << g;
    }
}

TEST(Glyphs, CodesOutsideATableAreBlank)
{
    EXPECT_EQ(Glyphs::narrowRow(256, 0), 0);
    EXPECT_EQ(Glyphs::narrowRow(0x4E2D, 3), 0);
    EXPECT_EQ(Glyphs::smallRow(31, 1), 0);
    EXPECT_EQ(Glyphs::mediumRow(127, 5), 0);
    EXPECT_EQ(Glyphs::bigRow('A', 0, 4), 0);
    // Row 0 of big '0' left is 0xFF in the table above, and bigRow returns its inverse, 0x00.
    EXPECT_EQ(Glyphs::bigRow('0', 0, 0), 0x00); // 0xFF inverted: the top-left is dark
    // Big '0' right, row 0, is 0x07, and its inverse is 0xF8.
    EXPECT_EQ(Glyphs::bigRow('0', 1, 0), 0xF8);
    // This matches row 1 of narrow '0' as checked above.
    EXPECT_EQ(Glyphs::narrowRow('0', 1), 0x88);
}
