#pragma once
// The transmitter through hidapi (hidraw on Linux): enumeration of its vendor and product ids,
// an I/O thread per open device, and hot-plug notices from a udev monitor on Linux or from
// polling.
//
// hidapi 0.13 keeps each device's last-error text without a lock and replaces it in every read
// and write, so one thread per device makes every call on its handle: it reads with a short
// timeout, writes the reports queued to it between two reads, and closes the handle at the
// end. The process-wide calls (init, enumerate, open, exit, the global error) stay on the
// user-interface thread. A blocking write therefore never holds up the windows.
#include "link/HidBackend.h"
#include <QTimer>
#include <condition_variable>
#include <cstdint>
#include <deque>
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
        int pollIntervalMs = 500; // without a monitor; 0: no polling (tests call rescan())
        // Beside the monitor, which can lose events (a netlink overrun) or never deliver any
        // (some sandboxes). 0: none.
        int safetyPollMs = 3000;
        // How long a read waits: the longest a queued frame waits for its thread, and how
        // soon the thread notices it is asked to stop.
        int readTimeoutMs = 10;
        // Shorter while reports go to and fro (for busyWindowMs after the last one written or
        // read): the next frame usually follows an answer at once.
        int busyReadTimeoutMs = 1;
        int busyWindowMs = 100;
    };

    // Call on the main thread, once per process.
    explicit HidapiBackend(Options options, QObject* parent = nullptr);
    HidapiBackend() : HidapiBackend(Options{}) {}
    ~HidapiBackend() override;

    QList<HidDeviceInfo> enumerate() override;
    bool open(const QByteArray& path) override;
    // Drops what is queued, stops and joins the device's thread, which closes the handle.
    void close(const QByteArray& path) override;
    bool write(const QByteArray& path, const QByteArray& report) override;
    // Queues the frame and returns at once.
    bool writeFrame(const QByteArray& path, const QList<QByteArray>& reports) override;
    void discardWrites(const QByteArray& path) override;
    QString lastError() const override { return lastError_; }

    // Tells the controller to look again (what the udev monitor and the poll timer do).
    void rescan() { emit devicesChanged(); }
    // What an activation of the monitor's notifier does: takes every event waiting, whatever
    // it says, and rescans.
    void onUdevActivity();

    bool watchesUdev() const { return udevMonitor_ != nullptr; }
    bool polls() const { return poll_.isActive(); }
    int pollInterval() const { return poll_.isActive() ? poll_.interval() : 0; }
    int openDevices() const { return int(open_.size()); }

private:
    struct Pending
    {
        std::uint64_t frame = 0;
        QByteArray report;
    };
    // Shared between the user-interface thread and the device's thread; the handle belongs
    // to the device's thread from its start.
    struct IoDevice
    {
        QByteArray path;
        hid_device_* handle = nullptr;
        std::thread thread;
        std::mutex m;
        std::condition_variable wake; // only waited on once the device is gone
        std::deque<Pending> queue;
        std::uint64_t lastFrame = 0;
        bool stop = false;
    };

    void ioLoop(IoDevice* dev);
    void startUdev();
    void stopUdev();

    Options options_;
    bool initialised_ = false;
    std::map<QByteArray, std::unique_ptr<IoDevice>> open_;
    std::map<QByteArray, QString> enumeratedProducts_;
    QString lastError_;
    QTimer poll_;
    udev* udev_ = nullptr;
    udev_monitor* udevMonitor_ = nullptr;
    QSocketNotifier* udevNotifier_ = nullptr;
};
