// A whole program of 44 entries sent to 10 crosses of the simulated transmitter, which answers
// at once: the host's CPU time per frame (payload, frame and stuffing, the write, taking the
// answer, the monitor log, the progress window) against the least bus time of one exchange
// (3 ms), of which the host may take at most 200 us. The simulator runs on the same thread,
// so its own reassembly and answer count too: the figures are an upper bound. The first frame
// of each program, which shows the progress window, is reported on its own.
#include "BenchSupport.h"
#include "core/AnimationTables.h"
#include "core/Prompter.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/CommandSequences.h"
#include "link/DeviceLink.h"
#include "link/HidController.h"
#include "link/SimTransmitter.h"
#include "link/TfrmTipsWnd.h"
#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int Crosses = 10;
constexpr int Entries = 44;

// The program's sender, noting the CPU spent on each frame: from the end of the frame before
// (so the payload built in between counts) to its own acknowledgement.
class TimingSender final : public CommandSender
{
public:
    explicit TimingSender(DeviceLink& link) : inner_(link) {}
    void start() { last_ = threadCpuUs(); }
    bool send(TProgramSendCmd cmd, const ByteArray& payload, const std::string& serial,
              bool showProgress) override
    {
        const bool ok = inner_.send(cmd, payload, serial, showProgress);
        const double now = threadCpuUs();
        perFrameUs.push_back(now - last_);
        last_ = now;
        return ok;
    }
    std::vector<double> perFrameUs;

private:
    LinkSender inner_;
    double last_ = 0;
};

std::vector<TCrossProgramData> program()
{
    std::vector<TCrossProgramData> out;
    const TProgram kinds[] = {TAnimation, TText1, TTime, TDate, TTem};
    for (int i = 0; i < Entries; ++i) {
        TCrossProgramData e;
        e.ProgramStyle = kinds[i % 5];
        e.ProgramName = e.ProgramStyle == TAnimation ? QString::number(1 + i % 8)
                                                     : QStringLiteral("Text.%1").arg(i);
        e.ProgramContent = QStringLiteral("PHARMACY OPEN 8-20 #%1").arg(i);
        e.ProgramSpeed = 3;
        e.ProgramDelay = 3;
        e.ProgramChecked = i % 7 != 0;
        out.push_back(e);
    }
    return out;
}

QByteArray targets()
{
    QByteArray list;
    for (int i = 1; i <= Crosses; ++i)
        list += QStringLiteral("QV014-%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
    return list;
}

void BM_WholeProgramToTenCrosses(benchmark::State& state)
{
    SimTransmitter sim;
    HidController controller(sim);
    DeviceLink link(&controller);
    TfrmTipsWnd tips(&link);
    link.setProgressView(&tips);
    QObject::connect(&controller, &HidController::OnArrival, &link, &DeviceLink::HidCtlArrival);
    QObject::connect(&controller, &HidController::OnDeviceChange, &link,
                     &DeviceLink::HidCtlDeviceChange);
    const QByteArray list = targets();
    for (int i = 0; i < Crosses; ++i)
        sim.addCross(list.mid(i * 10, 10)); // delay 0: answered at once
    sim.plug();
    controller.start();
    QCoreApplication::processEvents();

    AnimationNumbers = {1, 2, 3, 4, 5, 6, 7, 8};
    AnimationParams = {0, 1, 0, 1, 0, 1, 0, 1};
    RandomAnimationIDs = {2, 4, 6};
    RandomAnimationState = 1;
    const std::vector<TCrossProgramData> entries = program();

    std::vector<double> all;
    std::vector<double> first; // each program's first frame shows the progress window
    std::size_t frames = 0;
    bool failed = false;
    for (auto _ : state) {
        TimingSender sender(link);
        {
            SendSequence sequence(link);
            sender.start();
            failed |= !Sequences::SendProgram(sender, list, entries).ok;
        }
        state.PauseTiming();
        frames = sender.perFrameUs.size();
        if (!sender.perFrameUs.empty()) {
            first.push_back(sender.perFrameUs.front());
            all.insert(all.end(), sender.perFrameUs.begin() + 1, sender.perFrameUs.end());
        }
        sim.frames.clear(); // the simulator's record is not the host's cost
        sim.reports.clear();
        tips.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (failed || all.empty()) {
        state.SkipWithError("a frame was not acknowledged");
        return;
    }
    std::sort(all.begin(), all.end());
    state.counters["frames_per_program"] = double(frames);
    state.counters["cpu_us_per_frame_median"] = all[all.size() / 2];
    state.counters["cpu_us_per_frame_p99"] = all[all.size() * 99 / 100];
    state.counters["cpu_us_per_frame_worst"] = all.back();
    state.counters["first_frame_us_worst"] = *std::max_element(first.begin(), first.end());
    state.counters["first_frame_us_best"] = *std::min_element(first.begin(), first.end());
}
BENCHMARK(BM_WholeProgramToTenCrosses)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // A prompter that records, never blocks.
    return runBenchmarks<QApplication>(argc, argv, [] { setPrompter(nullptr); });
}
