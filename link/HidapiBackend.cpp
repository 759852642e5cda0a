#include "link/HidapiBackend.h"
#include <QSocketNotifier>
#include <algorithm>
#include <chrono>
#include <hidapi.h>
#include <iterator>
#include <vector>
#ifdef ORVANE_HAVE_LIBUDEV
#include <libudev.h>
#endif

namespace {
constexpr int InputReportSize = 64; // unnumbered: no report id in front

QString wide(const wchar_t* s)
{
    return s ? QString::fromWCharArray(s) : QString();
}
} // namespace

HidapiBackend::HidapiBackend(Options options, QObject* parent)
    : HidBackend(parent), options_(options)
{
    initialised_ = hid_init() == 0;
    if (!initialised_)
        lastError_ = wide(hid_error(nullptr));
    if (options_.useUdev)
        startUdev();
    const int interval = udevMonitor_ ? options_.safetyPollMs : options_.pollIntervalMs;
    if (interval > 0) {
        connect(&poll_, &QTimer::timeout, this, &HidapiBackend::rescan);
        poll_.start(interval);
    }
}

HidapiBackend::~HidapiBackend()
{
    poll_.stop();
    stopUdev();
    while (!open_.empty())
        close(open_.begin()->first);
    if (initialised_)
        hid_exit();
}

QList<HidDeviceInfo> HidapiBackend::enumerate()
{
    QList<HidDeviceInfo> list;
    enumeratedProducts_.clear();
    hid_device_info* all = hid_enumerate(options_.vendorId, options_.productId);
    for (const hid_device_info* d = all; d; d = d->next) {
        HidDeviceInfo info;
        info.path = QByteArray(d->path ? d->path : "");
        info.vendorId = d->vendor_id;
        info.productId = d->product_id;
        info.productString = wide(d->product_string);
        info.outputReportLength = InputReportSize + 1; // hidapi cannot tell; the device's size
        enumeratedProducts_[info.path] = info.productString;
        list << info;
    }
    hid_free_enumeration(all);
    return list;
}

bool HidapiBackend::open(const QByteArray& path)
{
    if (open_.count(path))
        return true;
    hid_device* handle = hid_open_path(path.constData());
    if (!handle) {
        lastError_ = wide(hid_error(nullptr));
        return false;
    }
    // hidraw nodes are reused: make sure the device behind the path is still the one listed.
    // Asked here, before the handle passes to its thread.
    const auto listed = enumeratedProducts_.find(path);
    if (listed != enumeratedProducts_.end()) {
        wchar_t product[128] = {};
        if (hid_get_product_string(handle, product, std::size(product) - 1) == 0 &&
            wide(product) != listed->second) {
            hid_close(handle);
            lastError_ = QStringLiteral("another device is now at this path");
            return false;
        }
    }
    auto dev = std::make_unique<IoDevice>();
    dev->path = path;
    dev->handle = handle;
    IoDevice* raw = dev.get();
    raw->thread = std::thread([this, raw] { ioLoop(raw); });
    open_[path] = std::move(dev);
    lastError_.clear();
    return true;
}

void HidapiBackend::close(const QByteArray& path)
{
    auto it = open_.find(path);
    if (it == open_.end())
        return;
    std::unique_ptr<IoDevice> dev = std::move(it->second);
    open_.erase(it);
    {
        std::lock_guard<std::mutex> lock(dev->m);
        dev->queue.clear();
        dev->stop = true;
    }
    dev->wake.notify_all();
    // At most one read timeout, or the report being written.
    if (dev->thread.joinable())
        dev->thread.join();
}

bool HidapiBackend::write(const QByteArray& path, const QByteArray& report)
{
    return writeFrame(path, {report});
}

bool HidapiBackend::writeFrame(const QByteArray& path, const QList<QByteArray>& reports)
{
    auto it = open_.find(path);
    if (it == open_.end())
        return false;
    IoDevice& dev = *it->second;
    {
        std::lock_guard<std::mutex> lock(dev.m);
        // A new attempt: what the previous one did not get out is stale.
        dev.queue.clear();
        const std::uint64_t frame = ++dev.lastFrame;
        for (const QByteArray& report : reports)
            dev.queue.push_back(Pending{frame, report});
    }
    dev.wake.notify_all();
    return true;
}

