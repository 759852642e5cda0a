#pragma once
// Types shared by every part of the program: function kinds, glyph sizes and entry colours.
#include <cstdint>

enum TProgram : std::uint8_t { TAnimation, TTime, TTem, TDate, TText1, TText2, TNone };

enum TProgramFontSizeAAA : std::uint8_t { mbsmall, mbmid, mbbig };

// Colours are 0x00BBGGRR, as the files and the device carry them.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clGreen = 0x008000;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;

// The only two entry colours offered: green and white LEDs.
constexpr TColor EntryColorGreen = clLime;
constexpr TColor EntryColorWhite = clWhite;

constexpr std::uint8_t colorRed(TColor c)
{
    return c & 0xFF;
}
constexpr std::uint8_t colorGreen(TColor c)
{
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t colorBlue(TColor c)
{
    return (c >> 16) & 0xFF;
}
constexpr TColor rgbColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
