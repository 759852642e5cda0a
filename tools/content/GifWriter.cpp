#include "tools/content/GifWriter.h"
#include <gif_lib.h>

namespace {
int nearest(QRgb c, const std::vector<QColor>& palette)
{
    int best = 0, bestD = INT32_MAX;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - palette[i].red(), dg = qGreen(c) - palette[i].green(),
                  db = qBlue(c) - palette[i].blue();
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD) {
            bestD = d;
            best = int(i);
        }
    }
    return best;
}
} // namespace

bool writeAnimatedGif(const QString& fileName, const std::vector<QImage>& frames,
                      const std::vector<QColor>& palette, int delayCs)
{
    if (frames.empty())
        return false;
    int error = 0;
    GifFileType* gif = EGifOpenFileName(fileName.toLocal8Bit().constData(), false, &error);
    if (!gif)
        return false;
    int colors = 2;
    while (colors < int(palette.size()))
        colors *= 2;
    ColorMapObject* map = GifMakeMapObject(colors, nullptr);
    for (int i = 0; i < colors; ++i) {
        const QColor c = i < int(palette.size()) ? palette[std::size_t(i)] : QColor(Qt::black);
        map->Colors[i] =
            GifColorType{GifByteType(c.red()), GifByteType(c.green()), GifByteType(c.blue())};
    }
    const int w = frames[0].width(), h = frames[0].height();
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
    EGifSetGifVersion(gif, true);
    // Loop for ever.
    unsigned char loop[3] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    std::vector<GifPixelType> line(std::size_t(w), 0);
    for (const QImage& frame : frames) {
        const QImage img = frame.convertToFormat(QImage::Format_RGB32);
        unsigned char gce[4] = {0, GifByteType(delayCs & 0xFF), GifByteType(delayCs >> 8), 0};
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce) == GIF_OK;
        ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                line[std::size_t(x)] = GifPixelType(nearest(row[x], palette));
            ok = EGifPutLine(gif, line.data(), w) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    return ok;
}
