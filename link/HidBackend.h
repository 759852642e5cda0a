#pragma once
// The seam between the HID controller and whatever reaches the transmitter: hidapi in the
// program, the simulated transmitter in tests. Paths identify devices; they are opaque.
//
// Threads: every function here is called on the user-interface thread and returns without
// waiting for the device (close may wait for a report being written). A backend that talks to
// a device on a thread of its own emits its signals from there; receivers always connect them
// queued.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>

struct HidDeviceInfo
{
    QByteArray path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    QString productString;
    // Report id byte included, as written.
    int outputReportLength = 65;

    bool operator==(const HidDeviceInfo&) const = default;
};

class HidBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~HidBackend() override = default;

    // The devices present now.
    virtual QList<HidDeviceInfo> enumerate() = 0;
    virtual bool open(const QByteArray& path) = 0;
    // Closing a device that is not open does nothing. Once it returns, nothing more is
    // written to the device and no new signal about it is emitted.
    virtual void close(const QByteArray& path) = 0;
    // One output report: report id first. False when it was not written (or not taken).
    virtual bool write(const QByteArray& path, const QByteArray& report) = 0;
    // The reports of one frame, written back to back; the rest of the frame is dropped at its
    // first failed report. A backend may take them and write them later (it then reports a
    // failure by writeFailed); a new frame to the same device drops whatever is still
    // unwritten of the one before. False when the device is not open. This one writes at once.
    virtual bool writeFrame(const QByteArray& path, const QList<QByteArray>& reports)
    {
        for (const QByteArray& report : reports)
            if (!write(path, report))
                return false;
        return true;
    }
    // Drops whatever was taken for the device and is not written yet.
    virtual void discardWrites(const QByteArray& path) { Q_UNUSED(path); }
    // Why the last open failed, when the backend knows.
    virtual QString lastError() const { return {}; }

signals:
    // One input report of an open device (report data only, no id).
    void inputReport(const QByteArray& path, const QByteArray& data);
    // Something may have been plugged in or pulled out: the receiver enumerates again.
    void devicesChanged();
    // An open device stopped answering reads: it has gone away.
    void deviceLost(const QByteArray& path);
    // A report taken by writeFrame could not be written; the rest of its frame was dropped.
    void writeFailed(const QByteArray& path);
};
