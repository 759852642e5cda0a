// Writes cross/GlyphTables.cpp, the dot fonts of the simulated cross, from free bitmap fonts of
// the build machine. Run tools/glyphs/generate.sh; the output is committed, so a build never
// needs the fonts. Rows the cross's behaviour depends on are pinned here and in the tests.
//
//   narrow 5 x 8 (code page 437 order): X11 misc-fixed "5x8" of xfonts-base, public domain
//     ("Public domain font.  Share and enjoy.").
//   small 8 x 8, medium 8 x 16 (printable ASCII): the VGA8 / VGA16 console fonts of
//     console-setup-linux (Lat15-VGA8.psf.gz, Lat15-VGA16.psf.gz), "public domain by nature";
//     VGA16 derives from u_vga16.bdf, (c) 2000, 2001 Dmitry Bolkhovityanov, MIT-style licence.
//   big slanted digits: drawn here.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace {

// Indexed by code page 437 byte, giving the Unicode code point looked up in the font's Unicode
// charmap; entries 0x20 to 0x7E map to themselves, which is why main can patch ASCII characters at
// c * 8 in the narrow table.
const std::uint32_t Cp437[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642,
    0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2,
    0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0,
    0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Prints the message to stderr and exits with status 1; being noreturn, callers such as the
// FreeType and PSF checks can treat every path after a failed test as unreachable.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "GenerateGlyphs: %s\n", what.c_str());
    std::exit(1);
}

// Reads the string two characters at a time as one hex byte, skipping single spaces, so "7C CE"
// gives {0x7C, 0xCE}; because pairs are consumed blindly, adjacent literals joined without a space
// (…"E0" "07"…) still split correctly into 0xE0, 0x07.
Bytes hex(const char* s)
{
    Bytes out;
    for (const char* p = s; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        // The pair is copied into its own string so strtoul stops after two digits instead of
        // reading on into the next byte.
        out.push_back(std::uint8_t(std::strtoul(std::string(p, 2).c_str(), nullptr, 16)));
        p += 2;
    }
    return out;
}

