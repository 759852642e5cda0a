#include "cross/ClipPlayback.h"
#include <QFile>
#include <algorithm>
#include <gif_lib.h>

int GifSpeedPercent(int pvSpeed)
{
    static constexpr int percent[8] = {305, 305, 203, 153, 127, 101, 85, 70};
    return percent[pvSpeed < 1 ? 1 : pvSpeed > 7 ? 7 : pvSpeed];
}

QString gifFileFor(const QString& pvPath)
{
    const qsizetype slash =
        std::max(pvPath.lastIndexOf(QLatin1Char('/')), pvPath.lastIndexOf(QLatin1Char('\\')));
    QString name = pvPath.mid(slash + 1);
    name.replace(QStringLiteral("swf"), QStringLiteral("gif"), Qt::CaseSensitive);
    return pvPath.left(slash + 1) + name;
}

int playedDelayMs(int delayCs, int speedPercent)
{
    const qint64 ms = delayCs < 2 ? 100 : qint64(delayCs) * 10;
    return int(ms * 100 / std::max(speedPercent, 1));
}

namespace {
int readFromQFile(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* file = static_cast<QFile*>(gif->UserData);
    const qint64 n = file->read(reinterpret_cast<char*>(buffer), length);
    return n < 0 ? 0 : int(n);
}
} // namespace

std::optional<std::vector<int>> gifFrameDelays(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    int error = 0;
    GifFileType* gif = DGifOpen(&file, &readFromQFile, &error);
    if (!gif)
        return std::nullopt;
    std::vector<int> delays;
    int pending = 0; // the delay of the next image, from the control block before it
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) != GIF_OK)
            break;
        if (type == TERMINATE_RECORD_TYPE)
            break;
        if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) != GIF_OK)
                break;
            // Skip the picture itself: only its place in the order matters here.
            int codeSize = 0;
            GifByteType* block = nullptr;
            if (DGifGetCode(gif, &codeSize, &block) != GIF_OK)
                break;
            bool read = true;
            while (block && read)
                read = DGifGetCodeNext(gif, &block) == GIF_OK;
            if (!read)
                break;
            delays.push_back(pending);
            pending = 0;
        } else if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) != GIF_OK)
                break;
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4)
                pending = int(ext[2]) | (int(ext[3]) << 8);
            bool read = true;
            while (ext && read)
                read = DGifGetExtensionNext(gif, &ext) == GIF_OK;
            if (!read)
                break;
        } else {
            break;
        }
    }
    DGifCloseFile(gif, &error);
    if (delays.empty())
        return std::nullopt;
    return delays;
}
