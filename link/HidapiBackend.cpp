#include "link/HidapiBackend.h"
#include <QSocketNotifier>
#include <cstring>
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
    if (!udevMonitor_ && options_.pollIntervalMs > 0) {
        connect(&poll_, &QTimer::timeout, this, &HidapiBackend::rescan);
        poll_.start(options_.pollIntervalMs);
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
    auto dev = std::make_unique<OpenDevice>();
    dev->handle = handle;
    OpenDevice* raw = dev.get();
    raw->reader = std::thread([this, path, raw] { readLoop(path, raw); });
    open_[path] = std::move(dev);
    lastError_.clear();
    return true;
}

void HidapiBackend::close(const QByteArray& path)
{
    auto it = open_.find(path);
    if (it == open_.end())
        return;
    std::unique_ptr<OpenDevice> dev = std::move(it->second);
    open_.erase(it);
    // The reader uses the handle: stop it before the handle goes.
    dev->stop = true;
    if (dev->reader.joinable())
        dev->reader.join();
    hid_close(dev->handle);
}

bool HidapiBackend::write(const QByteArray& path, const QByteArray& report)
{
    auto it = open_.find(path);
    if (it == open_.end())
        return false;
    OpenDevice& dev = *it->second;
    std::lock_guard<std::mutex> lock(dev.writeMutex);
    return hid_write(dev.handle, reinterpret_cast<const unsigned char*>(report.constData()),
                     std::size_t(report.size())) == report.size();
}

void HidapiBackend::readLoop(QByteArray path, OpenDevice* dev)
{
    std::vector<unsigned char> buf(InputReportSize);
    while (!dev->stop) {
        const int n = hid_read_timeout(dev->handle, buf.data(), buf.size(), options_.readTimeoutMs);
        if (n < 0) {
            // On hidraw the device has gone away. The controller turns this into a removal
            // and closes the device, which joins this thread.
            emit deviceLost(path);
            return;
        }
        if (n > 0)
            emit inputReport(path, QByteArray(reinterpret_cast<const char*>(buf.data()), n));
    }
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
    connect(udevNotifier_, &QSocketNotifier::activated, this, &HidapiBackend::onUdevReadable);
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

void HidapiBackend::onUdevReadable()
{
#ifdef ORVANE_HAVE_LIBUDEV
    bool changed = false;
    while (udev_device* d = udev_monitor_receive_device(udevMonitor_)) {
        const char* action = udev_device_get_action(d);
        if (action && (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0))
            changed = true;
        udev_device_unref(d);
    }
    if (changed)
        rescan();
#endif
}