// 5 x 8 cells from a PCF font through FreeType; code points the font lacks stay blank.
Bytes narrowFromPcf(const char* path, int* missing)
{
    // Both handles are released at the end; on any error fail exits without releasing them, which
    // is harmless because the process ends.
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib) || FT_New_Face(lib, path, 0, &face))
        fail(std::string("cannot open ") + path);
    // Bitmap fonts expose fixed strikes rather than scalable outlines; the first strike is
    // selected and must exist.
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0))
        fail("not a bitmap font");
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    // FreeType metrics are 26.6 fixed point, so shifting by 6 gives whole pixels; this baseline
    // offset places every glyph in the 8-row cell.
    const int ascent = int(face->size->metrics.ascender >> 6);
    // 256 cells of 8 bytes, one byte per row with the 5 pixel columns in the top bits; cell 0 is
    // never filled because the loop starts at 1, and missing cells stay zero.
    Bytes out(2048, 0);
    *missing = 0;
    for (int c = 1; c < 256; ++c) {
        // A zero index means the font has no glyph for that code point; it is counted and left
        // blank rather than failing, and main reports the count.
        const FT_UInt index = FT_Get_Char_Index(face, Cp437[c]);
        if (index == 0) {
            ++*missing;
            continue;
        }
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO))
            fail("cannot render glyph");
        const FT_Bitmap& bm = face->glyph->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row) {
            // Converts the bitmap row to a cell row: with ascent 7 and bitmap_top 6, bitmap row 0
            // lands on cell row 1; rows falling outside 0..7 are dropped.
            const int y = ascent - face->glyph->bitmap_top + int(row);
            if (y < 0 || y > 7)
                continue;
            for (unsigned col = 0; col < bm.width; ++col) {
                const int x = face->glyph->bitmap_left + int(col);
                // Monochrome bitmaps pack 8 pixels per byte, most significant bit first, with
                // pitch bytes per row.
                const bool on = bm.buffer[row * bm.pitch + col / 8] & (0x80 >> (col % 8));
                // Columns outside 0..4 are clipped, so a wider glyph loses its right edge; x = 0
                // sets bit 0x80, x = 4 sets 0x08.
                if (on && x >= 0 && x < 5)
                    out[c * 8 + y] |= std::uint8_t(0x80 >> x);
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return out;
}

// Printable ASCII from a PSF1 console font (gzip), through its Unicode table.
Bytes asciiFromPsf(const char* path, int height)
{
    // gzopen also reads an uncompressed file transparently, so either form of the font is
    // accepted.
    gzFile f = gzopen(path, "rb");
    if (!f)
        fail(std::string("cannot open ") + path);
    Bytes data;
    std::uint8_t buf[4096];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0)
        data.insert(data.end(), buf, buf + n);
    gzclose(f);
    // Bytes 0 and 1 are the PSF1 magic and byte 3 is the glyph height, which must match the height
    // the caller asked for (8 or 16).
    if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04 || data[3] != height)
        fail(std::string("not a PSF1 font of the expected height: ") + path);
    // Mode bit 0 selects 512 glyphs instead of 256; mode bit 1, tested below, marks a Unicode
    // table after the glyph data.
    const int count = (data[2] & 1) ? 512 : 256;
    // The Unicode table starts after the 4-byte header and all glyph bitmaps, e.g. 4 + 256 * 16 =
    // 4100 for a 256-glyph 16-row font.
    const std::size_t table = 4 + std::size_t(count) * height;
    if (!(data[2] & 2) || data.size() < table)
        fail("PSF1 font without a Unicode table");
    std::map<std::uint32_t, int> glyphOf;
    int glyph = 0;
    bool inSequence = false;
    // Entries are 16-bit little-endian; the walk ends once every glyph's list has been terminated
    // or the data runs out.
    for (std::size_t i = table; i + 1 < data.size() && glyph < count; i += 2) {
        const unsigned v = data[i] | (data[i + 1] << 8);
        // 0xFFFF closes the current glyph's list, so the counter advances to the next glyph.
        if (v == 0xFFFF) {
            ++glyph;
            inSequence = false;
        } else if (v == 0xFFFE) {
            inSequence = true;
        } else if (!inSequence) {
            // emplace keeps the first glyph seen for a code point, so a later duplicate does not
            // replace it.
            glyphOf.emplace(v, glyph);
        }
    }
    // One cell per printable ASCII character 32..126, 95 in all; 'A' (65) lands at offset (65 -
    // 32) * height.
    Bytes out(95 * height, 0);
    for (int c = 32; c <= 126; ++c) {
        const auto it = glyphOf.find(std::uint32_t(c));
        // Every printable ASCII character must be present, unlike the narrow font, where gaps are
        // tolerated.
        if (it == glyphOf.end())
            fail("console font lacks an ASCII character");
        for (int k = 0; k < height; ++k)
            out[(c - 32) * height + k] = data[4 + std::size_t(it->second) * height + k];
    }
    return out;
}

// Upright 16 x 16 art ('#' lit), leaned right by up to 5 columns at the top.
using Art = std::array<const char*, 16>;

// Keys are '/' and '1' to '9'; each row string must be 16 characters, since bigGlyph reads columns
// 0..15 of every row.
const std::map<char, Art> BigArt = {
    {'/', Art{"..........###...", ".........###....", ".........###....", "........###.....",
              "........###.....", ".......###......", ".......###......", "......###.......",
              "......###.......", ".....###........", ".....###........", "....###.........",
              "....###.........", "...###..........", "...###..........", "..###..........."}},
    {'1', Art{".....###........", "....####........", "...#####........", "..###.##........",
              ".....###........", ".....###........", ".....###........", ".....###........",
              ".....###........", ".....###........", ".....###........", ".....###........",
              ".....###........", ".....###........", "...#######......", "...#######......"}},
    {'2', Art{"...######.......", "..###..###......", ".###....###.....", ".###....###.....",
              "........###.....", ".......###......", "......###.......", ".....###........",
              "....###.........", "...###..........", "..###...........", ".###............",
              ".###............", ".###............", ".#########......", ".#########......"}},
    {'3', Art{"..#######.......", ".###....###.....", ".###....###.....", "........###.....",
              "........###.....", ".......###......", "....#####.......", "....######......",
              ".........###....", ".........###....", ".........###....", ".........###....",
              ".###....###.....", ".###....###.....", "..#######.......", "...#####........"}},
    {'4', Art{".......###......", "......####......", ".....#####......", "....###.##......",
              "...###..##......", "..###...##......", ".###....##......", ".###....##......",
              ".##########.....", ".##########.....", "........##......", "........##......",
              "........##......", "........##......", "........##......", "........##......"}},
    {'5', Art{".#########......", ".#########......", ".###............", ".###............",
              ".###............", ".########.......", ".#########......", "........###.....",
              "........###.....", "........###.....", "........###.....", "........###.....",
              ".###....###.....", ".###....###.....", "..#######.......", "...#####........"}},
    {'6', Art{"....#####.......", "...###..........", "..###...........", ".###............",
              ".###............", ".########.......", ".#########......", ".###....###.....",
              ".###....###.....", ".###....###.....", ".###....###.....", ".###....###.....",
              ".###....###.....", ".###....###.....", "..#######.......", "...#####........"}},
    {'7', Art{".##########.....", ".##########.....", "........###.....", "........###.....",
              ".......###......", ".......###......", "......###.......", "......###.......",
              ".....###........", ".....###........", ".....###........", "....###.........",
              "....###.........", "....###.........", "....###.........", "....###........."}},
    {'8', Art{"...#####........", "..#######.......", ".###....###.....", ".###....###.....",
              ".###....###.....", "..###..###......", "...######.......", "..########......",
              ".###....###.....", ".###....###.....", ".###....###.....", ".###....###.....",
              ".###....###.....", ".###....###.....", "..#######.......", "...#####........"}},
    {'9', Art{"...#####........", "..#######.......", ".###....###.....", ".###....###.....",
              ".###....###.....", ".###....###.....", ".###....###.....", "..#########.....",
              "...########.....", "........###.....", "........###.....", "........###.....",
              ".......###......", "......###.......", ".....###........", "...####........."}},
};

