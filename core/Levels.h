#pragma once
// Editor levels 1-5 of speed and delay, and the values the cross and the clip player take.
enum class LevelDirection { Speed = 0, Delay = 1 };

// Editor level 1-5 to the value the cross receives; other levels give fallback unchanged.
int LevelToValue(int level, LevelDirection direction, int fallback);
inline int LevelToSpeed(int level, int fallback = 0)
{
    return LevelToValue(level, LevelDirection::Speed, fallback);
}
inline int LevelToDelay(int level, int fallback = 0)
{
    return LevelToValue(level, LevelDirection::Delay, fallback);
}

// A level from a file made elsewhere counts as the nearest one of 1-5.
inline int nearestLevel(int level)
{
    return level < 1 ? 1 : level > 5 ? 5 : level;
}
