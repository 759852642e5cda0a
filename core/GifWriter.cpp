/*
 * Writes an animated GIF through giflib into a QSaveFile, holding each frame back until the next
 * one shows whether it differs. Private keeps two full pictures: shown, what the frames written so
 * far display, and pending, the frame waiting for its delay. addFrame either adds an identical
 * frame's delay to pending or flushes pending. flush writes only the changed rectangle, with
 * unchanged pixels set to the transparent index. open must succeed first; finish writes the last
 * frame and commits, while cancel or destruction discards the file.
 */
#include "core/GifWriter.h"
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <gif_lib.h>

namespace {
// Graphic control block: disposal 1 ("do not dispose") in bits 2-4, bit 0 a transparent index.
constexpr int DoNotDispose = 1 << 2;
constexpr int HasTransparent = 1;
} // namespace

struct GifWriter::Private
{
    QSaveFile file;
    GifFileType* gif = nullptr;
    QString error;
    int width = 0, height = 0;
    // Palette indices run from 0 to size-1, so the next index is free to mean "leave the pixel".
    // open keeps it within a byte by refusing more than 255 colours.
    int transparent = 0; // the index past the palette
    // The picture as the frames written so far leave it, and the frame waiting for its delay
    // to be known (a next frame equal to it only lengthens it).
    std::vector<std::uint8_t> shown, pending;
    Rect dirty; // where pending may differ from shown
    int pendingDelay = 0;
    bool hasPending = false;
    bool firstWritten = false;
    int frames = 0;
    std::vector<GifPixelType> line;

    // giflib's write callback finds this Private through UserData set by EGifOpen. Reporting 0 on
    // a short write makes the giflib call fail.
    static int output(GifFileType* gif, const GifByteType* data, int length)
    {
        auto* self = static_cast<Private*>(gif->UserData);
        const qint64 n = self->file.write(reinterpret_cast<const char*>(data), length);
        return n == length ? length : 0;
    }

    // Keeps only the first reason, so a later failure during cleanup does not hide the cause.
    bool fail(const QString& why)
    {
        if (error.isEmpty())
            error = why;
        return false;
    }
    // Prefers the file's own error, such as a full disk met in output, over giflib's generic text.
    bool failGif(const char* what)
    {
        const QString io = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        return fail(io.isEmpty() ? QString::fromLatin1(what) : io);
    }

    bool inside(const Rect& r) const
    {
        return r.width > 0 && r.height > 0 && r.left >= 0 && r.top >= 0 &&
               r.left + r.width <= width && r.top + r.height <= height;
    }

    // The smallest rectangle of `within` where pending differs from shown; width 0 when none.
    Rect changed(const Rect& within) const
    {
        // The box starts inverted, so right stays -1 when nothing differs. Matching rows are
        // skipped by one memcmp. Example: differences at (3,2) and (5,4) give left 3, top 2, width
        // 3, height 3.
        int left = width, right = -1, top = height, bottom = -1;
        for (int y = within.top; y < within.top + within.height; ++y) {
            const std::uint8_t* a = shown.data() + std::size_t(y) * std::size_t(width);
            const std::uint8_t* b = pending.data() + std::size_t(y) * std::size_t(width);
            if (std::memcmp(a + within.left, b + within.left, std::size_t(within.width)) == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            for (int x = within.left; x < within.left + within.width; ++x)
                if (a[x] != b[x]) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        }
        if (right < 0)
            return {};
        return {left, top, right - left + 1, bottom - top + 1};
    }

    bool putControl(int delayCs, bool transparentUnchanged)
    {
        // The four bytes are the flags, the delay in hundredths of a second (low byte first) and
        // the transparent index.
        GifByteType gce[4] = {
            GifByteType(DoNotDispose | (transparentUnchanged ? HasTransparent : 0)),
            GifByteType(delayCs & 0xFF), GifByteType((delayCs >> 8) & 0xFF),
            GifByteType(transparentUnchanged ? transparent : 0)};
        return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, gce) == GIF_OK;
    }

