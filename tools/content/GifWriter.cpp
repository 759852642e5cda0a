#include "tools/content/GifWriter.h"
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <gif_lib.h>
#include <unordered_map>

namespace {

int appendToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Palette index of a colour: the exact entry when there is one, else the nearest (for
// antialiased pictures). Remembered, since a picture holds few distinct colours.
class PaletteIndex
{
public:
    explicit PaletteIndex(const std::vector<QColor>& palette) : palette_(palette) {}
    GifByteType operator()(QRgb c)
    {
        const auto it = known_.find(c);
        if (it != known_.end())
            return it->second;
        int best = 0, bestD = INT_MAX;
        for (std::size_t i = 0; i < palette_.size(); ++i) {
            const int dr = qRed(c) - palette_[i].red(), dg = qGreen(c) - palette_[i].green(),
                      db = qBlue(c) - palette_[i].blue();
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestD) {
                bestD = d;
                best = int(i);
            }
        }
        return known_[c] = GifByteType(best);
    }

private:
    const std::vector<QColor>& palette_;
    std::unordered_map<QRgb, GifByteType> known_;
};

struct Shown
{
    std::vector<GifByteType> pixels;
    int delayCs;
};

struct Rect
{
    int left, top, width, height;
};

// The smallest rectangle holding every pixel that differs.
Rect changed(const std::vector<GifByteType>& a, const std::vector<GifByteType>& b, int w, int h)
{
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a[std::size_t(y * w + x)] != b[std::size_t(y * w + x)]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace

bool writeAnimatedGif(const QString& fileName, const std::vector<QImage>& frames,
                      const std::vector<QColor>& palette, const std::vector<int>& delaysCs)
{
    if (frames.empty() || delaysCs.size() != frames.size() || palette.empty() ||
        palette.size() > 256)
        return false;
    const int w = frames[0].width(), h = frames[0].height();
    PaletteIndex index(palette);
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].size() != frames[0].size())
            return false;
        const QImage img = frames[i].convertToFormat(QImage::Format_RGB32);
        std::vector<GifByteType> pixels(std::size_t(w * h));
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                pixels[std::size_t(y * w + x)] = index(row[x]);
        }
        const int delay = std::clamp(delaysCs[i], 0, 0xFFFF);
        if (!shown.empty() && shown.back().pixels == pixels)
            shown.back().delayCs = std::min(shown.back().delayCs + delay, 0xFFFF);
        else
            shown.push_back({std::move(pixels), delay});
    }

    // One spare entry past the palette marks the pixels a frame leaves as they were.
    int colors = 2;
    while (colors <= int(palette.size()) && colors < 256)
        colors *= 2;
    const int transparent = int(palette.size()) < colors ? int(palette.size()) : -1;

    // Into memory first: giflib's own file opening makes files only their owner can read.
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(colors, nullptr);
    for (int i = 0; i < colors; ++i) {
        const QColor c = i < int(palette.size()) ? palette[std::size_t(i)] : QColor(Qt::black);
        map->Colors[i] =
            GifColorType{GifByteType(c.red()), GifByteType(c.green()), GifByteType(c.blue())};
    }
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
    EGifSetGifVersion(gif, true);
    // Loop for ever.
    unsigned char loop[3] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;

    std::vector<GifPixelType> line(std::size_t(w), 0);
    for (std::size_t i = 0; ok && i < shown.size(); ++i) {
        const bool first = i == 0;
        const bool keep = !first && transparent >= 0;
        const Rect r =
            first ? Rect{0, 0, w, h} : changed(shown[i - 1].pixels, shown[i].pixels, w, h);
        // Disposal "leave in place", so the next frame draws over this one.
        unsigned char gce[4] = {
            GifByteType((1 << 2) | (keep ? 1 : 0)), GifByteType(shown[i].delayCs & 0xFF),
            GifByteType(shown[i].delayCs >> 8), GifByteType(keep ? transparent : 0)};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce) == GIF_OK &&
             EGifPutImageDesc(gif, r.left, r.top, r.width, r.height, false, nullptr) == GIF_OK;
        for (int y = r.top; ok && y < r.top + r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                const std::size_t at = std::size_t(y * w + r.left + x);
                const GifByteType v = shown[i].pixels[at];
                line[std::size_t(x)] =
                    keep && v == shown[i - 1].pixels[at] ? GifPixelType(transparent) : v;
            }
            ok = EGifPutLine(gif, line.data(), r.width) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    if (!ok)
        return false;
    // A file left by an earlier run keeps its mode through QSaveFile; a new one gets the usual
    // mode (0644 under the usual umask), as shipped content must.
    QFile::remove(fileName);
    QSaveFile out(fileName);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

bool writeAnimatedGif(const QString& fileName, const std::vector<QImage>& frames,
                      const std::vector<QColor>& palette, int delayCs)
{
    return writeAnimatedGif(fileName, frames, palette, std::vector<int>(frames.size(), delayCs));
}
