#pragma once
// Writes an animated GIF (looping) from frames of one small palette.
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

// Each frame shows for its delay (centiseconds, one per frame). Written with the program's own
// GIF writer: equal consecutive frames are written once with their delays added, and every
// frame after the first carries only the rectangle that changed, so clips stay small.
bool writeAnimatedGif(const QString& fileName, const std::vector<QImage>& frames,
                      const std::vector<QColor>& palette, const std::vector<int>& delaysCs);

// The same with one delay for every frame.
bool writeAnimatedGif(const QString& fileName, const std::vector<QImage>& frames,
                      const std::vector<QColor>& palette, int delayCs);
