#pragma once
// The pictures of the brightness buttons, drawn rather than shipped: each level (0 … 3) as
// selected and as not selected, 55 × 40 pixels.
#include <QPixmap>
#include <array>

inline constexpr int BrightnessPictureWidth = 55;
inline constexpr int BrightnessPictureHeight = 40;

// One picture: a cross whose rays grow with the level and three bars of which `level` are lit;
// green on a pale green tile when selected, grey on white when not.
QPixmap brightnessPicture(int level, bool selected);

// The eight pictures in the order of the window's image list: picture i shows level i
// selected, picture i + 4 level i not selected.
std::array<QPixmap, 8> brightnessImageList();
