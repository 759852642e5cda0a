// The preview saved as a GIF: a 44-entry program of every kind at scale 2, on the program's
// real catalogue, clips and scene (the staged app folder), plain (arg 0) and on the scene
// (arg 1). Reported per export: the wall time, the program's playing time and their ratio
// (the goal: wall under 1/20 of play), the file's size and frame count, and the process's
// peak resident memory (the goal: under 200 MB; frames are streamed, never all held).
// ORVANE_GIF_OUT=<folder> keeps the two GIFs there (plain.gif, scene.gif) to look at.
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

// 44 entries, every kind and many styles and speeds, delay level 1.
std::vector<TCrossProgramData> program(int animations)
{
    const QString texts[] = {QStringLiteral("OPEN 24/7"), QStringLiteral("WELCOME"),
                             QStringLiteral("FLU VACCINES HERE"), QStringLiteral("ON DUTY")};
    std::vector<TCrossProgramData> out;
    for (int i = 0; i < 44; ++i) {
        TCrossProgramData d;
        d.ProgramSpeed = std::uint8_t(i % 5 + 1);
        d.ProgramDelay = 1;
        d.ProgramContent = QStringLiteral("x");
        switch (i % 5) {
        case 0:
            d.ProgramStyle = TAnimation;
            d.ProgramName = QString::number(i % std::max(animations, 1) + 1);
            d.ProgramReversed = i % 2 == 0;
            break;
        case 1:
            d.ProgramStyle = TTime;
            d.ProgramFontSize = mbmid;
            d.ProramShowStyle = i % 17 + 1;
            break;
        case 2:
            d.ProgramStyle = TText1;
            d.ProgramName = QStringLiteral("Text.%1").arg(i);
            d.ProgramContent = texts[i % 4];
            d.ProramShowStyle = i % 4 + 1;
            break;
        case 3:
            d.ProgramStyle = TDate;
            d.ProgramFontSize = i % 2 ? mbbig : mbmid;
            d.ProramShowStyle = i % 2 ? 3 : 1;
            break;
        default:
            d.ProgramStyle = TTem;
            d.ProgramFontSize = mbmid;
            d.ProramShowStyle = (i * 7) % 17 + 1;
            break;
        }
        out.push_back(d);
    }
    return out;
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
        const GifExportJob job = GifExportJob::capture(program(catalogue.count()), settings);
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
