// The preview window on the program's real catalogue, clips and scene (copied from the staged
// app folder), over a 44-entry program of every kind:
// - opening: wall time from the click on PREVIEW MY PROGRAM to the first entry painted in the
//   preview (the window shown, its 10 ms start timer, the entry started and drawn), median
//   and 90th percentile, with a time entry first (arg 0) or an animation first (arg 1);
// - playing: the process's CPU time (user and system) per wall second while the preview plays
//   the program for 60 s, with the main window idle under it (arg 0) or with an animation
//   entry open in its editor (arg 1: its clip pauses under the preview); and the cross steps
//   and clip frames painted per second; beside it the main window alone, nothing playing.
// ORVANE_GRAB_DIR=<folder> saves the preview at three moments: the first clip, the first time
// and the first text seen playing for a second.
// Run it on the platform to measure: offscreen by default, `xvfb-run -a -s "-screen 0
// 1280x1024x24"` for a real X server.
#include "BenchApp.h"
#include "BenchProgram.h"
#include "BenchSupport.h"
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/AnimationCatalogue.h"
#include "core/Clock.h"
#include "cross/TCrossLed.h"
#include "cross/TFLCrossImage.h"
#include "cross/TfrmPlayProgram.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <set>
#include <vector>

namespace {

struct PreviewBench
{
    explicit PreviewBench(bool animationFirst)
    {
        main = windows.mainFrm();
        preview = windows.playProgramWnd();
        main->show();
        runFor(300); // the main window's start-up steps (catalogue, language) are not measured
        animations = AnimationCatalogue::load(QStringLiteral("ENGLISH")).count();
        for (const TDataClass& d : benchProgram(animations, animationFirst))
            main->AddToList(d);
    }
    void close() { QTest_click(preview->Image1); }
    static void QTest_click(QWidget* w)
    {
        // A release is what closes the preview; the press is not needed.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20),
                            w->mapToGlobal(QPointF(20, 20)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    BenchApp app{{"/language", "/videos", "/pictures"},
                 QStringLiteral("QV014-0001")}; // no enrolment window
    AppWindows windows;
    TMainFrm* main = nullptr;
    TfrmPlayProgram* preview = nullptr;
    int animations = 0;
};

// Counts paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    std::function<void()> onPaint;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++paints;
            if (onPaint)
                onPaint();
        }
        return false;
    }
};

void BM_PreviewFirstEntryPainted(benchmark::State& state)
{
    PreviewBench b(state.range(0) == 1);
    if (b.animations == 0) {
        state.SkipWithError("no catalogue");
        return;
    }
    PaintCounter cross, clip;
    b.preview->crsld1->installEventFilter(&cross);
    b.preview->imgGif->installEventFilter(&clip);
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer t;
        double ms = -1;
        QEventLoop loop;
        const auto painted = [&] {
            // Only a paint of the entry counts, not the window's first one.
            if (ms >= 0 || !b.preview->sequencer().playing())
                return;
            ms = double(t.nsecsElapsed()) / 1e6;
            loop.quit();
        };
        cross.onPaint = painted;
        clip.onPaint = painted;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit); // never paints: give up
        t.start();
        b.main->btnlist5->click();
        if (ms < 0)
            loop.exec();
        if (ms < 0) {
            state.SkipWithError("the preview painted no entry");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
        b.close();
        runFor(50);
    }
    cross.onPaint = clip.onPaint = nullptr;
    if (samples.empty())
        return;
    state.counters["first_ms"] = samples.front();
    std::vector<double> warm(samples.begin() + 1, samples.end());
    state.counters["median_ms"] = percentile(warm.empty() ? samples : warm, 0.5);
    state.counters["p90_ms"] = percentile(warm.empty() ? samples : warm, 0.9);
}
BENCHMARK(BM_PreviewFirstEntryPainted)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(21)
    ->Unit(benchmark::kMillisecond);

void BM_PreviewPlayingCpu(benchmark::State& state)
{
    PreviewBench b(true);
    if (b.animations == 0) {
        state.SkipWithError("no catalogue");
        return;
    }
    if (state.range(0) == 1) {
        // The user had the first animation open in its editor: its clip plays on the main
        // window until the preview covers it.
        b.main->chklst1->setCurrentRow(0);
        b.main->chklst1Click();
        runFor(500);
    }
    PaintCounter cross, clip;
    b.preview->crsld1->installEventFilter(&cross);
    b.preview->imgGif->installEventFilter(&clip);

    const QString grabDir = qEnvironmentVariable("ORVANE_GRAB_DIR");
    std::set<int> grabbed;
    QTimer grabber;
    QObject::connect(&grabber, &QTimer::timeout, [&] {
        const auto& e = b.preview->sequencer().current();
        if (!b.preview->sequencer().playing() || appClock().tickCount() - e.started < 1000)
            return;
        const int kind = e.data.ProgramStyle;
        if ((kind != TAnimation && kind != TTime && kind != TText1) || grabbed.count(kind))
            return;
        grabbed.insert(kind);
        const char* names[] = {"clip", "time", "", "", "text"};
        b.preview->grab().save(
            grabDir +
            QStringLiteral("/bench-frmPlayProgram-%1.png").arg(QLatin1String(names[kind])));
    });
    if (!grabDir.isEmpty() && state.range(0) == 0)
        grabber.start(250);

    double cpu = 0, wall = 0;
    int entries = 0;
    for (auto _ : state) {
        b.main->btnlist5->click();
        runFor(100);
        cross.paints = clip.paints = 0;
        const quint64 steps = b.preview->crsld1->stepsRun();
        int lastIndex = -1;
        QTimer counter;
        QObject::connect(&counter, &QTimer::timeout, [&] {
            if (b.preview->ProgramIndex() != lastIndex) {
                lastIndex = b.preview->ProgramIndex();
                ++entries;
            }
        });
        counter.start(500);
        QElapsedTimer t;
        const double before = processCpuSeconds();
        t.start();
        runFor(60000);
        wall = double(t.nsecsElapsed()) / 1e9;
        cpu = processCpuSeconds() - before;
        state.SetIterationTime(wall);
        state.counters["cross_steps_per_s"] = double(b.preview->crsld1->stepsRun() - steps) / wall;
        b.close();
    }
    state.counters["cpu_percent_of_a_core"] = 100.0 * cpu / wall;
    state.counters["cross_paints_per_s"] = double(cross.paints) / wall;
    state.counters["clip_paints_per_s"] = double(clip.paints) / wall;
    state.counters["entries_played"] = entries;
}
// The same process with the main window alone, nothing playing: what the preview adds to.
void BM_IdleMainWindowCpu(benchmark::State& state)
{
    PreviewBench b(true);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        const double before = processCpuSeconds();
        t.start();
        runFor(20000);
        wall = double(t.nsecsElapsed()) / 1e9;
        cpu = processCpuSeconds() - before;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent_of_a_core"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_IdleMainWindowCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(BM_PreviewPlayingCpu)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
