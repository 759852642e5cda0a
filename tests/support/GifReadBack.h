#pragma once
// A GIF read back with giflib, as a viewer shows it: every frame laid over the picture the
// frames before it left (the writer never disposes), with its delay.
#include <QFile>
#include <QImage>
#include <QString>
#include <gif_lib.h>
#include <vector>

struct ShownFrame
{
    QImage picture; // RGB32, the whole picture as shown
    int delayCs = 0;
};

struct ReadBackGif
{
    bool ok = false;
    int width = 0, height = 0;
    int loopCount = -1; // NETSCAPE2.0 repeat count; -1 when absent
    bool gif89 = false;
    std::vector<ShownFrame> frames;

    int totalCs() const
    {
        int sum = 0;
        for (const ShownFrame& f : frames)
            sum += f.delayCs;
        return sum;
    }
    // The frame a viewer shows `ms` after the start.
    const ShownFrame* at(int ms) const
    {
        int end = 0;
        for (const ShownFrame& f : frames) {
            end += f.delayCs * 10;
            if (ms < end)
                return &f;
        }
        return nullptr;
    }
};

inline ReadBackGif readBackGif(const QString& file)
{
    ReadBackGif out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(file.toLocal8Bit().constData(), &error);
    if (!gif)
        return out;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return out;
    }
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    QFile raw(file);
    out.gif89 = raw.open(QIODevice::ReadOnly) && raw.read(6) == "GIF89a";
    // Extensions before the first image belong to it; the loop count is one of them.
    const auto findLoop = [&out](const ExtensionBlock* blocks, int count) {
        for (int i = 0; i + 1 < count; ++i)
            if (blocks[i].Function == APPLICATION_EXT_FUNC_CODE && blocks[i].ByteCount == 11 &&
                QByteArray(reinterpret_cast<const char*>(blocks[i].Bytes), 11) == "NETSCAPE2.0" &&
                blocks[i + 1].ByteCount >= 3)
                out.loopCount = blocks[i + 1].Bytes[1] | (blocks[i + 1].Bytes[2] << 8);
    };
    findLoop(gif->ExtensionBlocks, gif->ExtensionBlockCount);
    if (gif->ImageCount > 0)
        findLoop(gif->SavedImages[0].ExtensionBlocks, gif->SavedImages[0].ExtensionBlockCount);
    QImage canvas(out.width, out.height, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& s = gif->SavedImages[i];
        GraphicsControlBlock gcb;
        gcb.DelayTime = 0;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        const ColorMapObject* map = s.ImageDesc.ColorMap ? s.ImageDesc.ColorMap : gif->SColorMap;
        for (int y = 0; y < s.ImageDesc.Height; ++y)
            for (int x = 0; x < s.ImageDesc.Width; ++x) {
                const int index = s.RasterBits[y * s.ImageDesc.Width + x];
                if (index == gcb.TransparentColor)
                    continue;
                const GifColorType c = map->Colors[index];
                canvas.setPixel(s.ImageDesc.Left + x, s.ImageDesc.Top + y,
                                qRgb(c.Red, c.Green, c.Blue));
            }
        out.frames.push_back({canvas.copy(), gcb.DelayTime});
    }
    DGifCloseFile(gif, &error);
    out.ok = true;
    return out;
}
