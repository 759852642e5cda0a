/*
 * Splash label playing splash.gif from the app's read path, fixed at 618 × 206 and centred. The
 * movie is parented to the label.
 */
#include "app/TfrmStart.h"
#include "core/AppPaths.h"
#include "ui/WindowPlacement.h"
#include <QGuiApplication>
#include <QMovie>
#include <QScreen>

TfrmStart::TfrmStart(QWidget* parent) : QLabel(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmStart"));
    setFixedSize(618, 206);
    movie_ =
        new QMovie(AppPaths::readPath(QStringLiteral("pictures/splash.gif")), QByteArray(), this);
    setMovie(movie_);
    movie_->start();
    centreWindow(this);
}
