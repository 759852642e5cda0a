/*
 * Keeps the cross's pixels in an RGB32 QImage: resize replaces the image with a black square only
 * when the side changes, and fillRect clips the rectangle before filling each row's span in place.
 */
#include "cross/CrossImageCanvas.h"
#include <algorithm>

CrossImageCanvas::CrossImageCanvas() : image_(1, 1, QImage::Format_RGB32)
{
    image_.fill(Qt::black);
}

void CrossImageCanvas::resize(int side)
{
    // A side below 1 becomes 1, so the image is never empty.
    side = std::max(side, 1);
    if (image_.width() != side || image_.height() != side) {
        image_ = QImage(side, side, QImage::Format_RGB32);
        image_.fill(Qt::black);
    }
    // Told on every call, even when the size stayed.
    if (resized)
        resized(side);
}

void CrossImageCanvas::fillRect(int left, int top, int right, int bottom, TColor color)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image_.width());
    bottom = std::min(bottom, image_.height());
    // Nothing left after clipping, e.g. left 300 on a 288-wide image.
    if (left >= right || top >= bottom)
        return;
    const QRgb rgb = toRgb(color);
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + left, line + right, rgb);
    }
}
