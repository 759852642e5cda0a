#pragma once
// The pictures of the enrolment grid: the status of a row (enrolled or not) and the two
// button pictures (enrol again, delete), drawn at the size of a grid cell.
#include <QImage>
#include <QStyledItemDelegate>
#include <functional>

namespace RegisterPictures {

constexpr int Size = 16;

QImage enrolled();
QImage notEnrolled();
QImage enrolAgain();
QImage remove();

} // namespace RegisterPictures

// Draws a picture chosen from a cell's text, centred in the cell, instead of the text.
class PictureColumnDelegate : public QStyledItemDelegate
{
public:
    PictureColumnDelegate(std::function<QImage(const QString& cellText)> picture,
                          QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::function<QImage(const QString&)> picture_;
};
