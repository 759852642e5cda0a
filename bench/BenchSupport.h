#pragma once
// What the benches share: the CPU time of the process and of the calling thread, an event
// loop run for a while, a percentile of samples, and main().
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <type_traits>
#include <vector>

// User and system time of the whole process, in seconds.
inline double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline double processCpuMs()
{
    return processCpuSeconds() * 1e3;
}

// CPU time of the calling thread, in microseconds.
inline double threadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Runs the event loop for ms milliseconds of wall time.
inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The sample nearest to the p-th fraction of the sorted samples; 0 without samples.
inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::size_t(p * double(v.size() - 1) + 0.5)];
}

// main() of a bench: the registered benchmarks inside an App (QCoreApplication, or a GUI one,
// which draws offscreen unless QT_QPA_PLATFORM says otherwise). before runs once the App
// exists, after once the benchmarks are done.
template <class App = QCoreApplication>
int runBenchmarks(int argc, char** argv, const std::function<void()>& before = {},
                  const std::function<void()>& after = {})
{
    if constexpr (!std::is_same_v<App, QCoreApplication>) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    App app(argc, argv);
    if (before)
        before();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (after)
        after();
    return 0;
}