void HidapiBackend::discardWrites(const QByteArray& path)
{
    auto it = open_.find(path);
    if (it == open_.end())
        return;
    std::lock_guard<std::mutex> lock(it->second->m);
    it->second->queue.clear();
}

void HidapiBackend::ioLoop(IoDevice* dev)
{
    std::vector<unsigned char> buf(InputReportSize);
    bool lost = false;
    using Clock = std::chrono::steady_clock;
    const auto busyWindow = std::chrono::milliseconds(options_.busyWindowMs);
    Clock::time_point lastTraffic = Clock::now() - busyWindow;
    for (;;) {
        // Everything queued goes out back to back before the next read.
        for (;;) {
            Pending next;
            {
                std::lock_guard<std::mutex> lock(dev->m);
                if (dev->stop || dev->queue.empty())
                    break;
                next = std::move(dev->queue.front());
                dev->queue.pop_front();
            }
            const bool written =
                !lost && hid_write(dev->handle,
                                   reinterpret_cast<const unsigned char*>(next.report.constData()),
                                   std::size_t(next.report.size())) >= 0;
            if (written) {
                lastTraffic = Clock::now();
                continue;
            }
            {
                // The rest of this frame would arrive as garbage; a newer frame stays.
                std::lock_guard<std::mutex> lock(dev->m);
                auto& q = dev->queue;
                q.erase(std::remove_if(q.begin(), q.end(),
                                       [&](const Pending& p) { return p.frame == next.frame; }),
                        q.end());
            }
            emit writeFailed(dev->path);
        }
        if (lost) {
            // Nothing to read any more: wait for the stop, failing what is still queued.
            std::unique_lock<std::mutex> lock(dev->m);
            dev->wake.wait(lock, [dev] { return dev->stop || !dev->queue.empty(); });
            if (dev->stop)
                break;
            continue;
        }
        {
            std::lock_guard<std::mutex> lock(dev->m);
            if (dev->stop)
                break;
        }
        const int timeout = Clock::now() - lastTraffic < busyWindow ? options_.busyReadTimeoutMs
                                                                    : options_.readTimeoutMs;
        const int n = hid_read_timeout(dev->handle, buf.data(), buf.size(), timeout);
        if (n < 0) {
            // On hidraw the device has gone away. The controller turns this into a removal
            // and closes the device, which ends this thread.
            lost = true;
            emit deviceLost(dev->path);
        } else if (n > 0) {
            lastTraffic = Clock::now();
            emit inputReport(dev->path, QByteArray(reinterpret_cast<const char*>(buf.data()), n));
        }
    }
    hid_close(dev->handle);
    dev->handle = nullptr;
}

void HidapiBackend::startUdev()
{
#ifdef ORVANE_HAVE_LIBUDEV
    udev_ = udev_new();
    if (!udev_)
        return;
    udevMonitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (!udevMonitor_ ||
        udev_monitor_filter_add_match_subsystem_devtype(udevMonitor_, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(udevMonitor_) < 0 || udev_monitor_get_fd(udevMonitor_) < 0) {
        stopUdev();
        return;
    }
    udevNotifier_ =
        new QSocketNotifier(udev_monitor_get_fd(udevMonitor_), QSocketNotifier::Read, this);
    connect(udevNotifier_, &QSocketNotifier::activated, this, &HidapiBackend::onUdevActivity);
#endif
}

void HidapiBackend::stopUdev()
{
    delete udevNotifier_;
    udevNotifier_ = nullptr;
#ifdef ORVANE_HAVE_LIBUDEV
    if (udevMonitor_)
        udev_monitor_unref(udevMonitor_);
    if (udev_)
        udev_unref(udev_);
#endif
    udevMonitor_ = nullptr;
    udev_ = nullptr;
}

void HidapiBackend::onUdevActivity()
{
#ifdef ORVANE_HAVE_LIBUDEV
    // Which action it was does not matter: a "change" may mean that access was granted, and
    // after an overrun the events that said more are gone. The scan tells what is there.
    if (udevMonitor_)
        while (udev_device* d = udev_monitor_receive_device(udevMonitor_))
            udev_device_unref(d);
#endif
    rescan();
}
