// Framing cost of the largest payload the program sends (a 256-byte upload chunk).
#include "link/FrameCodec.h"
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Seeded with a fixed 7, so every run frames the same bytes; each byte keeps the low 8 bits of one
// generator draw.
ByteArray randomPayload(std::size_t n)
{
    std::mt19937 rng(7);
    ByteArray p(n);
    for (auto& b : p)
        b = std::uint8_t(rng());
    return p;
}

void BM_Decode256(benchmark::State& state)
{
    // Built once, outside the loop, so only the framing is timed.
    const ByteArray payload = randomPayload(256);
    for (auto _ : state) {
        ByteArray frame = Decode(payload, TProgramSendCmd::TCmd_TransportFirmware,
                                 TProgramSendDirection::TPC2Device, "QV014-0001");
        // Keeps the compiler from dropping the frame as unused.
        benchmark::DoNotOptimize(frame.data());
    }
}
// 15 repetitions, with only their aggregates (mean, median, deviation) reported.
BENCHMARK(BM_Decode256)->Repetitions(15)->ReportAggregatesOnly(true);

// Worst case: every payload byte needs stuffing.
void BM_Decode256AllStuffed(benchmark::State& state)
{
    const ByteArray payload(256, 0x7E);
    for (auto _ : state) {
        ByteArray frame = Decode(payload, TProgramSendCmd::TCmd_TransportFirmware,
                                 TProgramSendDirection::TPC2Device, "QV014-0001");
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_Decode256AllStuffed)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_EscapeAnti256(benchmark::State& state)
{
    // The frame is built once: only the reverse step is timed below.
    const ByteArray frame = Decode(randomPayload(256), TProgramSendCmd::TCmd_TransportFirmware,
                                   TProgramSendDirection::TPC2Device, "QV014-0001");
    // Escape_Anti takes a std::string, so the bytes are copied into one here rather than inside
    // the timed loop.
    const std::string received(frame.begin(), frame.end());
    for (auto _ : state) {
        ByteArray plain = Escape_Anti(received);
        benchmark::DoNotOptimize(plain.data());
    }
}
BENCHMARK(BM_EscapeAnti256)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
