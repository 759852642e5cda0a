/*
 * Maps a clip path to the file it shows, and a speed value to a pace and a frame delay.
 */
#include "cross/ClipPlayback.h"
#include <algorithm>

int GifSpeedPercent(int pvSpeed)
{
    static constexpr int percent[8] = {305, 305, 203, 153, 127, 101, 85, 70};
    return percent[pvSpeed < 1 ? 1 : pvSpeed > 7 ? 7 : pvSpeed];
}

QString gifFileFor(const QString& pvPath)
{
    const qsizetype slash =
        std::max(pvPath.lastIndexOf(QLatin1Char('/')), pvPath.lastIndexOf(QLatin1Char('\\')));
    QString name = pvPath.mid(slash + 1);
    name.replace(QStringLiteral("swf"), QStringLiteral("gif"), Qt::CaseSensitive);
    return pvPath.left(slash + 1) + name;
}

int playedDelayMs(int readDelayMs, int speedPercent)
{
    // Example: a 100 ms frame at 203 percent gives 10000 / 203 = 49 ms. The 64-bit arithmetic
    // keeps the multiplication by 100 from overflowing.
    return int(qint64(std::max(readDelayMs, 0)) * 100 / std::max(speedPercent, 1));
}
