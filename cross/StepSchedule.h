#pragma once
// The step timer's pace. Timers tick late (a busy machine; desktops whose timers tick every
// 10-16 ms cannot keep 5 ms), and a late tick moves the timer's own schedule: run one step
// per tick and an effect slows down. Instead each tick runs the steps owed since the timer
// started, one per interval. A backlog of more than a quarter second (a suspended machine)
// is dropped rather than played at once.
#include <cstdint>
#include <functional>

class StepSchedule
{
public:
    // The timer started at `now` (ms) with this interval.
    void start(std::uint32_t now, int interval);
    // Steps to run on a tick at `now`, counted as run: those owed by then, none when the
    // steps are ahead.
    int due(std::uint32_t now);
    // The timer stopped.
    void stop()
    {
        active_ = false;
        ++starts_;
    }
    // Follows the cross's timer: started at `now` when it starts running or takes another
    // interval, stopped when it stops; a running timer otherwise keeps its pace. True when the
    // schedule started or stopped, so the owner's timer has to do the same.
    bool follow(bool running, int interval, std::uint32_t now);
    bool active() const { return active_; }
    // When the next step falls due, on the clock of start().
    std::uint32_t nextDue() const { return origin_ + std::uint32_t((done_ + 1) * interval_); }
    // Runs `step` once for each step due at `now`. A step that starts or stops the schedule
    // (an owner restarting the cross from its handler) ends what was owed. Returns the steps
    // run.
    int run(std::uint32_t now, const std::function<void()>& step);
    int interval() const { return interval_; }

private:
    std::uint32_t origin_ = 0;
    int interval_ = 0;
    std::int64_t done_ = 0;
    bool active_ = false;
    std::uint64_t starts_ = 0; // starts and stops: tells a run that a step restarted the timer
};
