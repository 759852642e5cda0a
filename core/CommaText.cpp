/*
 * Splits a comma text in one pass with a single quoted flag; CommaItem picks one item from that
 * split by index.
 */
#include "core/CommaText.h"

QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    // An empty text gives no items, while "," gives two empty ones.
    if (text.isEmpty())
        return items;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    current += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote opens quoting anywhere in an item and is itself dropped: a"b,c"d gives the
            // one item ab,cd.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            items << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last item is pushed after the loop, so a trailing comma adds an empty item and an
    // unclosed quote runs to the end.
    items << current;
    return items;
}

std::optional<QString> CommaItem(const QString& text, int index)
{
    const QStringList items = SplitCommaText(text);
    if (index < 0 || index >= items.size())
        return std::nullopt;
    return items.at(index);
}
