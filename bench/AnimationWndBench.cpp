// The animation window and the clip player, on the program's real catalogue and clips (copied
// from the staged app folder):
// - opening: wall time from the click on ANIMATION to the first frame of the first clip painted
//   in the window (the catalogue read, the lists filled, the clip loaded and drawn), median and
//   90th percentile over the runs; the first run, cold, is reported on its own;
// - playing: the process's CPU time (user and system) per wall second while one 96 x 96 clip
//   plays at 100 % of its pace, after a first round, beside the same time with nothing
//   playing; and the frames painted per second.
// ORVANE_GRAB_DIR=<folder> saves the window as it opens and the player.
// Run it on the platform to measure: offscreen by default, `xvfb-run -a` for a real X server.
#include "BenchApp.h"
#include "BenchSupport.h"
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/AnimationCatalogue.h"
#include "cross/TFLCrossImage.h"
#include "editors/FrmAnima.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

void BM_OpenAnimationWindow(benchmark::State& state)
{
    BenchApp app({"/language", "/videos"});
    AppWindows windows;
    TMainFrm* main = windows.mainFrm();
    main->show();
    runFor(300); // the start-up steps of the main window are not measured
    main->Area_B->setEnabled(true);
    main->btnfunc[1]->setEnabled(true);
    TfrmAnimationWnd* wnd = windows.animationWnd();
    auto* player = static_cast<TFLCrossImage*>(wnd->imgGif);

    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer t;
        double ms = -1;
        const auto painted = QObject::connect(player, &TFLCrossImage::framePainted, wnd, [&] {
            if (ms >= 0)
                return;
            ms = double(t.nsecsElapsed()) / 1e6;
            QTimer::singleShot(0, wnd, [wnd] { wnd->reject(); });
        });
        QTimer::singleShot(5000, wnd, [wnd] { wnd->reject(); }); // never paints: give up
        t.start();
        main->btnfunc[1]->click(); // returns when the modal window has closed
        QObject::disconnect(painted);
        if (ms < 0) {
            state.SkipWithError("the window painted no clip frame");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
    }
    if (samples.empty())
        return;
    if (qEnvironmentVariableIsSet("ORVANE_GRAB_DIR")) {
        // Once more, to be looked at: the window, then the first animation chosen and shown
        // on the main window's cross with its frame.
        const QString dir = qEnvironmentVariable("ORVANE_GRAB_DIR");
        QTimer::singleShot(500, wnd, [wnd, dir] {
            wnd->grab().save(dir + QStringLiteral("/bench-frmAnimationWnd.png"));
            wnd->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
            wnd->btnOk->click();
        });
        main->btnfunc[1]->click();
        runFor(500);
        main->grab().save(dir + QStringLiteral("/bench-MainFrm.png"));
    }
    state.counters["first_ms"] = samples.front();
    std::vector<double> warm(samples.begin() + 1, samples.end());
    state.counters["median_ms"] = percentile(warm.empty() ? samples : warm, 0.5);
    state.counters["p90_ms"] = percentile(warm.empty() ? samples : warm, 0.9);
    state.counters["animations"] = double(wnd->choices().count());
}
BENCHMARK(BM_OpenAnimationWindow)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);

// CPU share of one core while a 96 x 96 clip plays at 100 % (arg 1) or nothing plays (arg 0).
void BM_ClipPlayingCpu(benchmark::State& state)
{
    BenchApp app({"/language", "/videos"});
    const bool playing = state.range(0) == 1;
    const AnimationCatalogue::Catalogue c = AnimationCatalogue::load("ENGLISH");
    if (c.count() == 0) {
        state.SkipWithError("no catalogue");
        return;
    }
    QWidget window;
    window.resize(96, 96);
    auto* player = new TFLCrossImage(&window);
    player->setGeometry(0, 0, 96, 96);
    window.show();
    int frames = 0;
    QObject::connect(player, &TFLCrossImage::framePainted, &window, [&] { ++frames; });
    if (playing) {
        player->PlayGif(AnimationCatalogue::clipPath(c.listed.front().number, true), 5);
        player->movie()->setSpeed(100);
    }
    runFor(1500); // a first round: the frames decoded and kept
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        frames = 0;
        QElapsedTimer t;
        const double before = processCpuSeconds();
        t.start();
        runFor(5000);
        wall = double(t.nsecsElapsed()) / 1e9;
        cpu = processCpuSeconds() - before;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent_of_a_core"] = 100.0 * cpu / wall;
    state.counters["frames_per_s"] = double(frames) / wall;
    if (playing && qEnvironmentVariableIsSet("ORVANE_GRAB_DIR"))
        window.grab().save(qEnvironmentVariable("ORVANE_GRAB_DIR") + "/bench-clip.png");
}
BENCHMARK(BM_ClipPlayingCpu)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
