#include "cross/StepSchedule.h"
#include <algorithm>

namespace {
constexpr int MaxBacklogMs = 250;
}

void StepSchedule::start(std::uint32_t now, int interval)
{
    origin_ = now;
    interval_ = std::max(interval, 1);
    done_ = 0;
    active_ = true;
    ++starts_;
}

bool StepSchedule::follow(bool running, int interval, std::uint32_t now)
{
    if (running) {
        if (active_ && interval_ == interval)
            return false;
        start(now, interval);
        return true;
    }
    if (!active_)
        return false;
    stop();
    return true;
}

int StepSchedule::due(std::uint32_t now)
{
    const std::int64_t elapsed = std::uint32_t(now - origin_); // survives the tick count wrap
    // A tick on time may read a millisecond short on a millisecond clock.
    const std::int64_t owed = (elapsed + 1) / interval_;
    const std::int64_t cap = std::max<std::int64_t>(4, MaxBacklogMs / interval_);
    std::int64_t n = std::max<std::int64_t>(owed - done_, 0);
    if (n > cap) {
        n = cap;
        // Forget the rest: count from here as if on time.
        origin_ = std::uint32_t(now - std::uint32_t((done_ + n) * interval_));
    }
    done_ += n;
    return int(n);
}

int StepSchedule::run(std::uint32_t now, const std::function<void()>& step)
{
    const std::uint64_t started = starts_;
    const int owed = due(now);
    int ran = 0;
    while (ran < owed) {
        step();
        ++ran;
        if (starts_ != started)
            break;
    }
    return ran;
}
