#pragma once
// The rules of the clip player that need no screen: which file a clip path names, and how
// fast a clip plays for a converted speed value.
#include <QString>
#include <optional>
#include <vector>

// The clip's speed in percent of its recorded pace for a converted speed (the cross's step
// value, LevelToSpeed of the entry's level): 1 → 305, 2 → 203, 3 → 153, 5 → 101, 7 → 70.
// 4 and 6 lie halfway between their neighbours; values below 1 play as 1, above 7 as 7.
int GifSpeedPercent(int pvSpeed);

// The file PlayGif shows for a clip path: every "swf" (case-sensitive) in the file name
// becomes "gif". The folders are kept as given, so an app folder whose path happens to
// contain "swf" still finds its clips.
QString gifFileFor(const QString& pvPath);

// How long the player shows a frame the file gives `delayCs` centiseconds: a delay under 2 cs
// counts as 100 ms (as players do), then the clip's speed scales it by 100 / speedPercent.
int playedDelayMs(int delayCs, int speedPercent);

// The delays of a GIF's frames, in centiseconds, in frame order, as the file gives them (0 for
// a frame without a delay); a damaged file gives the frames before the damage, and none when
// no frame can be read.
std::optional<std::vector<int>> gifFrameDelays(const QString& fileName);
