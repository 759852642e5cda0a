#pragma once
// Writes an animated GIF frame by frame, as the frames are made: GIF89a, one global palette,
// looping for ever. Each frame shows for its own delay (centiseconds) and is written as the
// rectangle that changed since the frame before, its unchanged pixels transparent, with the
// disposal "do not dispose": a long animation of a few moving dots stays small, and the
// writer holds two pictures whatever the number of frames. A frame equal to the one before
// only adds its delay to it.
//
// The file goes through a QSaveFile and gets mode 0644: it appears whole when finish()
// succeeds, and a failure or a cancel leaves an earlier file of that name as it was.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class GifWriter
{
public:
    struct Rect
    {
        int left = 0, top = 0, width = 0, height = 0;
    };

    GifWriter();
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // palette: 1 to 255 colours as 0xRRGGBB (one more index marks the unchanged pixels).
    bool open(const QString& fileName, int width, int height,
              const std::vector<std::uint32_t>& palette);
    // The whole picture: width x height palette indices, row by row.
    bool addFrame(const std::uint8_t* pixels, int delayCs);
    // Only `region` changes, to these indices (region.width x region.height, row by row); the
    // rest of the picture stays as the frame before left it (palette index 0 at the first).
    bool addFrame(const Rect& region, const std::uint8_t* pixels, int delayCs);
    // Writes the last frame and the trailer and puts the file in place.
    bool finish();
    // Nothing is written; an earlier file stays.
    void cancel();

    QString errorString() const;
    // Frames written so far (after finish(): in the file).
    int framesWritten() const;

    // The longest delay one frame carries; a longer one is written as more frames.
    static constexpr int MaxDelayCs = 0xFFFF;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
