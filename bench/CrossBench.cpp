// One step of the simulated cross at width 8, painted into the widget's image: the blink step
// (band on, band off, then the mini cross), the full repaint of band and mini cross
// (192 + 128 dots), and the mean step of each show style over whole passes (holds of 0 ms;
// the effects start over by themselves). The shortest step interval is 5 ms.
#include "core/Clock.h"
#include "cross/CrossEngine.h"
#include "cross/CrossImageCanvas.h"
#include <benchmark/benchmark.h>

namespace {

struct BlinkingTime
{
    FakeClock clock;
    CrossImageCanvas canvas;
    CrossEngine engine{&canvas};

    BlinkingTime()
    {
        setAppClock(&clock);
        engine.setModeWidth(8);
        engine.setStop(true);
        engine.setProgramStyle(TTime);
        engine.setProgramSpeed(1);
        engine.setProgramDelay(9);
        engine.setProgramFontSize(mbmid);
        engine.setProramShowStyle(2);
        engine.setStart(true);
    }
    ~BlinkingTime() { setAppClock(nullptr); }
};

void BM_BlinkStep(benchmark::State& state)
{
    BlinkingTime t;
    for (auto _ : state) {
        t.clock.advance(19);
        t.engine.SteptimeTimer();
        benchmark::DoNotOptimize(t.canvas.image().constBits());
    }
}
BENCHMARK(BM_BlinkStep)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_BandAndMiniCross(benchmark::State& state)
{
    BlinkingTime t;
    for (auto _ : state) {
        t.engine.DrawStaticText(25);
        t.engine.DrawMiniCross();
        benchmark::DoNotOptimize(t.canvas.image().constBits());
    }
}
BENCHMARK(BM_BandAndMiniCross)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_StyleStep(benchmark::State& state)
{
    FakeClock clock;
    setAppClock(&clock);
    CrossImageCanvas canvas;
    CrossEngine engine{&canvas};
    engine.setModeWidth(8);
    engine.setStop(true);
    engine.setProgramStyle(TTime);
    engine.setProgramSpeed(1);
    engine.setProgramDelay(0);
    engine.setProgramFontSize(mbmid);
    engine.setProramShowStyle(std::int32_t(state.range(0)));
    engine.setStart(true);
    for (auto _ : state) {
        clock.advance(std::uint32_t(engine.timerInterval()));
        engine.SteptimeTimer();
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    setAppClock(nullptr);
}
BENCHMARK(BM_StyleStep)->DenseRange(1, 17)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
