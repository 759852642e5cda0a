#pragma once
// Where the preview window puts its picture and its cross: one place for the window and the
// GIF export, so that both show the cross at the same spot of the scene.
#include "core/AppPaths.h"
#include <QPoint>
#include <QRect>
#include <QSize>

namespace PreviewLayout {

inline constexpr int ClientWidth = 720;
inline constexpr int ClientHeight = 552;
// The picture sits centred in an image of 720 x 397 at the top: a taller one is cut.
inline constexpr int ImageHeight = 397;
inline constexpr int CrossSide = 96;
inline constexpr int CornerSide = 32; // the white panels over the cross's corner blocks

// The cross's square in the window.
inline constexpr QRect crossSquare()
{
    return {(ClientWidth - CrossSide) / 2, (ClientHeight - CrossSide) / 2, CrossSide, CrossSide};
}

// Where a picture of this size lies in the window.
inline QRect pictureInWindow(QSize picture)
{
    return {(ClientWidth - picture.width()) / 2, (ImageHeight - picture.height()) / 2,
            picture.width(), picture.height()};
}

// The part of the picture the window shows, in the picture's own coordinates.
inline QRect visiblePart(QSize picture)
{
    const QRect at = pictureInWindow(picture);
    return QRect(0, 0, ClientWidth, ImageHeight).intersected(at).translated(-at.topLeft());
}

// The cross's top left corner in the picture's own coordinates.
inline QPoint crossOnPicture(QSize picture)
{
    return crossSquare().topLeft() - pictureInWindow(picture).topLeft();
}

// The picture of the pharmacy behind the cross, in the app folder.
inline QString scenePicture()
{
    return AppPaths::readPath(QStringLiteral("pictures/preview_scene.png"));
}

} // namespace PreviewLayout
