#pragma once
// The seam between the HID controller and whatever reaches the transmitter: hidapi in the
// program, the simulated transmitter in tests. Paths identify devices; they are opaque.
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
    // Closing a device that is not open does nothing.
    virtual void close(const QByteArray& path) = 0;
    // One output report: report id first. False when nothing was written.
    virtual bool write(const QByteArray& path, const QByteArray& report) = 0;
    // Why the last open failed, when the backend knows.
    virtual QString lastError() const { return {}; }

signals:
    // One input report of an open device (report data only, no id). Receivers connect it
    // queued, so backends may emit it from any thread.
    void inputReport(const QByteArray& path, const QByteArray& data);
    // Something was plugged in or pulled out: the receiver enumerates again.
    void devicesChanged();
    // An open device stopped answering reads: it has gone away.
    void deviceLost(const QByteArray& path);
};
