#pragma once
// Program time to GIF time. A GIF counts in centiseconds and players show a frame of less than
// 2 cs as a slow one, so a frame that shows for under 20 ms of the program (a blink or a
// column wipe at speed 1) is shown for 20 ms, and times are rounded to centiseconds from the
// start rather than frame by frame, so a long program does not drift. Frames that show for no
// time at all (replaced in the same millisecond) are never seen and are left out.
#include <cstdint>

class GifTimeline
{
public:
    static constexpr int ShortestFrameMs = 20;

    // The delay, in centiseconds, of a frame that shows for `ms` of the program; 0 for a
    // frame to leave out.
    int delayCs(std::uint32_t ms);
    // The GIF's time so far, in milliseconds before rounding.
    std::int64_t elapsedMs() const { return elapsedMs_; }

private:
    std::int64_t elapsedMs_ = 0;
};
