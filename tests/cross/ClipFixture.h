#pragma once
// Real animated GIF clips for tests: a 96 x 96 cross whose bar lights up frame by frame.
#include <QColor>
#include <QString>
#include <initializer_list>

// Writes one clip; false when the file cannot be written.
bool writeClip(const QString& file, int frames = 4, const QColor& colour = QColor(0, 255, 0),
               int delayCs = 8);
// videos/Animation/Green/<n>.gif and White/<n>.gif under an app folder, for every number.
bool writeClipStore(const QString& appDir, std::initializer_list<int> numbers);
