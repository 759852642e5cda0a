/*
 * Formats the clock, the date and free text the cross shows, and turns a string into a dot bitmap.
 * glyphMetrics picks the cell width, glyph height and top row from the band width, kind and size.
 * renderContent then reads each character's rows from Glyphs bit by bit into a zeroed bitmap, and
 * reports the width that playback moves through.
 */
#include "cross/ContentRender.h"
#include "cross/Glyphs.h"

namespace {

QString twoDigits(int v)
{
    // Zero-pads to two digits: 7 gives "07".
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

} // namespace

GlyphMetrics glyphMetrics(int m, TProgram kind, TProgramFontSizeAAA size)
{
    if (m == 8) {
        if (kind == TTime || kind == TDate)
            return {size == mbbig ? 6 : 5, 8, 0};
        return {6, 8, 0};
    }
    if (m == 16) {
        switch (size) {
        case mbsmall:
            return {8, 8, 4};
        case mbmid:
            return {8, 16, 1};
        case mbbig:
            return {16, 16, 0};
        }
    }
    return {};
}

QString timeString(const QTime& t, QChar separator)
{
    return twoDigits(t.hour()) + separator + twoDigits(t.minute());
}

QString dateString(const QDate& d, QChar separator, bool big)
{
    QString text = twoDigits(d.day()) + separator + twoDigits(d.month());
    if (big)
        text += separator + QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    return text;
}

QString textString(const QString& content)
{
    QString text = content;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    if (text.isEmpty())
        text = QStringLiteral(" ");
    return text;
}

RenderedContent renderContent(int m, TProgram kind, TProgramFontSizeAAA size, const QString& source,
                              const GlyphMetrics& g)
{
    RenderedContent out;
    out.text = source;
    // This is done before the separator test, so a date written with '-' still gets its extra
    // cell.
    out.text.replace(QLatin1Char('-'), QLatin1Char('/'));
    if (!g.valid() || (m != 8 && m != 16))
        return out;

    const QString& text = out.text;
    const int characters = int(text.size());
    const bool extraCell = (kind == TTime || kind == TTem) ? text.contains(QLatin1Char(':'))
                           : kind == TDate                 ? text.contains(QLatin1Char('/'))
                                                           : false;
    // Example: "12:34" at width 8 with w = 5 gives 2 x (5 + 1) x 5 = 60 columns.
    const std::size_t columns = std::size_t(2 * (characters + (extraCell ? 1 : 0)) * g.w);
    out.dots.assign(std::size_t(m), std::vector<std::uint8_t>(columns, 0));
    // "HH:nn" and "DD/MM" share the separator's last column to fit the band exactly.
    const bool overlap = m == 8 && (kind == TTime || kind == TDate) && size != mbbig;
    const int last = g.t + g.h - 1;
    for (int i = g.t; i <= last && i < m; ++i) {
        for (int j = 0; j < characters * g.w; ++j) {
            const int n = j / g.w, col = j % g.w, k = i - g.t;
            const std::uint32_t c = text.at(n).unicode();
            std::uint8_t byte = 0;
            int bitColumn = col;
            if (m == 8) {
                // Temperature cells 2 and 3 are read from Glyphs::degreeRow, whatever characters
                // they hold.
                byte = kind == TTem && (n == 2 || n == 3) ? Glyphs::degreeRow(n - 2, k)
                                                          : Glyphs::narrowRow(c, k);
            } else if (size == mbsmall) {
                byte = Glyphs::smallRow(c, k);
            } else if (size == mbmid) {
                byte = Glyphs::mediumRow(c, k);
            } else {
                // A 16-dot big glyph takes its left half from byte 0 and its right half from byte
                // 1, each at bit 7 - col % 8.
                byte = Glyphs::bigRow(c, col >= 8 ? 1 : 0, k);
                bitColumn = col % 8;
            }
            const std::uint8_t dot = bitColumn < 8 ? (byte >> (7 - bitColumn)) & 1 : 0;
            // Example: in "12:34" with w = 5, the separator covers j 10..14 and character 3 starts
            // at j = 15 but lands on column 14. The last glyph then ends at column 23.
            const int to = overlap && n >= 3 ? j - 1 : j;
            out.dots[std::size_t(i)][std::size_t(to)] = dot;
        }
    }
    const bool bandWide =
        m == 8 && (((kind == TTime || kind == TDate) && size != mbbig) || kind == TTem);
    // 24 is the whole band at width 8, which is 3 x 8 columns.
    out.longTextShow = bandWide ? 24 : characters * g.w;
    return out;
}
