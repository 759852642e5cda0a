/*
 * Maps an editor level 1-5 through fixed tables, so level 2 gives speed 5 or delay 3; any other
 * level gives fallback.
 */
#include "core/Levels.h"

int LevelToValue(int level, LevelDirection direction, int fallback)
{
    static constexpr int speed[5] = {7, 5, 3, 2, 1};
    static constexpr int delay[5] = {1, 3, 5, 7, 9};
    if (level < 1 || level > 5)
        return fallback;
    return direction == LevelDirection::Speed ? speed[level - 1] : delay[level - 1];
}
