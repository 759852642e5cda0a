// The host's own cost of one acknowledged frame against a transmitter that answers at once,
// and the CPU the process spends while a wait runs into its bound with no answer.
#include "BenchSupport.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/DeviceLink.h"
#include "link/FrameCodec.h"
#include "link/HidController.h"
#include "link/SimTransmitter.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

const std::string Serial = "00000-0000";

struct Rig
{
    SimTransmitter sim;
    HidController controller{sim};
    DeviceLink link{&controller};
    Rig()
    {
        QObject::connect(&controller, &HidController::OnArrival, &link, &DeviceLink::HidCtlArrival);
        QObject::connect(&controller, &HidController::OnRemoval, &link, &DeviceLink::HidCtlRemoval);
        QObject::connect(&controller, &HidController::OnDeviceChange, &link,
                         &DeviceLink::HidCtlDeviceChange);
        sim.addCross(QByteArray::fromStdString(Serial));
        sim.plug();
        controller.start();
        QCoreApplication::processEvents();
    }
};

// Build and stuff a brightness frame, write it, take the answer, log both lines.
void BM_AcknowledgedFrame(benchmark::State& state)
{
    Rig rig;
    const ByteArray payload = {0x03};
    for (auto _ : state) {
        const ByteArray frame = Decode(payload, TProgramSendCmd::TCmd_Nor_Bright,
                                       TProgramSendDirection::TPC2Device, Serial);
        {
            SendSequence sequence(rig.link);
            AckReceived = false;
            if (!rig.link.WriteToLed(frame, std::uint16_t(frame.size()), false))
                state.SkipWithError("not acknowledged");
        }
        rig.sim.frames.clear(); // the simulator's own record is not the host's cost
        rig.sim.reports.clear();
    }
}
BENCHMARK(BM_AcknowledgedFrame)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// One wait of the full 5000 ms bound with a silent cross: the CPU the whole process uses.
void BM_SilentWait(benchmark::State& state)
{
    Rig rig;
    rig.sim.cross(QByteArray::fromStdString(Serial))->reply = SimTransmitter::Reply::Silence;
    double cpu = 0;
    for (auto _ : state) {
        AckReceived = false;
        const double before = processCpuMs();
        const bool ok = rig.link.WaitForAck();
        cpu = processCpuMs() - before;
        if (ok)
            state.SkipWithError("acknowledged");
    }
    state.counters["process_cpu_ms"] = cpu;
}
BENCHMARK(BM_SilentWait)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv);
}
