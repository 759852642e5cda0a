#pragma once
// The transmitter through hidapi (hidraw on Linux): enumeration of its vendor and product ids,
// a reader thread per open device handing each input report to the user-interface thread,
// serialised writes, and hot-plug notices from a udev monitor on Linux or from polling.
#include "link/HidBackend.h"
#include <QTimer>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class QSocketNotifier;
struct hid_device_;
struct udev;
struct udev_monitor;

class HidapiBackend : public HidBackend
{
    Q_OBJECT
public:
    struct Options
    {
        std::uint16_t vendorId = 0x0483;
        std::uint16_t productId = 0x5750;
        bool useUdev = true;      // Linux: a hidraw monitor; otherwise (or if it fails) polling
        int pollIntervalMs = 500; // 0: no polling at all (tests call rescan())
        int readTimeoutMs = 100;  // how soon a reader notices it is asked to stop
    };

    // Call on the main thread, once per process.
    explicit HidapiBackend(Options options, QObject* parent = nullptr);
    HidapiBackend() : HidapiBackend(Options{}) {}
    ~HidapiBackend() override;

    QList<HidDeviceInfo> enumerate() override;
    bool open(const QByteArray& path) override;
    void close(const QByteArray& path) override;
    bool write(const QByteArray& path, const QByteArray& report) override;
    QString lastError() const override { return lastError_; }

    // Tells the controller to look again (what the udev monitor and the poll timer do).
    void rescan() { emit devicesChanged(); }

    bool watchesUdev() const { return udevMonitor_ != nullptr; }
    bool polls() const { return poll_.isActive(); }
    int openDevices() const { return int(open_.size()); }

private:
    struct OpenDevice
    {
        hid_device_* handle = nullptr;
        std::thread reader;
        std::atomic<bool> stop{false};
        std::mutex writeMutex;
    };

    void startUdev();
    void stopUdev();
    void onUdevReadable();
    void readLoop(QByteArray path, OpenDevice* dev);

    Options options_;
    bool initialised_ = false;
    std::map<QByteArray, std::unique_ptr<OpenDevice>> open_;
    std::map<QByteArray, QString> enumeratedProducts_;
    QString lastError_;
    QTimer poll_;
    udev* udev_ = nullptr;
    udev_monitor* udevMonitor_ = nullptr;
    QSocketNotifier* udevNotifier_ = nullptr;
};
