// Every show style played by a real TCrossLed on its real step timer, with the time at width
// 8, at speeds 1, 3 and 7 and the shortest hold (2000 ms), one full pass each. Per run:
// - entering and leaving: wall time from the start (or the end of the hold) to the step that
//   holds (or tells the owner), against steps x interval, the steps counted beforehand on the
//   fake clock;
// - the hold: wall time from the step that starts it to the step that ends it, against the
//   first whole number of intervals reaching the hold time (it is checked on steps);
// - each step's thread CPU time (worst and mean), how many timer ticks had to run more than
//   one step, and how late each tick's last step ran against steps x interval.
// ORVANE_GRAB_DIR=<folder> saves the cross at the hold of each style (speed 3).
// One full pass per run: the whole set takes about three minutes.
#include "BenchSupport.h"
#include "core/Clock.h"
#include "cross/TCrossLed.h"
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Tick
{
    double at;        // ms since the start, when the timer fired
    double cpuUs;     // thread CPU time of the tick's steps
    quint64 stepsRun; // steps run by the end of the tick
    int phase;        // TimeDisplay_Flag after it
    bool told;        // OnReceiveState raised
};

// Notes the moment each tick begins: the timer's event reaches this filter first.
class TickWatch : public QObject
{
public:
    SteadyClock::time_point start;
    double firedAt = 0, cpuAt = 0;
    bool eventFilter(QObject*, QEvent* ev) override
    {
        if (ev->type() == QEvent::Timer) {
            firedAt = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
            cpuAt = threadCpuUs();
        }
        return false;
    }
};

// The owners' sequence, on the widget or on a bare engine.
template <typename Cross> void showTime(Cross& e, int style, int speed)
{
    e.setStop(true);
    e.setProgramStyle(TTime);
    e.setProgramSpeed(std::uint8_t(speed));
    e.setProgramDelay(1);
    e.setMiniCrossVisible(true);
    e.setMiniCrossColor(clLime);
    e.setTextColor(clLime);
    e.setProgramFontSize(mbmid);
    e.setProramShowStyle(style);
    e.setProgramReversed(false);
    e.setStart(true);
}

// Steps to the hold and from its end to the owner being told, counted on the fake clock
// (the hold itself ends on the first step a whole hold time after it began).
struct Plan
{
    int in = 0, out = 0, hold = 0;
};
Plan dryRun(int style, int speed)
{
    FakeClock clock;
    setAppClock(&clock);
    CrossEngine e;
    e.setModeWidth(8);
    bool told = false;
    e.onReceiveState = [&told] { told = true; };
    showTime(e, style, speed);
    Plan p;
    int step = 0, holdEnd = 0;
    while (!told && step < 100000) {
        const int before = e.TimeDisplay_Flag();
        clock.advance(std::uint32_t(e.timerInterval()));
        e.SteptimeTimer();
        ++step;
        if (before != 1 && e.TimeDisplay_Flag() == 1 && !p.in)
            p.in = step;
        if (before == 1 && e.TimeDisplay_Flag() != 1 && !holdEnd) {
            holdEnd = step;
            p.hold = step - p.in;
        }
    }
    p.out = p.in ? step - holdEnd : 0;
    if (!p.in)
        p.hold = step; // static and blink: a hold from the start
    setAppClock(nullptr);
    return p;
}

struct Result
{
    int style = 0, speed = 0, interval = 0;
    Plan plan;
    double inMs = 0, holdMs = 0, holdModel = 0, outMs = 0;
    double inModel() const { return plan.in * interval; }
    double outModel() const { return plan.out * interval; }
    double worstUs = 0, p99Us = 0, meanUs = 0, lateMeanMs = 0, lateMaxMs = 0;
    int ticks = 0, catchUps = 0;
};
std::vector<Result> results;

double errPct(double got, double model)
{
    return model > 0 ? 100.0 * (got - model) / model : 0;
}

