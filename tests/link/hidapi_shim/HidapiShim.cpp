/*
 * Provides hidapi's C entry points over a SimTransmitter so that a hidapi backend can run against
 * the simulator. hid_open_path registers a hid_device_ in g_open. The simulator's onInputReport
 * callback, installed by attach, queues each report on every open handle for its path, and
 * hid_read_timeout pops them. hid_write copies the report and posts it to the simulator's thread.
 * onUnplug marks the path's handles gone, which wakes blocked reads and stalled writes. Every
 * entry point holds an Inside guard for its whole body, so overlapping callers are counted, and
 * attach must come before any simulator is used.
 */
#include "HidapiShim.h"
#include "link/SimTransmitter.h"
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <hidapi.h>
#include <mutex>
#include <set>
#include <vector>

struct hid_device_
{
    // Matched against the simulator's paths by onInputReport, onUnplug, hid_get_product_string and
    // isOpenInShim.
    QByteArray path;
    // Guards reports and the setting of gone, so a reader between its predicate check and its wait
    // cannot miss a wake-up.
    std::mutex m;
    // Woken by each queued report and by unplug; hid_read_timeout waits on it.
    std::condition_variable cv;
    // Whole reports, oldest first; each hid_read_timeout takes at most one.
    std::deque<QByteArray> reports;
    // Set once on unplug and never cleared, so every later read and write on this handle fails.
    std::atomic<bool> gone{false};
    // Threads currently inside hid_* calls on this handle; read and changed only by Inside.
    std::atomic<int> inside{0};
    // Freed and replaced without a lock, as the library does: two threads in one handle's
    // calls can free it twice.
    wchar_t* lastError = nullptr;
};

namespace {
// Atomic because hid_write and hid_close read it from the caller's threads while attach may change
// it.
std::atomic<SimTransmitter*> g_sim{nullptr};
std::mutex g_lock; // guards g_open (the simulator calls back on its own thread)
std::vector<hid_device_*> g_open;
std::set<QByteArray> g_refused; // the simulator's thread only
// Replaced by replace in init, exit, enumerate and open; read by hid_error(nullptr).
wchar_t* g_globalError = nullptr;
std::atomic<int> g_init{0};
std::atomic<int> g_exit{0};

std::atomic<int> g_processInside{0};
std::atomic<int> g_handleOverlaps{0};
std::atomic<int> g_processOverlaps{0};
std::atomic<int> g_offThread{0};
std::atomic<int> g_writes{0};
std::atomic<int> g_writesOnSimThread{0};
std::atomic<int> g_stalledNow{0};
std::atomic<int> g_failedWrites{0};
std::atomic<int> g_reads{0};
std::atomic<std::int64_t> g_lastWriteDone{0};
std::atomic<int> g_writesDone{0};

// Stall state below is read and written only under this lock.
std::mutex g_stallLock;
std::condition_variable g_stallCv;
int g_stallMs = 0;
// Bumped by every stallWrites, so a write already waiting sees a change and stops waiting whatever
// the new duration is.
unsigned g_stallGeneration = 0;

// Inside one hid_* call; counts the moments another thread is inside too.
class Inside
{
public:
    // fetch_add returns the earlier count. A first thread sees 0 and counts nothing. A second,
    // arriving while the first is inside, sees 1 and adds one overlap.
    Inside(std::atomic<int>& count, std::atomic<int>& overlaps) : count_(count)
    {
        if (count_.fetch_add(1) > 0)
            ++overlaps;
    }
    ~Inside() { count_.fetch_sub(1); }
    // Copying is forbidden: processCall and handleCall return a prvalue, so under C++17 the guard
    // is built once in the caller and decrements once.
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

private:
    std::atomic<int>& count_;
};

Inside processCall()
{
    return Inside(g_processInside, g_processOverlaps);
}
Inside handleCall(hid_device_* d)
{
    return Inside(d->inside, g_handleOverlaps);
}

// Frees the old text before duplicating the new one; a nullptr argument just clears it.
void replace(wchar_t*& text, const wchar_t* with)
{
    std::free(text);
    text = with ? wcsdup(with) : nullptr;
}

// The simulator, used synchronously: only from its own thread.
SimTransmitter* simHere()
{
    // A call from another thread is only counted; the simulator is still returned and used.
    SimTransmitter* sim = g_sim.load();
    if (sim && QThread::currentThread() != sim->thread())
        ++g_offThread;
    return sim;
}

bool isOpenInShim(const QByteArray& path)
{
    std::lock_guard<std::mutex> lock(g_lock);
    return std::any_of(g_open.begin(), g_open.end(),
                       [&](const hid_device_* d) { return d->path == path; });
}

// calloc zero-fills one wchar_t more than the string's length, which supplies the terminator that
// toWCharArray does not write. For example, "Pad" becomes 4 wchar_t, the last one 0.
wchar_t* wideCopy(const QString& s)
{
    auto* out = static_cast<wchar_t*>(std::calloc(std::size_t(s.size()) + 1, sizeof(wchar_t)));
    s.toWCharArray(out);
    return out;
}

// f runs with g_lock held, so hid_close cannot remove or delete a handle meanwhile; callers that
// then take d->m lock g_lock before d->m.
template <typename F> void forEachHandle(const QByteArray& path, F f)
{
    std::lock_guard<std::mutex> lock(g_lock);
    for (hid_device_* d : g_open)
        if (d->path == path)
            f(d);
}

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

namespace HidapiShim {
// Init and exit counts, the number of writes stalled now and the last write time are not reset
// here.
void attach(SimTransmitter* sim)
{
    g_sim = sim;
    g_refused.clear();
    // Bumping the generation wakes every write blocked in a stall, and each of them fails.
    stallWrites(0);
    for (std::atomic<int>* c : {&g_handleOverlaps, &g_processOverlaps, &g_offThread, &g_writes,
                                &g_writesOnSimThread, &g_failedWrites, &g_reads, &g_writesDone})
        *c = 0;
    if (!sim)
        return;
    // Each open handle on the path gets its own copy, so two handles on one path both read the
    // report.
    sim->onInputReport = [](const QByteArray& path, const QByteArray& report) {
        forEachHandle(path, [&](hid_device_* d) {
            std::lock_guard<std::mutex> l(d->m);
            d->reports.push_back(report);
            d->cv.notify_all();
        });
    };
    sim->onUnplug = [](const QByteArray& path) {
        forEachHandle(path, [](hid_device_* d) {
            {
                std::lock_guard<std::mutex> l(d->m);
                d->gone = true;
            }
            d->cv.notify_all();
        });
        // Stalled writes include dev->gone in their wait predicate, so waking them ends the stall
        // for the unplugged handles.
        std::lock_guard<std::mutex> l(g_stallLock);
        g_stallCv.notify_all(); // its stalled writes fail now
    };
}
int openHandles()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return int(g_open.size());
}
int initCalls()
{
    return g_init;
}
int exitCalls()
{
    return g_exit;
}
int handleOverlaps()
{
    return g_handleOverlaps;
}
int processOverlaps()
{
    return g_processOverlaps;
}
int simCallsOffItsThread()
{
    return g_offThread;
}
int writes()
{
    return g_writes;
}
int writesOnSimThread()
{
    return g_writesOnSimThread;
}
int stalledNow()
{
    return g_stalledNow;
}
int failedWrites()
{
    return g_failedWrites;
}
int reads()
{
    return g_reads;
}
int writesDone()
{
    return g_writesDone;
}
std::int64_t lastWriteDoneNs()
{
    return g_lastWriteDone;
}
// For example, with a 500 ms stall active, stallWrites(200) makes the writes waiting now fail at
// once, and later writes wait up to 200 ms.
void stallWrites(int ms)
{
    std::lock_guard<std::mutex> l(g_stallLock);
    g_stallMs = ms;
    ++g_stallGeneration;
    g_stallCv.notify_all();
}
// g_refused has no lock; hid_open_path reads it on the caller's thread.
void refuseOpen(const QByteArray& path, bool refuse)
{
    if (refuse)
        g_refused.insert(path);
    else
        g_refused.erase(path);
}
} // namespace HidapiShim

