#include "core/EntryText.h"

namespace EntryText {

namespace {
bool isLineBreak(char16_t c)
{
    // LF, VT, FF, CR, NEL, line and paragraph separators.
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}
} // namespace

QString cleaned(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
        } else if (fitsOneByte(c)) {
            out += QChar(c);
        } else {
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            out += QLatin1Char('?');
        }
    }
    return out;
}

QString carried(const QString& text)
{
    // After cleaning every character is one code unit: the cut cannot split one.
    return cleaned(text).left(MaxLength);
}

QString contentOf(TProgram kind, const QString& content)
{
    return kind == TText1 ? carried(content) : content;
}

} // namespace EntryText
