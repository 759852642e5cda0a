/*
 * Small conversions used when building what a cross receives: an editor level to a speed or delay
 * value, a show style to the device byte, comma-separated text to items, and a wait that keeps
 * events flowing.
 */
#include "app/Helpers.h"
#include <QEventLoop>
#include <QTimer>

int LevelToValue(int level, LevelDirection direction, int fallback)
{
    // Speed falls and delay rises with the level. Level 2 gives speed 5 and delay 3; level 5 gives
    // speed 1 and delay 9.
    static constexpr int speed[5] = {7, 5, 3, 2, 1};
    static constexpr int delay[5] = {1, 3, 5, 7, 9};
    if (level < 1 || level > 5)
        return fallback;
    return direction == LevelDirection::Speed ? speed[level - 1] : delay[level - 1];
}

std::uint8_t WireShowStyle(TProgram kind, int showStyle)
{
    // For text entries, styles 3 and 4 become 255 and 254 and other styles pass through as a byte.
    // Date entries always send 255, whatever their style.
    if (kind == TText1) {
        if (showStyle == 3)
            return 255;
        if (showStyle == 4)
            return 254;
        return std::uint8_t(showStyle);
    }
    if (kind == TDate)
        return 255;
    return std::uint8_t(showStyle);
}

QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    // An empty text gives no items at all, while a text made only of commas gives empty items: ","
    // gives two.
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
            // A quote outside quotes only switches the mode and is not kept, so a"b"c gives abc.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            items << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last item is added even when it is empty, so "a," gives "a" and "".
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

void WaitWithMessages(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    // The timer's context object is the loop, so its quit can only reach that loop; exec() returns
    // once it fires.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
