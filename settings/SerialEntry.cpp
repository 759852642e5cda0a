/*
 * Holds the rules of the three serial edits: how long each part may be, which characters it takes,
 * where the focus moves as a part fills or empties, and how the parts join into one serial. Every
 * function works only on the part and the text it is given and keeps no state, so a validator and
 * the focus handlers can call them on every change.
 */
#include "settings/SerialEntry.h"

namespace SerialEntry {

namespace {
bool asciiLetterOrDigit(QChar c)
{
    // Letters are limited to A–Z and a–z by code range, so accented letters are refused.
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c.isDigit();
}
bool asciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

int maxLength(Part part)
{
    switch (part) {
    case Part::Prefix:
        return 2;
    case Part::Middle:
        return 3;
    case Part::Last:
        return 4;
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

std::optional<QString> accept(Part part, const QString& text)
{
    // Length is checked before the characters: "1234" for the middle part (at most 3) is refused
    // whatever it holds.
    if (text.size() > maxLength(part))
        return std::nullopt;
    for (const QChar c : text) {
        bool ok = false;
        switch (part) {
        case Part::Prefix:
            ok = asciiLetterOrDigit(c);
            break;
        case Part::Middle:
            ok = asciiDigit(c);
            break;
        case Part::Last:
            // Any key; but "|" stands for a line break in the register files and would not
            // read back as itself.
            ok = c.isPrint() && c != QLatin1Char('|');
            break;
        }
        if (!ok)
            return std::nullopt;
    }
    // An empty text passes the loop and is accepted as empty; for the prefix, "km" becomes "KM".
    return part == Part::Prefix ? text.toUpper() : text;
}

std::optional<Part> focusAfterChange(Part part, const QString& text)
{
    // For example, a middle part holding "010" has reached its 3 characters and sends the focus to
    // the last part; a full last part sends it nowhere.
    if (text.size() < maxLength(part))
        return std::nullopt;
    switch (part) {
    case Part::Prefix:
        return Part::Middle;
    case Part::Middle:
        return Part::Last;
    case Part::Last:
        break;
    }
    return std::nullopt;
}

std::optional<Part> focusOnBackspace(Part part, const QString& text)
{
    // A backspace in an edit that still has text is left to the edit itself.
    if (!text.isEmpty())
        return std::nullopt;
    switch (part) {
    case Part::Prefix:
        break;
    case Part::Middle:
        return Part::Prefix;
    case Part::Last:
        return Part::Middle;
    }
    return std::nullopt;
}

QString compose(const QString& prefix, const QString& middle, const QString& last)
{
    // For example, "KM", "010" and "0006" give "KM010-0006", which is SerialLength (10)
    // characters.
    return prefix + middle + QLatin1Char('-') + last;
}

} // namespace SerialEntry
