#include "cross/StepSchedule.h"
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Tick
{
    std::uint32_t at;
    int steps;
};

struct Case
{
    const char* name;
    std::uint32_t start;
    int interval;
    std::vector<Tick> ticks;
} const cases[] = {
    {"on time", 1000, 5, {{1005, 1}, {1010, 1}, {1015, 1}}},
    // A tick on time reads a millisecond short on a millisecond clock.
    {"a millisecond short", 1000, 5, {{1004, 1}, {1009, 1}, {1015, 1}}},
    // A desktop whose timers tick every 15.6 ms: three or four 5 ms steps a tick.
    {"coarse desktop timer", 0, 5, {{16, 3}, {31, 3}, {47, 3}, {62, 3}, {78, 3}, {94, 4}}},
    {"one tick late by three intervals", 0, 57, {{57, 1}, {285, 4}, {342, 1}}},
    // A tick ahead of the count runs nothing, so the steps never run ahead.
    {"ahead of the clock", 0, 19, {{19, 1}, {20, 0}, {38, 1}, {57, 1}}},
    // A suspended machine: a quarter second of steps, then on from there.
    {"backlog dropped", 0, 5, {{10000, 50}, {10005, 1}, {10010, 1}}},
    {"slow steps keep a few", 0, 133, {{5000, 4}, {5133, 1}}},
    {"tick count wraps", 0xFFFFFFF0u, 19, {{0x00000003u, 1}, {0x00000016u, 1}}},
};

TEST(StepSchedule, RunsTheStepsOwedSinceTheStart)
{
    for (const Case& c : cases) {
        StepSchedule s;
        s.start(c.start, c.interval);
        for (const Tick& t : c.ticks)
            EXPECT_EQ(s.due(t.at), t.steps) << c.name << " at " << t.at;
    }
}

TEST(StepSchedule, CoarseTimerKeepsThePaceOverASecond)
{
    StepSchedule s;
    s.start(0, 5);
    int steps = 0;
    for (int k = 1; k <= 64; ++k) // 64 ticks of 15.625 ms
        steps += s.due(std::uint32_t(k * 15625 / 1000));
    EXPECT_EQ(steps, 200);
}

// A step that restarts or stops the timer (the owner's handler of OnReceiveState) ends the
// steps owed; one that leaves it running hears of every step owed.
TEST(StepSchedule, ARunEndsWhenAStepRestartsOrStopsTheTimer)
{
    const struct
    {
        const char* name;
        std::function<void(StepSchedule&)> onStep;
        int ran;
    } cases[] = {
        {"left running", [](StepSchedule&) {}, 4},
        {"restarted", [](StepSchedule& s) { s.start(228, 57); }, 1},
        {"stopped", [](StepSchedule& s) { s.stop(); }, 1},
    };
    for (const auto& c : cases) {
        StepSchedule s;
        s.start(0, 57);
        int steps = 0;
        EXPECT_EQ(s.run(4 * 57,
                        [&] {
                            ++steps;
                            c.onStep(s);
                        }),
                  c.ran)
            << c.name;
        EXPECT_EQ(steps, c.ran) << c.name;
    }
}

TEST(StepSchedule, ARestartedTimerCountsFromItsNewStart)
{
    StepSchedule s;
    s.start(0, 57);
    EXPECT_EQ(s.run(4 * 57, [&] { s.start(4 * 57, 19); }), 1);
    int steps = 0;
    EXPECT_EQ(s.run(4 * 57 + 2 * 19, [&] { ++steps; }), 2);
    EXPECT_EQ(steps, 2);
}

} // namespace
