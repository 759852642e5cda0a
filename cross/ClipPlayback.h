#pragma once
// The rules of the clip player that need no screen: which file a clip path names, and how
// fast a clip plays for a converted speed value.
#include <QString>

// The clip's speed in percent of its recorded pace for a converted speed (the cross's step
// value, LevelToSpeed of the entry's level): 1 → 305, 2 → 203, 3 → 153, 5 → 101, 7 → 70.
// 4 and 6 lie halfway between their neighbours; values below 1 play as 1, above 7 as 7.
int GifSpeedPercent(int pvSpeed);

// The file PlayGif shows for a clip path: every "swf" (case-sensitive) in the file name
// becomes "gif". The folders are kept as given, so an app folder whose path happens to
// contain "swf" still finds its clips.
QString gifFileFor(const QString& pvPath);

// How long the player shows a frame whose delay QImageReader reads as `readDelayMs` (the
// reader already counts a delay under 2 cs as 100 ms), at speedPercent of the clip's pace.
int playedDelayMs(int readDelayMs, int speedPercent);
