/*
 * Paints animated cross clips frame by frame and hands them to writeAnimatedGif. writeClipStore
 * uses writeClip to fill an app folder's Green and White clip folders with one clip for each
 * requested number.
 */
#include "ClipFixture.h"
#include "tools/content/GifWriter.h"
#include <QDir>
#include <QImage>
#include <QPainter>

bool writeClip(const QString& file, int frames, const QColor& colour, int delayCs)
{
    std::vector<QImage> images;
    for (int f = 0; f < frames; ++f) {
        QImage img(96, 96, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.fillRect(32, 0, 32, 96, Qt::black);
        p.fillRect(0, 32, 96, 32, Qt::black);
        // The coloured part of the horizontal bar grows with the frame: with 4 frames it is 24,
        // 48, 72 and then all 96 pixels wide.
        p.fillRect(0, 32, (f + 1) * 96 / frames, 32, colour);
        images.push_back(img);
    }
    return writeAnimatedGif(file, images, {Qt::white, Qt::black, colour}, delayCs);
}

bool writeClipStore(const QString& appDir, std::initializer_list<int> numbers)
{
    bool ok = true;
    for (const char* folder : {"Green", "White"}) {
        const QString dir = appDir + QStringLiteral("/videos/Animation/") + QLatin1String(folder);
        QDir().mkpath(dir);
        const QColor colour = QLatin1String(folder) == QLatin1String("Green")
                                  ? QColor(0, 255, 0)
                                  : QColor(230, 230, 230);
        // writeClip runs before the &&, so a failed clip does not stop the later ones from being
        // written, and ok stays false once any clip fails.
        for (int n : numbers)
            ok = writeClip(dir + QStringLiteral("/%1.gif").arg(n), 4, colour) && ok;
    }
    return ok;
}
