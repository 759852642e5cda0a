/*
 * Each frame's delay is the change in the rounded running total, so rounding errors never add up.
 */
#include "cross/GifTimeline.h"
#include <algorithm>

namespace {
std::int64_t roundedCs(std::int64_t ms)
{
    // Halves round up: 15 ms gives 2 cs.
    return (ms + 5) / 10;
}
} // namespace

int GifTimeline::delayCs(std::uint32_t ms)
{
    if (ms == 0)
        return 0;
    const std::int64_t before = roundedCs(elapsedMs_);
    elapsedMs_ += std::max<std::int64_t>(ms, ShortestFrameMs);
    return int(roundedCs(elapsedMs_) - before);
}