// Shift for row r, largest at the top: row 0 gives 5, row 3 gives 4, rows 13 to 15 give 0.
int lean(int row)
{
    return (15 - row) / 3;
}

// The inverted two-half layout: 16 bytes of columns 0-7, then 16 of columns 8-15; 0 is lit.
Bytes bigGlyph(const Art& art, bool leaned)
{
    // Starts all 0xFF because in this layout a cleared bit is lit, so untouched pixels stay dark.
    Bytes out(32, 0xFF);
    for (int r = 0; r < 16; ++r) {
        const int shift = leaned ? lean(r) : 0;
        for (int c = 0; c < 16; ++c) {
            if (art[r][c] != '#')
                continue;
            const int x = c + shift;
            // Row r of the art must leave at least lean(r) blank columns on the right, or
            // generation stops.
            if (x > 15)
                fail("big glyph leans out of its cell");
            // Column x goes to the first half for x < 8 and the second half otherwise; x = 9 in
            // row r clears bit 0x40 of byte 16 + r.
            out[(x < 8 ? 0 : 16) + r] &= std::uint8_t(~(0x80 >> (x % 8)));
        }
    }
    return out;
}

// Overwrites consecutive bytes from at; at() throws std::out_of_range if rows would run past the
// table end.
void put(Bytes& table, std::size_t at, const Bytes& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        table.at(at + i) = rows[i];
}

// Emits the table as a C array sized to its contents, perLine bytes per output line; the last line
// may be shorter.
void writeTable(std::FILE* out, const char* name, const Bytes& table, int perLine)
{
    std::fprintf(out, "const std::uint8_t %s[%zu] = {\n", name, table.size());
    for (std::size_t i = 0; i < table.size(); i += perLine) {
        std::fprintf(out, "   ");
        for (std::size_t j = i; j < i + perLine && j < table.size(); ++j)
            std::fprintf(out, " 0x%02X,", table[j]);
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "};\n\n");
}

} // namespace

