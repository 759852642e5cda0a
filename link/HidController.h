#pragma once
// The HID device controller: keeps the set of devices a backend sees, reports arrivals and
// removals and then one change notification, opens devices for use and delivers their input
// reports on the user-interface thread.
#include "link/HidBackend.h"
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

class HidController;

class HidDevice : public QObject
{
    Q_OBJECT
public:
    const HidDeviceInfo& info() const { return info_; }
    std::uint16_t VendorID() const { return info_.vendorId; }
    std::uint16_t ProductID() const { return info_.productId; }
    const QString& ProductName() const { return info_.productString; }
    const QByteArray& path() const { return info_.path; }
    int outputReportLength() const { return info_.outputReportLength; }

    bool IsPluggedIn() const { return pluggedIn_; }
    bool IsCheckedOut() const { return checkedOut_; }

    // One output report, report id first. False when the device is not open or the write
    // failed.
    bool WriteReport(const QByteArray& report);
    // The reports of one frame, back to back. True when the backend took them: a backend with
    // a thread of its own writes them later and reports a failure by OnWriteError.
    bool WriteReports(const QList<QByteArray>& reports);
    // Drops what was taken and is not written yet.
    void DiscardWrites();

signals:
    // One input report. The report id of this device is always 0 and not part of Data.
    void OnData(HidDevice* HidDev, std::uint8_t ReportID, const QByteArray& Data);
    // A report could not be written; the rest of its frame was dropped.
    void OnWriteError(HidDevice* HidDev);

private:
    friend class HidController;
    HidDevice(HidController* controller, HidDeviceInfo info);

    HidController* controller_;
    HidDeviceInfo info_;
    bool pluggedIn_ = true;
    bool checkedOut_ = false;
};

class HidController : public QObject
{
    Q_OBJECT
public:
    explicit HidController(HidBackend& backend, QObject* parent = nullptr);
    ~HidController() override;

    // Reports the devices present as arrivals followed by one change notification. Later
    // changes come from the backend (or rescan()) on their own.
    void start();
    // Enumerates again; reports every removal and arrival, then the change, when the set of
    // devices differs from the one known.
    void rescan();

    // Opens the device for this program's use. True when it is open (or already was).
    bool CheckOut(HidDevice* dev);
    // Closes it; the object stays valid until it is removed.
    void CheckIn(HidDevice* dev);

    const std::vector<HidDevice*>& devices() const { return devices_; }
    HidBackend& backend() { return backend_; }

signals:
    void OnArrival(HidDevice* HidDev);
    void OnRemoval(HidDevice* HidDev);
    void OnDeviceChange();
    // After every enumeration, whether the set changed or not (then after OnDeviceChange):
    // a device that could not be opened may open now.
    void scanned();

private:
    friend class HidDevice;
    void onInputReport(const QByteArray& path, const QByteArray& data);
    void onWriteFailed(const QByteArray& path);
    void onDeviceLost(const QByteArray& path);
    HidDevice* find(const QByteArray& path) const;
    void remove(HidDevice* dev);

    HidBackend& backend_;
    std::vector<HidDevice*> devices_; // owned; removed ones are deleted later
    bool started_ = false;
    bool scanning_ = false;
    bool rescanAgain_ = false;
};
