// The transport through the hidapi backend's own code over the hidapi shim: the device's I/O
// thread reads with its 10 ms timeout and writes what is queued to it between two reads.
//  - one acknowledged frame: wall time and the whole process's CPU (both threads and the
//    simulator, which runs on the user-interface thread and answers at once);
//  - the latency the I/O thread adds between WriteData and the last report written (the
//    shim notes when each write returns; the moment of WriteData is spread over the thread's
//    read cycle), right after other traffic and after a quiet spell;
//  - a wait of the full bound for a silent cross: the process's CPU;
//  - idle: the process's CPU with one device open and nothing sent. This measures the read
//    timeout over the shim's condition-variable wait, not a real hidraw node.
#include "BenchSupport.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "hidapi_shim/HidapiShim.h"
#include "link/DeviceLink.h"
#include "link/FrameCodec.h"
#include "link/HidController.h"
#include "link/HidapiBackend.h"
#include "link/SimTransmitter.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <thread>

namespace {

const std::string Serial = "00000-0000";

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The program's stack: the default options (a udev monitor and its safety poll where one
// opens) and one transmitter, open.
struct Rig
{
    SimTransmitter sim;
    std::unique_ptr<HidapiBackend> backend;
    std::unique_ptr<HidController> controller;
    DeviceLink link;
    Rig()
    {
        HidapiShim::attach(&sim);
        sim.setNotifyChanges(false);
        sim.addCross(QByteArray::fromStdString(Serial));
        sim.plug();
        backend = std::make_unique<HidapiBackend>();
        controller = std::make_unique<HidController>(*backend);
        link.setController(controller.get());
        QObject::connect(controller.get(), &HidController::OnArrival, &link,
                         &DeviceLink::HidCtlArrival);
        QObject::connect(controller.get(), &HidController::OnRemoval, &link,
                         &DeviceLink::HidCtlRemoval);
        QObject::connect(controller.get(), &HidController::OnDeviceChange, &link,
                         &DeviceLink::HidCtlDeviceChange);
        controller->start();
        QCoreApplication::processEvents();
    }
    ~Rig()
    {
        controller.reset();
        backend.reset();
        HidapiShim::attach(nullptr);
    }
    bool ready() const
    {
        return link.CurrentHidDevice() && link.CurrentHidDevice()->IsCheckedOut();
    }
};

void BM_AcknowledgedFrameThroughHidapi(benchmark::State& state)
{
    Rig rig;
    if (!rig.ready()) {
        state.SkipWithError("no transmitter open");
        return;
    }
    const ByteArray payload = {0x03};
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        const ByteArray frame = Decode(payload, TProgramSendCmd::TCmd_Nor_Bright,
                                       TProgramSendDirection::TPC2Device, Serial);
        {
            SendSequence sequence(rig.link);
            AckReceived = false;
            if (!rig.link.WriteToLed(frame, std::uint16_t(frame.size()), false))
                state.SkipWithError("not acknowledged");
        }
        rig.sim.frames.clear();
        rig.sim.reports.clear();
    }
    state.counters["process_cpu_us_per_frame"] =
        (processCpuMs() - cpuBefore) * 1e3 / double(state.iterations());
}
BENCHMARK(BM_AcknowledgedFrameThroughHidapi)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From WriteData to the return of the frame's last hid_write; range(0) reports per frame,
// range(1) how long the link was quiet before (the thread reads with its short timeout for
// 100 ms after the last report, with its 10 ms one after that), spread over 10 ms more.
void BM_WriteDataToLastReport(benchmark::State& state)
{
    Rig rig;
    if (!rig.ready()) {
        state.SkipWithError("no transmitter open");
        return;
    }
    const int reportsPerFrame = int(state.range(0));
    const ByteArray frame =
        Decode(ByteArray(std::size_t(reportsPerFrame) * 64 - 40, 0x11),
               TProgramSendCmd::TCmd_Program, TProgramSendDirection::TPC2Device, Serial);
    std::mt19937 random(7);
    const int quietUs = int(state.range(1)) * 1000;
    std::uniform_int_distribution<int> spreadUs(quietUs, quietUs + 10000);
    std::vector<double> latencyUs;
    for (auto _ : state) {
        // A moment anywhere in the thread's read cycle.
        std::this_thread::sleep_for(std::chrono::microseconds(spreadUs(random)));
        const int target = HidapiShim::writesDone() + reportsPerFrame;
        const std::int64_t start = nowNs();
        rig.link.WriteData(frame, std::uint16_t(frame.size()));
        while (HidapiShim::writesDone() < target)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        const double us = double(HidapiShim::lastWriteDoneNs() - start) / 1e3;
        state.SetIterationTime(us / 1e6);
        latencyUs.push_back(us);
        // The simulator takes the reports and answers; the reader hands the answer over.
        QCoreApplication::processEvents();
        rig.sim.frames.clear();
        rig.sim.reports.clear();
    }
    std::sort(latencyUs.begin(), latencyUs.end());
    if (!latencyUs.empty()) {
        state.counters["p50_us"] = latencyUs[latencyUs.size() / 2];
        state.counters["p99_us"] = latencyUs[latencyUs.size() * 99 / 100];
        state.counters["max_us"] = latencyUs.back();
    }
}
BENCHMARK(BM_WriteDataToLastReport)
    ->ArgNames({"reports", "quiet_ms"})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({1, 150})
    ->Args({3, 150})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One frame to a silent cross and the wait of the full 5000 ms bound: the process's CPU,
// the thread's short reads after the write included.
void BM_SilentWaitThroughHidapi(benchmark::State& state)
{
    Rig rig;
    if (!rig.ready()) {
        state.SkipWithError("no transmitter open");
        return;
    }
    rig.sim.cross(QByteArray::fromStdString(Serial))->reply = SimTransmitter::Reply::Silence;
    const ByteArray frame =
        Decode({0x03}, TProgramSendCmd::TCmd_Nor_Bright, TProgramSendDirection::TPC2Device, Serial);
    double cpu = 0;
    int reads = 0;
    for (auto _ : state) {
        AckReceived = false;
        const int readsBefore = HidapiShim::reads();
        const double before = processCpuMs();
        rig.link.WriteData(frame, std::uint16_t(frame.size()));
        if (rig.link.WaitForAck())
            state.SkipWithError("acknowledged");
        cpu = processCpuMs() - before;
        reads = HidapiShim::reads() - readsBefore;
    }
    state.counters["process_cpu_ms"] = cpu;
    state.counters["reads"] = reads;
}
BENCHMARK(BM_SilentWaitThroughHidapi)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0) seconds of an open device and nothing sent.
void BM_IdleOneDeviceOpen(benchmark::State& state)
{
    Rig rig;
    if (!rig.ready()) {
        state.SkipWithError("no transmitter open");
        return;
    }
    const int seconds = int(state.range(0));
    double cpuMs = 0;
    int reads = 0;
    for (auto _ : state) {
        const int readsBefore = HidapiShim::reads();
        const double before = processCpuMs();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        cpuMs = processCpuMs() - before;
        reads = HidapiShim::reads() - readsBefore;
    }
    state.counters["process_cpu_ms"] = cpuMs;
    state.counters["cpu_percent_of_a_core"] = cpuMs / (seconds * 10.0);
    state.counters["reads_per_s"] = double(reads) / seconds;
    state.counters["udev_monitor"] = rig.backend->watchesUdev() ? 1 : 0;
}
BENCHMARK(BM_IdleOneDeviceOpen)
    ->Arg(60)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
