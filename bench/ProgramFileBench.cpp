// Program files of the largest program: 44 entries of 900 characters each. Saving and opening
// our own table (goal: under 50 ms each), and opening a legacy table through the helper in its
// child process (goal: under 300 ms). The medians are what count.
#include "BenchSupport.h"
#include "LegacyTableWriter.h"
#include "core/LegacyTable.h"
#include "core/ProgramFile.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// Each of the 44 text entries holds 900 copies of one letter, cycling a to z by index, so entry 27
// gets 'b' (27 % 26 = 1).
std::vector<TCrossProgramData> largestProgram()
{
    std::vector<TCrossProgramData> entries(44);
    for (int i = 0; i < 44; ++i) {
        TCrossProgramData& e = entries[std::size_t(i)];
        e.ProgramStyle = TText1;
        e.ProgramName = QStringLiteral("Text.%1").arg(i);
        e.ProgramContent = QString(900, QChar(u'a' + i % 26));
        e.ProgramSpeed = 3;
        e.ProgramDelay = 3;
    }
    return entries;
}

// The pointers refer into v, so v must outlive the result; each caller keeps its entries alive for
// the whole benchmark.
std::vector<const TCrossProgramData*> pointers(const std::vector<TCrossProgramData>& v)
{
    std::vector<const TCrossProgramData*> out;
    for (const TCrossProgramData& e : v)
        out.push_back(&e);
    return out;
}

void BM_SaveProgram44(benchmark::State& state)
{
    // The folder and the program file in it are removed when the benchmark returns.
    QTemporaryDir dir;
    const auto entries = largestProgram();
    const QString file = dir.filePath("program.db");
    // Each pass rewrites the same file, and the pointer list is rebuilt inside the timed loop.
    for (auto _ : state)
        if (!ProgramFile::save(file, pointers(entries), {}))
            state.SkipWithError("save failed");
}

void BM_OpenProgram44(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto entries = largestProgram();
    const QString file = dir.filePath("program.db");
    // Saved once, before the loop, so only opening is timed; a failed save shows up below as a
    // count other than 44.
    ProgramFile::save(file, pointers(entries), {});
    for (auto _ : state) {
        const ProgramFile::OpenResult r = ProgramFile::open(file);
        // Any entry count other than 44 counts as a failure, with the open's error message as the
        // reason.
        if (r.contents.entries.size() != 44)
            state.SkipWithError(("open failed: " + r.error.message()).toStdString().c_str());
    }
}

void BM_OpenLegacyProgram44(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto entries = largestProgram();
    const QString file = dir.filePath("LEGACY.DB");
    LegacyTableWriter::writeProgram(file, pointers(entries), {});
    // The value this returns is handed back after the loop, so the helper setting is left as it
    // was found.
    const QString helper = LegacyTable::setHelperProgram(QStringLiteral(ORVANE_LEGACY_HELPER));
    for (auto _ : state) {
        const ProgramFile::OpenResult r = ProgramFile::open(file);
        // The open must also report that it took the legacy path, not just return 44 entries.
        if (r.contents.entries.size() != 44 || !r.legacy)
            state.SkipWithError("legacy open failed");
    }
    LegacyTable::setHelperProgram(helper);
}
} // namespace

// Nine repetitions with aggregates only; the medians are the figures compared with the goals.
BENCHMARK(BM_SaveProgram44)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(BM_OpenProgram44)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly();
// Real time: the helper's work happens in another process.
BENCHMARK(BM_OpenLegacyProgram44)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly();

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
