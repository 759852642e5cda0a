#pragma once
// The cross's pixels in a QImage: each dot is written straight into the scanlines.
#include "cross/CrossEngine.h"
#include <QImage>
#include <functional>

class CrossImageCanvas final : public CrossCanvas
{
public:
    CrossImageCanvas();
    const QImage& image() const { return image_; }
    // Told when the canvas takes a new size.
    std::function<void(int side)> resized;

    void resize(int side) override;
    void fillRect(int left, int top, int right, int bottom, TColor color) override;

    static QRgb toRgb(TColor c) { return qRgb(colorRed(c), colorGreen(c), colorBlue(c)); }

private:
    QImage image_;
};
