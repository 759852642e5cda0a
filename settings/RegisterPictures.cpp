/*
 * Draws the four 16-pixel pictures of the enrolment grid and paints them into grid cells in place
 * of their text. Each public function builds its picture once through draw and keeps it in a
 * function-local static, so later calls return that same image. disc and stroke supply the shared
 * round background and the round-ended pens. PictureColumnDelegate asks its picture function for
 * an image from the cell's display text and centres it over the cell's styled background, which is
 * drawn without text.
 */
#include "settings/RegisterPictures.h"
#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace RegisterPictures {

namespace {

// Drawn at twice the size and scaled down smoothly: crisp edges at 16 pixels.
QImage draw(const std::function<void(QPainter&)>& paint)
{
    // Size is 16, so the canvas is 32 by 32; the scale(2, 2) below lets every picture keep drawing
    // in 16-pixel coordinates.
    const int big = Size * 2;
    QImage img(big, big, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new QImage are not initialised, so the fill is needed for the corners
    // outside the shapes to stay see-through.
    img.fill(Qt::transparent);
    {
        // The painter lives in its own block so it has finished with the image before scaled reads
        // it.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(2, 2);
        paint(p);
    }
    return img.scaled(Size, Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void disc(QPainter& p, const QColor& fill)
{
    p.setPen(QPen(fill.darker(130), 1));
    p.setBrush(fill);
    // The 14-pixel circle is inset by one pixel on each side of the 16-pixel cell, so its 1-pixel
    // outline is not clipped at the edges.
    p.drawEllipse(QRectF(1, 1, 14, 14));
}

QPen stroke(const QColor& c, double width)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

QImage enrolled()
{
    // The lambda runs on the first call only; every later call returns the stored image.
    static const QImage pm = draw([](QPainter& p) {
        disc(p, QColor(0x2E, 0xA0, 0x43));
        p.setPen(stroke(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{4.5, 8.5}, {7, 11}, {11.5, 5.5}}));
    });
    return pm;
}

QImage notEnrolled()
{
    static const QImage pm = draw([](QPainter& p) {
        disc(p, QColor(0xC8, 0xC8, 0xC8));
        p.setPen(stroke(QColor(0x70, 0x70, 0x70), 2));
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
    });
    return pm;
}

QImage enrolAgain()
{
    static const QImage pm = draw([](QPainter& p) {
        const QColor blue(0x1E, 0x6F, 0xD0);
        p.setPen(stroke(blue, 2));
        p.setBrush(Qt::NoBrush);
        // Three quarters of a circle, and its arrow head at the open end.
        p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        // The triangle is centred on the arc's top end at (8, 3) and its tip at (12, 3) points
        // right, toward the gap in the circle.
        p.drawPolygon(QPolygonF({{8, 0.5}, {12, 3}, {8, 5.5}}));
    });
    return pm;
}

QImage remove()
{
    static const QImage pm = draw([](QPainter& p) {
        const QColor red(0xC6, 0x28, 0x28);
        p.setPen(stroke(red, 1.4));
        p.setBrush(Qt::NoBrush);
        // A bin: lid with handle, body with three ribs.
        p.drawLine(QPointF(2.5, 4), QPointF(13.5, 4));
        p.drawPolyline(QPolygonF({{6, 4}, {6, 2}, {10, 2}, {10, 4}}));
        QPainterPath body;
        body.moveTo(4, 5.5);
        body.lineTo(5, 14);
        body.lineTo(11, 14);
        body.lineTo(12, 5.5);
        p.drawPath(body);
        p.drawLine(QPointF(6.8, 7), QPointF(7, 12));
        p.drawLine(QPointF(9.2, 7), QPointF(9, 12));
    });
    return pm;
}

} // namespace RegisterPictures

PictureColumnDelegate::PictureColumnDelegate(std::function<QImage(const QString&)> picture,
                                             QObject* parent)
    : QStyledItemDelegate(parent), picture_(std::move(picture))
{
}

void PictureColumnDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    // The copy is filled from the index as usual, then loses its text, so drawControl paints the
    // background, selection and focus but no characters.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget* widget = option.widget;
    // An option without a widget falls back to the application style.
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    // The picture is chosen from the cell's display text; a null image leaves only the background.
    const QImage pm = picture_(index.data(Qt::DisplayRole).toString());
    if (pm.isNull())
        return;
    QRect target(QPoint(), pm.size());
    // The image keeps its own size and is centred on the cell: a 16-pixel picture in a
    // 40-pixel-wide cell starting at x 0 lands at x 12.
    target.moveCenter(option.rect.center());
    painter->drawImage(target, pm);
}
