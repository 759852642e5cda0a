#pragma once
// Writes an animated GIF (looping) from frames of one small palette.
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

bool writeAnimatedGif(const QString& fileName, const std::vector<QImage>& frames,
                      const std::vector<QColor>& palette, int delayCs);
