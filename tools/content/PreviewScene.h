#pragma once
// The picture behind the preview's cross: a pharmacy front at dusk, the sign hanging from its
// bracket exactly where the preview window puts the cross.
#include <QImage>
#include <QRect>
#include <QString>

namespace PreviewScene {

constexpr int Width = 708;
constexpr int Height = 561;
// Where the 96 x 96 cross falls on the picture: the window centres the picture in its
// 720 x 397 image (6 px in from the left, 82 px of the picture cut off at the top) and the
// cross in its 720 x 552 client area, at (312, 228).
constexpr QRect CrossSquare{306, 310, 96, 96};
// The rows the window shows.
constexpr int FirstVisibleRow = 82;
constexpr int LastVisibleRow = 82 + 397 - 1;

// The scene, 24-bit.
QImage draw();
// pictures/preview_scene.png under root.
bool write(const QString& root);

} // namespace PreviewScene
