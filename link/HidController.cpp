#include "link/HidController.h"
#include <algorithm>

HidDevice::HidDevice(HidController* controller, HidDeviceInfo info)
    : controller_(controller), info_(std::move(info))
{
}

bool HidDevice::WriteReport(const QByteArray& report)
{
    if (!pluggedIn_ || !checkedOut_)
        return false;
    return controller_->backend_.write(info_.path, report);
}

bool HidDevice::WriteReports(const QList<QByteArray>& reports)
{
    if (!pluggedIn_ || !checkedOut_)
        return false;
    return controller_->backend_.writeFrame(info_.path, reports);
}

void HidDevice::DiscardWrites()
{
    if (checkedOut_)
        controller_->backend_.discardWrites(info_.path);
}

HidController::HidController(HidBackend& backend, QObject* parent)
    : QObject(parent), backend_(backend)
{
    // Queued, always: a backend may signal from its reader thread, or from inside a write,
    // and no device may vanish under a caller that is still using it.
    connect(&backend_, &HidBackend::inputReport, this, &HidController::onInputReport,
            Qt::QueuedConnection);
    connect(&backend_, &HidBackend::devicesChanged, this, &HidController::rescan,
            Qt::QueuedConnection);
    connect(&backend_, &HidBackend::deviceLost, this, &HidController::onDeviceLost,
            Qt::QueuedConnection);
    connect(&backend_, &HidBackend::writeFailed, this, &HidController::onWriteFailed,
            Qt::QueuedConnection);
}

HidController::~HidController()
{
    for (HidDevice* dev : devices_) {
        if (dev->checkedOut_)
            backend_.close(dev->info_.path);
        delete dev;
    }
}

void HidController::start()
{
    if (started_)
        return;
    started_ = true;
    scanning_ = true;
    for (const HidDeviceInfo& info : backend_.enumerate()) {
        if (find(info.path))
            continue;
        auto* dev = new HidDevice(this, info);
        devices_.push_back(dev);
        emit OnArrival(dev);
    }
    scanning_ = false;
    emit OnDeviceChange();
    emit scanned();
}

void HidController::rescan()
{
    if (!started_)
        return;
    if (scanning_) { // asked again from a handler: run once more when this pass ends
        rescanAgain_ = true;
        return;
    }
    scanning_ = true;
    bool changed = false;
    do {
        rescanAgain_ = false;
        const QList<HidDeviceInfo> present = backend_.enumerate();
        // Removals first: a device replugged at the same path with other attributes is a new
        // device.
        const std::vector<HidDevice*> known = devices_;
        for (HidDevice* dev : known) {
            const bool stillThere =
                std::any_of(present.begin(), present.end(),
                            [&](const HidDeviceInfo& i) { return i == dev->info_; });
            if (!stillThere) {
                remove(dev);
                changed = true;
            }
        }
        for (const HidDeviceInfo& info : present) {
            if (find(info.path))
                continue;
            auto* dev = new HidDevice(this, info);
            devices_.push_back(dev);
            emit OnArrival(dev);
            changed = true;
        }
    } while (rescanAgain_);
    scanning_ = false;
    if (changed)
        emit OnDeviceChange();
    emit scanned();
}

bool HidController::CheckOut(HidDevice* dev)
{
    if (!dev || !dev->pluggedIn_ ||
        std::find(devices_.begin(), devices_.end(), dev) == devices_.end())
        return false;
    if (dev->checkedOut_)
        return true;
    dev->checkedOut_ = backend_.open(dev->info_.path);
    return dev->checkedOut_;
}

void HidController::CheckIn(HidDevice* dev)
{
    if (!dev || !dev->checkedOut_)
        return;
    dev->checkedOut_ = false;
    backend_.close(dev->info_.path);
}

void HidController::onInputReport(const QByteArray& path, const QByteArray& data)
{
    HidDevice* dev = find(path);
    if (dev && dev->checkedOut_)
        emit dev->OnData(dev, 0, data);
}

void HidController::onWriteFailed(const QByteArray& path)
{
    HidDevice* dev = find(path);
    if (dev && dev->checkedOut_)
        emit dev->OnWriteError(dev);
}

void HidController::onDeviceLost(const QByteArray& path)
{
    HidDevice* dev = find(path);
    if (!dev)
        return;
    // The node may still be listed for a moment; a later scan that still sees it reports it
    // as a new arrival, and opening it again will tell.
    scanning_ = true;
    remove(dev);
    scanning_ = false;
    emit OnDeviceChange();
    if (rescanAgain_) {
        rescanAgain_ = false;
        rescan();
    }
}

HidDevice* HidController::find(const QByteArray& path) const
{
    for (HidDevice* dev : devices_)
        if (dev->info_.path == path)
            return dev;
    return nullptr;
}

void HidController::remove(HidDevice* dev)
{
    devices_.erase(std::remove(devices_.begin(), devices_.end(), dev), devices_.end());
    dev->pluggedIn_ = false;
    emit OnRemoval(dev);
    // Whatever the handlers did, an unplugged device holds no handle.
    CheckIn(dev);
    dev->deleteLater();
}
