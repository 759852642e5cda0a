// The preview saved as a GIF: a 44-entry program of every kind at scale 2, on the program's
// real catalogue, clips and scene (the staged app folder), plain (arg 0) and on the scene
// (arg 1). Reported per export: the wall time, the program's playing time and their ratio
// (the goal: wall under 1/20 of play), the file's size and frame count, and the process's
// peak resident memory (the goal: under 200 MB; frames are streamed, never all held).
// ORVANE_GIF_OUT=<folder> keeps the two GIFs there (plain.gif, scene.gif) to look at.
#include "BenchProgram.h"
#include "BenchSupport.h"
#include "core/AnimationCatalogue.h"
#include "core/AnimationTables.h"
#include "core/AppPaths.h"
#include "cross/GifExport.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double peakMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

void BM_ExportGif(benchmark::State& state)
{
    AppPaths::setAppDir(QStringLiteral(ORVANE_APP_DIR));
    const AnimationCatalogue::Catalogue catalogue =
        AnimationCatalogue::load(QStringLiteral("ENGLISH"));
    if (catalogue.count() == 0) {
        state.SkipWithError("no catalogue in the staged app folder");
        return;
    }
    AnimationNumbers = catalogue.numbers();
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("ORVANE_GIF_OUT");
    const QString name =
        state.range(0) == 1 ? QStringLiteral("scene.gif") : QStringLiteral("plain.gif");
    const QString file = keep.isEmpty() ? dir.filePath(name) : keep + QLatin1Char('/') + name;
    GifExportSettings settings;
    settings.scale = 2;
    settings.scene = state.range(0) == 1;
    GifExportResult r;
    double wall = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        std::vector<TCrossProgramData> entries;
        for (const TDataClass& d : benchProgram(catalogue.count()))
            entries.push_back(d.toRecord());
        const GifExportJob job = GifExportJob::capture(entries, settings);
        r = exportGif(job, file);
        wall = double(t.nsecsElapsed()) / 1e6;
        if (!r.ok) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
    }
    state.counters["wall_ms"] = wall;
    state.counters["play_s"] = double(r.playMs) / 1000.0;
    state.counters["gif_s"] = double(r.gifMs) / 1000.0;
    state.counters["wall_per_play"] = wall / double(r.playMs);
    state.counters["file_kb"] = double(r.bytes) / 1024.0;
    state.counters["frames"] = r.frames;
    state.counters["peak_mb"] = peakMb();
}
BENCHMARK(BM_ExportGif)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QGuiApplication>(argc, argv);
}