    // One frame of rectangle r of pending; outside the first frame, what equals shown is
    // written transparent (long runs of one index compress well).
    bool putImage(const Rect& r, int delayCs)
    {
        // Before the first frame there is nothing to show through, so the first frame is written
        // opaque.
        const bool keep = firstWritten;
        if (!putControl(delayCs, keep) ||
            EGifPutImageDesc(gif, r.left, r.top, r.width, r.height, false, nullptr) != GIF_OK)
            return failGif("the GIF could not be written");
        line.resize(std::size_t(width));
        for (int y = r.top; y < r.top + r.height; ++y) {
            const std::size_t row = std::size_t(y) * std::size_t(width);
            for (int x = 0; x < r.width; ++x) {
                const std::size_t at = row + std::size_t(r.left + x);
                line[std::size_t(x)] = keep && pending[at] == shown[at] ? GifPixelType(transparent)
                                                                        : GifPixelType(pending[at]);
            }
            if (EGifPutLine(gif, line.data(), r.width) != GIF_OK)
                return failGif("the GIF could not be written");
        }
        ++frames;
        firstWritten = true;
        return true;
    }

    // A frame that changes nothing, to carry a delay.
    bool putPause(int delayCs)
    {
        // A 1x1 image holding only the transparent index changes nothing but carries the delay.
        if (!putControl(delayCs, true) ||
            EGifPutImageDesc(gif, 0, 0, 1, 1, false, nullptr) != GIF_OK)
            return failGif("the GIF could not be written");
        GifPixelType t = GifPixelType(transparent);
        if (EGifPutLine(gif, &t, 1) != GIF_OK)
            return failGif("the GIF could not be written");
        ++frames;
        return true;
    }

    // The image gets at most MaxDelayCs and pause frames carry the rest. With MaxDelayCs M, a
    // delay of 2M+5 gives the image with M, then pauses of M and 5.
    bool flush()
    {
        if (!hasPending)
            return true;
        hasPending = false;
        int delay = pendingDelay;
        const Rect r = firstWritten ? changed(dirty) : Rect{0, 0, width, height};
        bool ok;
        if (r.width > 0)
            ok = putImage(r, std::min(delay, MaxDelayCs));
        else
            ok = putPause(std::min(delay, MaxDelayCs));
        delay -= std::min(delay, MaxDelayCs);
        while (ok && delay > 0) {
            ok = putPause(std::min(delay, MaxDelayCs));
            delay -= std::min(delay, MaxDelayCs);
        }
        // Only dirty is copied, since pending was written only there and already equals shown
        // elsewhere.
        for (int y = dirty.top; y < dirty.top + dirty.height; ++y) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(dirty.left);
            std::memcpy(shown.data() + at, pending.data() + at, std::size_t(dirty.width));
        }
        dirty = {};
        return ok;
    }

    void close()
    {
        if (gif) {
            int e = 0;
            EGifCloseFile(gif, &e);
            gif = nullptr;
        }
    }
};

GifWriter::GifWriter() : d(std::make_unique<Private>()) {}

GifWriter::~GifWriter()
{
    cancel();
}