extern "C" {

int hid_init(void)
{
    Inside in = processCall();
    replace(g_globalError, nullptr);
    ++g_init;
    return 0;
}

int hid_exit(void)
{
    Inside in = processCall();
    replace(g_globalError, nullptr);
    ++g_exit;
    return 0;
}

// A vendor or product id of 0 matches any device: vendor 0 with product 5 lists every device whose
// product is 5. The tail pointer keeps the simulator's order. No match, or no simulator, returns
// nullptr with the error cleared.
struct hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    Inside in = processCall();
    replace(g_globalError, nullptr);
    SimTransmitter* sim = simHere();
    if (!sim)
        return nullptr;
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    for (const HidDeviceInfo& i : sim->enumerate()) {
        if ((vendor_id && i.vendorId != vendor_id) || (product_id && i.productId != product_id))
            continue;
        auto* d = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        d->path = strdup(i.path.constData());
        d->vendor_id = i.vendorId;
        d->product_id = i.productId;
        d->product_string = wideCopy(i.productString);
        d->bus_type = HID_API_BUS_USB;
        *tail = d;
        tail = &d->next;
    }
    return head;
}

// path came from strdup and product_string from calloc, so both are released with free.
void hid_free_enumeration(struct hid_device_info* devs)
{
    Inside in = processCall();
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

hid_device* hid_open_path(const char* path)
{
    Inside in = processCall();
    SimTransmitter* sim = simHere();
    const QByteArray p(path);
    // Checked before the simulator, so a refused path fails with the permission text even when no
    // simulator is attached, and sim->open is never reached.
    if (g_refused.count(p)) {
        replace(g_globalError, L"Failed to open a device with path: Permission denied");
        return nullptr;
    }
    if (!sim || !sim->open(p)) {
        replace(g_globalError, L"Failed to open a device with path: No such file or directory");
        return nullptr;
    }
    replace(g_globalError, nullptr);
    auto* d = new hid_device_;
    d->path = p;
    std::lock_guard<std::mutex> lock(g_lock);
    g_open.push_back(d);
    return d;
}

// Counted before any check, so failed writes appear in writes() as well as in failedWrites().
int hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    Inside in = handleCall(dev);
    ++g_writes;
    SimTransmitter* sim = g_sim.load();
    if (sim && QThread::currentThread() == sim->thread())
        ++g_writesOnSimThread;
    replace(dev->lastError, nullptr);
    const auto fail = [dev](const wchar_t* why) {
        replace(dev->lastError, why);
        ++g_failedWrites;
        return -1;
    };
    if (dev->gone || !sim)
        return fail(L"No such device");
    {
        std::unique_lock<std::mutex> l(g_stallLock);
        // A stalled write always fails, whether the wait timed out, a new stallWrites arrived or
        // the device was unplugged.
        if (g_stallMs > 0) {
            ++g_stalledNow;
            const unsigned generation = g_stallGeneration;
            g_stallCv.wait_for(l, std::chrono::milliseconds(g_stallMs),
                               [&] { return g_stallGeneration != generation || dev->gone; });
            --g_stalledNow;
            l.unlock();
            return fail(L"Connection timed out");
        }
    }
    // The simulator is a user-interface object: the report goes to its thread.
    const QByteArray report(reinterpret_cast<const char*>(data), int(length));
    const QByteArray path = dev->path;
    // Queued: sim->write runs later on the simulator's thread, and this returns the full length
    // without waiting for it.
    QMetaObject::invokeMethod(
        sim, [sim, path, report] { sim->write(path, report); }, Qt::QueuedConnection);
    g_lastWriteDone = nowNs();
    ++g_writesDone;
    return int(length);
}