Result play(int style, int speed)
{
    Result r;
    r.style = style;
    r.speed = speed;
    r.plan = dryRun(style, speed);

    TCrossLed cross;
    ApplyCrossDesignValues(cross);
    TickWatch watch;
    cross.stepTimer()->installEventFilter(&watch);
    std::vector<Tick> ticks;
    ticks.reserve(4096);
    bool told = false;
    QEventLoop loop;
    QObject::connect(&cross, &TCrossLed::OnReceiveState, [&told] { told = true; });
    // Connected after the cross's own step, so it sees the state the tick left.
    QObject::connect(cross.stepTimer(), &QTimer::timeout, [&] {
        const double cpu = threadCpuUs() - watch.cpuAt;
        ticks.push_back(
            {watch.firedAt, cpu, cross.stepsRun(), cross.engine().TimeDisplay_Flag(), told});
        if (told) {
            cross.setStop(true);
            loop.quit();
        }
        static bool grabbed[18] = {};
        const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
        if (!dir.isEmpty() && speed == 3 && !grabbed[style] &&
            (style <= 2 || ticks.back().phase == 1)) {
            grabbed[style] = true;
            cross.grab().toImage().save(
                dir + QStringLiteral("/style-%1.png").arg(style, 2, 10, QLatin1Char('0')));
        }
    });

    showTime(cross, style, speed);
    watch.start = SteadyClock::now();
    r.interval = cross.engine().timerInterval();
    const int hold = cross.engine().TimeDisplay_StayTime();
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();

    const double iv = r.interval;
    r.holdModel = std::ceil(double(hold) / iv) * iv;
    const auto toldAt =
        std::find_if(ticks.begin(), ticks.end(), [](const Tick& t) { return t.told; });
    if (toldAt == ticks.end())
        return r;
    const int last = int(toldAt - ticks.begin());
    const auto at = [&](int i) { return ticks[std::size_t(i)].at; };
    int holdFrom = -1;
    for (int i = 0; i <= last && holdFrom < 0 && r.plan.in; ++i)
        if (ticks[std::size_t(i)].phase == 1)
            holdFrom = i;
    if (holdFrom < 0) {
        r.holdMs = at(last); // static and blink hold from the start
    } else {
        int holdTo = holdFrom;
        while (holdTo < last && ticks[std::size_t(holdTo)].phase == 1)
            ++holdTo;
        r.inMs = at(holdFrom);
        r.holdMs = at(holdTo) - at(holdFrom);
        r.outMs = at(last) - at(holdTo);
    }
    double sum = 0, lateSum = 0;
    quint64 before = 0;
    std::vector<double> perStep;
    for (int i = 0; i <= last; ++i) {
        const Tick& t = ticks[std::size_t(i)];
        const int n = int(t.stepsRun - before);
        before = t.stepsRun;

        r.worstUs = std::max(r.worstUs, t.cpuUs / std::max(n, 1));
        sum += t.cpuUs;
        perStep.insert(perStep.end(), std::size_t(std::max(n, 1)), t.cpuUs / std::max(n, 1));
        r.catchUps += n > 1 ? 1 : 0;
        // The tick's first step is its most overdue one.
        const double late = t.at - double(before - quint64(n) + 1) * iv;
        lateSum += late;
        r.lateMaxMs = std::max(r.lateMaxMs, late);
    }
    std::sort(perStep.begin(), perStep.end());
    r.p99Us = perStep[perStep.size() * 99 / 100];
    r.ticks = last + 1;
    r.meanUs = sum / double(before);
    r.lateMeanMs = lateSum / (last + 1);
    return r;
}

void BM_Playback(benchmark::State& state)
{
    const int style = int(state.range(0)), speed = int(state.range(1));
    Result r;
    for (auto _ : state) {
        r = play(style, speed);
        state.SetIterationTime((r.inMs + r.holdMs + r.outMs) / 1e3);
    }
    state.counters["interval_ms"] = r.interval;
    state.counters["in_err_%"] = errPct(r.inMs, r.inModel());
    state.counters["hold_err_%"] = errPct(r.holdMs, r.holdModel);
    state.counters["out_err_%"] = errPct(r.outMs, r.outModel());
    state.counters["worst_step_us"] = r.worstUs;
    state.counters["late_max_ms"] = r.lateMaxMs;
    results.push_back(r);
}

// The bare precise timer: how far its ticks fall behind interval x ticks, and the longest
// gap, over 2 s.
void BM_TimerDrift(benchmark::State& state)
{
    const int interval = int(state.range(0));
    const int count = 2000 / interval;
    double end = 0, worstGap = 0;
    for (auto _ : state) {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QEventLoop loop;
        const SteadyClock::time_point start = SteadyClock::now();
        double last = 0;
        int n = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const double at =
                std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
            worstGap = std::max(worstGap, at - last);
            last = at;
            if (++n == count)
                loop.quit();
        });
        timer.start(interval);
        loop.exec();
        end = last;
        state.SetIterationTime(end / 1e3);
    }
    state.counters["ticks"] = count;
    state.counters["behind_%"] = 100.0 * (end - count * interval) / (count * interval);
    state.counters["worst_gap_ms"] = worstGap;
}

void registerAll()
{
    for (int interval : {5, 10, 15, 19, 57, 133})
        benchmark::RegisterBenchmark("BM_TimerDrift", BM_TimerDrift)
            ->Arg(interval)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    for (int speed : {1, 3, 7})
        for (int style = 1; style <= 17; ++style)
            benchmark::RegisterBenchmark("BM_Playback", BM_Playback)
                ->Args({style, speed})
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

void printTable()
{
    std::printf("\n| style | speed | interval | in: steps, ms / model | hold: ms / model | "
                "out: steps, ms / model | step CPU: mean, p99, worst | ticks (catching up) "
                "| step delay mean / max |\n|---|---|---|---|---|---|---|---|---|\n");
    for (const Result& r : results) {
        char in[64] = "-", out[64] = "-";
        if (r.plan.in)
            std::snprintf(in, sizeof in, "%d, %.1f / %.0f (%+.2f %%)", r.plan.in, r.inMs,
                          r.inModel(), errPct(r.inMs, r.inModel()));
        if (r.plan.out)
            std::snprintf(out, sizeof out, "%d, %.1f / %.0f (%+.2f %%)", r.plan.out, r.outMs,
                          r.outModel(), errPct(r.outMs, r.outModel()));
        std::printf("| %d | %d | %d ms | %s | %.1f / %.0f | %s | %.1f, %.1f, %.1f µs | %d (%d) | "
                    "%.2f / %.2f ms |\n",
                    r.style, r.speed, r.interval, in, r.holdMs, r.holdModel, out, r.meanUs, r.p99Us,
                    r.worstUs, r.ticks, r.catchUps, r.lateMeanMs, r.lateMaxMs);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv, registerAll, printTable);
}
