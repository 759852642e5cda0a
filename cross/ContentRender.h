#pragma once
// Text to dots: the strings the cross shows, the glyph metrics of an entry and the content
// bitmap (MyArray) that the show styles paint or move through the band.
#include "core/CrossTypes.h"
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <vector>

// [row][column], each byte 0 (dark) or 1 (lit).
using TMyArray = std::vector<std::vector<std::uint8_t>>;

struct GlyphMetrics
{
    int w = 0; // cell width in dots
    int h = 0; // glyph height in dots
    int t = 0; // first band row of the glyph
    bool valid() const { return w > 0; }
};

// Metrics of a kind and size on a cross of width m; none (w = 0) outside widths 8 and 16.
GlyphMetrics glyphMetrics(int m, TProgram kind, TProgramFontSizeAAA size);

// "HH:nn", "DD/MM" or "DD/MM/YYYY" (big), with the locale's separator.
QString timeString(const QTime& t, QChar separator);
QString dateString(const QDate& d, QChar separator, bool big);
// The text as the band shows it: line breaks dropped, an empty text one blank.
QString textString(const QString& content);

struct RenderedContent
{
    QString text; // what was rendered: every '-' shown as '/'
    TMyArray dots;
    int longTextShow = 0; // the content width the playback uses
};

// Renders text into m rows, twice as wide as its characters (plus a cell when it holds the
// separator): the second half stays blank for the moving styles to feed from. Widths other
// than 8 and 16, or invalid metrics, give an empty bitmap.
RenderedContent renderContent(int m, TProgram kind, TProgramFontSizeAAA size, const QString& text,
                              const GlyphMetrics& g);
