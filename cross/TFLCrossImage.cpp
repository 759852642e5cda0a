#include "cross/TFLCrossImage.h"
#include "cross/ClipPlayback.h"
#include <QFileInfo>
#include <QMovie>
#include <QPainter>

TFLCrossImage::TFLCrossImage(QWidget* parent) : QWidget(parent) {}

TFLCrossImage::~TFLCrossImage() = default;

bool TFLCrossImage::PlayGif(const QString& pvPath, int pvSpeed)
{
    const QString file = gifFileFor(pvPath);
    clear();
    if (!QFileInfo(file).isFile())
        return false;
    auto* movie = new QMovie(file, QByteArray(), this);
    // Every frame kept after the first round: a looping clip is decoded once.
    movie->setCacheMode(QMovie::CacheAll);
    if (!movie->isValid()) {
        delete movie;
        return false;
    }
    movie->setSpeed(GifSpeedPercent(pvSpeed));
    movie->start(); // reads the first frame at once
    if (movie->currentImage().isNull()) {
        delete movie; // a damaged file shows nothing, like a missing one
        return false;
    }
    movie_ = movie;
    connect(movie, &QMovie::frameChanged, this, [this] { update(); });
    // Loop for ever, whatever loop count the file asks for; a still picture simply stays.
    connect(
        movie, &QMovie::finished, movie,
        [this, movie] {
            if (movie_ == movie && movie->frameCount() != 1)
                movie->start();
        },
        Qt::QueuedConnection);
    update();
    if (isHidden())
        show();
    if (!isVisible()) // inside a hidden window: it runs once that shows
        movie->setPaused(true);
    return false;
}

void TFLCrossImage::clear()
{
    if (!movie_)
        return;
    movie_->stop();
    movie_->deleteLater();
    movie_ = nullptr;
    update();
}

void TFLCrossImage::setStretch(bool on)
{
    stretch_ = on;
    update();
}

QString TFLCrossImage::fileName() const
{
    return movie_ ? movie_->fileName() : QString();
}

int TFLCrossImage::speedPercent() const
{
    return movie_ ? movie_->speed() : 0;
}

QImage TFLCrossImage::currentImage() const
{
    return movie_ ? movie_->currentImage() : QImage();
}

void TFLCrossImage::paintEvent(QPaintEvent*)
{
    if (!movie_)
        return;
    const QPixmap frame = movie_->currentPixmap();
    if (frame.isNull())
        return;
    QPainter p(this);
    if (stretch_)
        p.drawPixmap(rect(), frame);
    else
        p.drawPixmap(0, 0, frame);
    p.end();
    emit framePainted();
}

// A clip nobody sees does not run; it goes on where it was when shown again.
void TFLCrossImage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (movie_ && movie_->state() == QMovie::Paused)
        movie_->setPaused(false);
}

void TFLCrossImage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (movie_ && movie_->state() == QMovie::Running)
        movie_->setPaused(true);
}