// A negative timeout waits until a report arrives or the device goes; 0 checks once and returns.
int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    Inside in = handleCall(dev);
    ++g_reads;
    replace(dev->lastError, nullptr);
    std::unique_lock<std::mutex> l(dev->m);
    auto ready = [dev] { return !dev->reports.empty() || dev->gone; };
    if (milliseconds < 0)
        dev->cv.wait(l, ready);
    else
        dev->cv.wait_for(l, std::chrono::milliseconds(milliseconds), ready);
    // Queued reports are checked before gone, so reports that arrived before an unplug are still
    // delivered one per call before -1 is returned.
    if (!dev->reports.empty()) {
        const QByteArray r = dev->reports.front();
        dev->reports.pop_front();
        // A longer report is cut to the buffer: 64 bytes read into a 32-byte buffer returns 32 and
        // drops the rest.
        const std::size_t n = std::min(length, std::size_t(r.size()));
        std::memcpy(data, r.constData(), n);
        return int(n);
    }
    if (dev->gone) {
        replace(dev->lastError, L"hid_read_timeout: unexpected poll error (device disconnected)");
        return -1;
    }
    // Timed out with nothing queued and the device still present.
    return 0;
}

// Failure returns -1 without setting the handle's error text. The copy keeps maxlen - 1 characters
// plus a terminator: maxlen 4 turns "Radio" into "Rad".
int hid_get_product_string(hid_device* dev, wchar_t* string, size_t maxlen)
{
    Inside in = handleCall(dev);
    SimTransmitter* sim = simHere();
    if (!sim || maxlen == 0)
        return -1;
    for (const HidDeviceInfo& i : sim->enumerate())
        if (i.path == dev->path) {
            const std::wstring w = i.productString.toStdWString();
            std::wcsncpy(string, w.c_str(), maxlen - 1);
            string[maxlen - 1] = L'\0';
            return 0;
        }
    return -1;
}

void hid_close(hid_device* dev)
{
    if (!dev)
        return;
    {
        // Scoped so the guard's count on dev->inside drops before dev is deleted below.
        Inside in = handleCall(dev);
        std::lock_guard<std::mutex> lock(g_lock);
        g_open.erase(std::remove(g_open.begin(), g_open.end(), dev), g_open.end());
    }
    // On the simulator's thread, and only if the path was not opened again meanwhile.
    if (SimTransmitter* sim = g_sim.load()) {
        const QByteArray path = dev->path;
        QMetaObject::invokeMethod(
            sim,
            [sim, path] {
                // Checked when the closure runs on the simulator's thread, so a path reopened in
                // between stays open in the simulator.
                if (!isOpenInShim(path))
                    sim->close(path);
            },
            Qt::QueuedConnection);
    }
    std::free(dev->lastError);
    delete dev;
}

const wchar_t* hid_error(hid_device* dev)
{
    // A null handle reports the process-wide text under the process-wide guard; no text reads as
    // "Success".
    if (!dev) {
        Inside in = processCall();
        return g_globalError ? g_globalError : L"Success";
    }
    Inside in = handleCall(dev);
    return dev->lastError ? dev->lastError : L"Success";
}

} // extern "C"
