#pragma once
// What a text entry can carry. The text box holds 900 characters on one line, and the cross
// receives one byte per character (the low byte of its code), so a character above U+00FF
// would arrive as another one. Every way a text reaches an entry (the text box, a program
// file) or leaves it (a program file, the payload) goes through this one rule.
#include "core/CrossTypes.h"
#include <QString>

namespace EntryText {

inline constexpr int MaxLength = 900;

// A character the cross's one-byte text holds as it stands.
constexpr bool fitsOneByte(char16_t c)
{
    return c <= 0xFF;
}

// Line breaks become spaces (CR LF is one break), a character outside the one-byte set
// becomes "?" (a surrogate pair is one character); nothing else changes.
QString cleaned(const QString& text);
// The cleaned text cut at MaxLength characters.
QString carried(const QString& text);
// The content of an entry of that kind as the program carries it: a text entry's through the
// rule above, every other kind's (fixed words, animation names) as it is.
QString contentOf(TProgram kind, const QString& content);

} // namespace EntryText
