/*
 * Draws the brightness-button pictures with QPainter into a transparent image: a rounded tile,
 * rays around a cross, the cross itself, and three bars, all coloured from one palette chosen by
 * level and selection. brightnessImageList calls brightnessPicture for levels 0 to 3, once
 * selected and once not.
 */
#include "settings/BrightnessPictures.h"
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
struct Palette
{
    QColor tile, border, cross, ray, barOn, barOff;
};

Palette paletteFor(int level, bool selected)
{
    if (selected) {
        // The cross gets brighter with the level.
        static const QColor crosses[] = {QColor(0x3d, 0x5c, 0x3d), QColor(0x2f, 0x9e, 0x2f),
                                         QColor(0x14, 0xc8, 0x14), QColor(0x00, 0xe6, 0x00)};
        // level & 3 keeps the index inside the four crosses for any level; unselected pictures
        // ignore the level.
        return {QColor(0xea, 0xf8, 0xea), QColor(0x1f, 0x9a, 0x1f), crosses[level & 3],
                QColor(0x3c, 0xc8, 0x3c), QColor(0x1f, 0x9a, 0x1f), QColor(0xc8, 0xe3, 0xc8)};
    }
    return {Qt::white,
            QColor(0xc8, 0xc8, 0xc8),
            QColor(0x9a, 0x9a, 0x9a),
            QColor(0xb4, 0xb4, 0xb4),
            QColor(0x8c, 0x8c, 0x8c),
            QColor(0xe4, 0xe4, 0xe4)};
}
} // namespace

QPixmap brightnessPicture(int level, bool selected)
{
    const Palette c = paletteFor(level, selected);
    QImage img(BrightnessPictureWidth, BrightnessPictureHeight, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The tile, a little narrower than the picture so that neighbouring buttons keep a gap.
    const qreal pen = selected ? 2.0 : 1.0;
    p.setPen(QPen(c.border, pen));
    p.setBrush(c.tile);
    // The rectangle is inset by half the pen so the stroke stays inside the picture: with the
    // 2-pixel pen it spans 2.5 to 52.5 across and 1 to 39 down, so its outer edge just touches the
    // top and bottom of the 40-pixel picture.
    p.drawRoundedRect(QRectF(1.5 + pen / 2, pen / 2, BrightnessPictureWidth - 3 - pen,
                             BrightnessPictureHeight - pen),
                      6, 6);

    // Rays around the cross, longer for each level.
    const QPointF centre(16.5, 20.0);
    // Level 3 gives rays 5 pixels long, from radius 10, just past the arms' reach of 8.5, out to
    // radius 15; level 0 draws none.
    const qreal rayLength = level > 0 ? 0.5 + 1.5 * level : 0.0;
    if (rayLength > 0) {
        p.setPen(QPen(c.ray, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
            const QPointF dir(qCos(a), qSin(a));
            p.drawLine(centre + dir * 10.0, centre + dir * (10.0 + rayLength));
        }
    }

    // The cross itself.
    QPainterPath cross;
    cross.setFillRule(Qt::WindingFill);
    cross.addRoundedRect(QRectF(centre.x() - 2.75, centre.y() - 8.5, 5.5, 17), 1, 1);
    cross.addRoundedRect(QRectF(centre.x() - 8.5, centre.y() - 2.75, 17, 5.5), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(c.cross);
    // simplified() merges the two overlapping bars into one outline, so the cross is filled as a
    // single shape.
    p.drawPath(cross.simplified());

    // Three bars rising to the right, `level` of them lit.
    for (int i = 0; i < 3; ++i) {
        // Heights 9, 16 and 23 all end at y = 30; a bar is lit when its index is below the level,
        // so level 0 lights none and level 3 all.
        const qreal h = 9 + 7 * i;
        p.setBrush(i < level ? c.barOn : c.barOff);
        p.drawRoundedRect(QRectF(34.5 + 5.5 * i, 30 - h, 4, h), 1, 1);
    }
    p.end();
    return QPixmap::fromImage(img);
}

std::array<QPixmap, 8> brightnessImageList()
{
    std::array<QPixmap, 8> list;
    for (int i = 0; i < 4; ++i) {
        list[i] = brightnessPicture(i, true);
        list[i + 4] = brightnessPicture(i, false);
    }
    return list;
}