// Arguments are the narrow PCF font, the 8-row and 16-row PSF1 fonts, and the output file, in that
// order.
int main(int argc, char** argv)
{
    if (argc != 5)
        fail("usage: GenerateGlyphs 5x8.pcf.gz Lat15-VGA8.psf.gz Lat15-VGA16.psf.gz out.cpp");
    int missing = 0;
    Bytes narrow = narrowFromPcf(argv[1], &missing);
    Bytes small = asciiFromPsf(argv[2], 8);
    Bytes medium = asciiFromPsf(argv[3], 16);

    // Rows the time, the date and the temperature are drawn with.
    const std::map<char, const char*> narrowRows = {
        {' ', "00 00 00 00 00 00 00 00"}, {'-', "00 00 00 F0 00 00 00 00"},
        {'.', "00 00 00 00 00 00 60 60"}, {'/', "08 10 10 20 20 40 40 80"},
        {'0', "70 88 98 A8 A8 C8 88 70"}, {'1', "20 60 20 20 20 20 20 70"},
        {'2', "70 88 08 08 10 20 40 F8"}, {'3', "70 88 08 30 08 08 88 70"},
        {'4', "10 30 50 90 F8 10 10 10"}, {'5', "F8 80 80 F0 08 08 88 70"},
        {'6', "70 88 80 F0 88 88 88 70"}, {'7', "F8 08 08 10 20 20 20 20"},
        {'8', "70 88 88 70 88 88 88 70"}, {'9', "70 88 88 78 08 08 88 70"},
        {':', "00 60 60 00 00 60 60 00"}, {'A', "70 88 88 F8 88 88 88 88"},
    };
    // These fixed rows replace what the font produced for these characters, so the glyphs the
    // time, date and temperature depend on do not change with the installed font; this must follow
    // the font read or it would be overwritten.
    for (const auto& [c, rows] : narrowRows)
        put(narrow, std::size_t(c) * 8, hex(rows));
    // Small and medium table offsets are (char - 32) times the cell height, matching the layout
    // asciiFromPsf returns.
    put(small, ('0' - 32) * 8, hex("7C CE DE F6 E6 C6 7C 00"));
    put(small, (':' - 32) * 8, hex("00 18 18 00 00 18 18 00"));
    put(medium, ('0' - 32) * 16, hex("00 00 7C C6 C6 CE D6 D6 E6 C6 C6 7C 00 00 00 00"));
    put(medium, (':' - 32) * 16, hex("00 00 00 00 18 18 00 00 00 18 18 00 00 00 00 00"));
    // Runs after the medium patches so the patched cells also get a blank last row.
    for (int c = 0; c < 95; ++c)
        medium[c * 16 + 15] = 0; // the last row is spacing in every glyph

    // Twelve 32-byte cells indexed by character minus 47: '/' (47) is cell 0, '1' is cell 2 and
    // '9' cell 10; cells 1 and 11 are not keyed by BigArt and are set explicitly below.
    Bytes big(384, 0xFF);
    // Every entry except '/' is leaned.
    for (const auto& [c, art] : BigArt)
        put(big, std::size_t(c - 47) * 32, bigGlyph(art, c != '/'));
    // Cell 1 is given directly in the inverted two-half layout, 16 bytes per half.
    put(big, 1 * 32,
        hex("FF FE FC F8 F1 F1 E3 E3 E3 C7 C7 C7 C7 C7 C6 E0"
            "07 23 73 F1 F1 E3 E3 E3 E3 C7 C7 8F 9F 1F 3F FF"));
    put(big, 11 * 32,
        hex("FF FF FF FC F8 F8 FC FF FF FC F8 F8 FC FF FF FF"
            "FF FF FF FF 7F 7F FF FF FF FF 7F 7F FF FF FF FF"));

    // A separate 16-byte table written on its own, not part of any font.
    const Bytes degree = hex("20 50 20 00 00 00 00 00 70 88 80 80 80 80 88 70");

    // Text mode output; everything is written before fclose, and earlier failures exit before the
    // file is opened, so no partial file is left by them.
    std::FILE* out = std::fopen(argv[4], "w");
    if (!out)
        fail(std::string("cannot write ") + argv[4]);
    std::fprintf(out,
                 "// Generated by tools/glyphs/generate.sh; edit the generator, not this file.\n"
                 "// Narrow font: X11 misc-fixed 5x8 (xfonts-base), public domain (\"Public domain "
                 "font.  Share\n// and enjoy.\"), in code page 437 order.\n"
                 "// Small and medium fonts: the VGA8 and VGA16 console fonts of console-setup,"
                 " public domain;\n// VGA16 derives from u_vga16.bdf, (c) 2000, 2001 Dmitry "
                 "Bolkhovityanov, MIT-style licence.\n"
                 "// Big digits: drawn for this program. Digits and signs of the time, date and\n"
                 "// temperature are fixed rows, not taken from the fonts.\n"
                 "#include \"cross/Glyphs.h\"\n\nnamespace Glyphs {\n\n");
    writeTable(out, "NarrowFont", narrow, 8);
    writeTable(out, "DegreeTable", degree, 8);
    writeTable(out, "SmallFont", small, 8);
    writeTable(out, "MediumFont", medium, 16);
    writeTable(out, "BigDigits", big, 16);
    std::fprintf(out, "} // namespace Glyphs\n");
    std::fclose(out);
    // The missing count is only reported; a nonzero value does not fail the run.
    std::fprintf(stderr, "GenerateGlyphs: %d code page 437 signs missing from the narrow font\n",
                 missing);
    return 0;
}
