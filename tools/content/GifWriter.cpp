/*
 * Turns each frame into indices into the given palette and hands them to the program's GIF writer
 * one by one, each with its own delay. The second overload repeats one delay for every frame. The
 * inputs are checked before any file is opened.
 */
#include "tools/content/GifWriter.h"
#include "core/GifWriter.h"
#include "cross/GifPalette.h"

bool writeAnimatedGif(const QString& fileName, const std::vector<QImage>& frames,
                      const std::vector<QColor>& palette, const std::vector<int>& delaysCs)
{
    // Rejects an empty frame list, a delay count that differs from the frame count, and a palette
    // of no colours or more than 255.
    if (frames.empty() || delaysCs.size() != frames.size() || palette.empty() ||
        palette.size() > 255)
        return false;
    std::vector<std::uint32_t> colours;
    for (const QColor& c : palette)
        colours.push_back(std::uint32_t(c.rgb()) & 0xFFFFFFu);
    PaletteIndex index(colours);
    const int w = frames[0].width(), h = frames[0].height();
    GifWriter gif;
    if (!gif.open(fileName, w, h, colours))
        return false;
    // One index buffer is sized from the first frame and refilled for every frame.
    std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].size() != frames[0].size())
            return false; // the writer's destructor leaves no file
        const QImage img = frames[i].convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x)
                pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] = index(row[x]);
        }
        if (!gif.addFrame(pixels.data(), delaysCs[i]))
            return false;
    }
    return gif.finish();
}

bool writeAnimatedGif(const QString& fileName, const std::vector<QImage>& frames,
                      const std::vector<QColor>& palette, int delayCs)
{
    return writeAnimatedGif(fileName, frames, palette, std::vector<int>(frames.size(), delayCs));
}