bool GifWriter::open(const QString& fileName, int width, int height,
                     const std::vector<std::uint32_t>& palette)
{
    // Any earlier file is abandoned and all state replaced, so one writer can be reused.
    cancel();
    d = std::make_unique<Private>();
    // GIF stores width and height in 16 bits.
    if (width < 1 || height < 1 || width > 0xFFFF || height > 0xFFFF)
        return d->fail(
            QStringLiteral("the picture size %1 x %2 cannot be written").arg(width).arg(height));
    if (palette.empty() || palette.size() > 255)
        return d->fail(
            QStringLiteral("a palette of %1 colours cannot be written").arg(palette.size()));
    d->file.setFileName(fileName);
    if (!d->file.open(QIODevice::WriteOnly))
        return d->fail(d->file.errorString());
    d->width = width;
    d->height = height;
    d->transparent = int(palette.size());
    const std::size_t area = std::size_t(width) * std::size_t(height);
    d->shown.assign(area, 0);
    d->pending.assign(area, 0);

    int error = 0;
    d->gif = EGifOpen(d.get(), &Private::output, &error);
    if (!d->gif) {
        d->file.cancelWriting();
        return d->fail(QString::fromLatin1(GifErrorString(error)));
    }
    // The colour table size must be a power of two with room for the transparent index: 3 colours
    // need 4 entries, 255 need 256. Unused entries are black.
    int colors = 2;
    while (colors < int(palette.size()) + 1)
        colors *= 2;
    ColorMapObject* map = GifMakeMapObject(colors, nullptr);
    if (!map) {
        cancel();
        return d->fail(QStringLiteral("out of memory"));
    }
    for (int i = 0; i < colors; ++i) {
        const std::uint32_t c = i < int(palette.size()) ? palette[std::size_t(i)] : 0;
        map->Colors[i] = GifColorType{GifByteType((c >> 16) & 0xFF), GifByteType((c >> 8) & 0xFF),
                                      GifByteType(c & 0xFF)};
    }
    // The version has to be known before the header is written.
    EGifSetGifVersion(d->gif, true);
    bool ok = EGifPutScreenDesc(d->gif, width, height, 8, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    GifByteType loop[3] = {1, 0, 0}; // sub-block 1, repeat count 0: for ever
    // The NETSCAPE2.0 application block with its loop sub-block is how GIF readers learn to repeat
    // the animation.
    ok = ok && EGifPutExtensionLeader(d->gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(d->gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(d->gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(d->gif) == GIF_OK;
    if (!ok) {
        d->failGif("the GIF could not be written");
        const QString why = d->error;
        cancel();
        d->error = why;
        return false;
    }
    return true;
}

bool GifWriter::addFrame(const std::uint8_t* pixels, int delayCs)
{
    return addFrame(Rect{0, 0, d->width, d->height}, pixels, delayCs);
}

bool GifWriter::addFrame(const Rect& region, const std::uint8_t* pixels, int delayCs)
{
    if (!d->gif)
        return d->fail(QStringLiteral("the GIF is not open"));
    if (!d->inside(region) || !pixels)
        return d->fail(QStringLiteral("a frame lies outside the picture"));
    delayCs = std::max(delayCs, 0);
    const auto rowOf = [&](std::vector<std::uint8_t>& picture, int y) {
        return picture.data() + std::size_t(region.top + y) * std::size_t(d->width) +
               std::size_t(region.left);
    };
    // Only the region is compared, so a frame that changes nothing inside it just lengthens the
    // waiting frame.
    if (d->hasPending) {
        bool same = true;
        for (int y = 0; same && y < region.height; ++y)
            same = std::memcmp(rowOf(d->pending, y),
                               pixels + std::size_t(y) * std::size_t(region.width),
                               std::size_t(region.width)) == 0;
        if (same) {
            // Kept in an int: a frame of hours still fits, and flush() splits it.
            d->pendingDelay = int(std::min<qint64>(qint64(d->pendingDelay) + delayCs, 1 << 30));
            return true;
        }
        // A failed write abandons the whole file, so later calls fail with "not open".
        if (!d->flush()) {
            cancel();
            return false;
        }
    }
    // Outside the region pending keeps its old pixels, so a partial frame draws over the previous
    // one.
    for (int y = 0; y < region.height; ++y)
        std::memcpy(rowOf(d->pending, y), pixels + std::size_t(y) * std::size_t(region.width),
                    std::size_t(region.width));
    d->dirty = region;
    d->pendingDelay = delayCs;
    d->hasPending = true;
    return true;
}

bool GifWriter::finish()
{
    if (!d->gif)
        return d->fail(QStringLiteral("the GIF is not open"));
    // The file stays open, so it can still be cancelled.
    if (!d->hasPending && d->frames == 0)
        return d->fail(QStringLiteral("a GIF needs at least one frame"));
    bool ok = d->flush();
    int error = 0;
    // The file is closed even after a failed flush, and ok stays false from either failure.
    ok = EGifCloseFile(d->gif, &error) == GIF_OK && ok;
    d->gif = nullptr;
    if (!ok) {
        d->failGif(GifErrorString(error));
        d->file.cancelWriting();
        return false;
    }
    // Pictures are for showing to others: readable by everyone, as any document.
    d->file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!d->file.commit())
        return d->fail(d->file.errorString());
    return true;
}

void GifWriter::cancel()
{
    if (!d)
        return;
    d->hasPending = false;
    if (d->gif) {
        d->close();
        d->file.cancelWriting();
    }
}

QString GifWriter::errorString() const
{
    return d->error;
}

int GifWriter::framesWritten() const
{
    return d->frames;
}
