#pragma once
// A simulated USB radio transmitter with crosses behind it, standing behind HidBackend: the
// program's --simulate (so anyone can try every exchange without hardware), the tests and the
// benchmarks. It takes output reports, reassembles the frames between 0x7E delimiters,
// unstuffs them and checks their CRC, and answers as a cross would. Its frame handling is its
// own, written from the wire format and not shared with the program, so a codec fault cannot
// hide itself. Answers always reach the host through the event loop (the controller takes
// them queued); a cross's delay holds them back further.
#include "link/HidBackend.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

class SimTransmitter : public HidBackend
{
    Q_OBJECT
public:
    enum class Reply {
        Ack,             // payload 00
        Nak,             // payload 01
        Silence,         // no answer
        HardwareVersion, // command 0xD3, payload = Cross::version
        Garbled,         // one 64-byte report of noise
        Short,           // one report of 10 bytes
        AckThenNak,      // both in one burst
    };

    // An animation as a cross received it in chunks.
    struct Animation
    {
        QByteArray data;             // placed at the offsets the chunks gave
        std::uint32_t totalSize = 0; // as the chunks declared it
        std::uint16_t staticFrame = 0;
        std::uint16_t mirrorId = 0;
        int chunks = 0;
    };

    struct Cross
    {
        QByteArray serial;
        // Used when the script is empty. An acknowledging cross answers the hardware-version
        // query with its version, and takes the chunks of an upgrade.
        Reply reply = Reply::Ack;
        std::deque<Reply> script; // one reply per frame, consumed first
        std::array<std::uint8_t, 4> version = {0x00, 0x00, 0x01, 0x05};
        int delayMs = 0; // 0: at once (still delivered through the event loop)

        // The firmware image as its acknowledged chunks placed it, and the switch to it (the
        // cross then reports the version the image carries in bytes 4..7).
        QByteArray firmware;
        int firmwareChunks = 0;
        bool switched = false;
        std::map<int, Animation> animations; // by animation number
    };

    struct Frame
    {
        QByteArray path;      // the device it came through
        QByteArray unstuffed; // whole frame, delimiters included
        QByteArray serial;
        std::uint8_t direction = 0;
        std::uint8_t command = 0;
        QByteArray payload;
        bool crcOk = false;
    };

    static inline const QString Product = QStringLiteral("VESPERLAMP");
    // How long a simulated cross takes to answer in the program: long enough for a person to
    // see the progress window move.
    static constexpr int PeopleDelayMs = 120;

    explicit SimTransmitter(QObject* parent = nullptr);

    // Devices. A transmitter relays frames to the crosses; other devices swallow writes.
    QByteArray plug(const QString& product = Product, std::uint16_t vendorId = 0x0483,
                    std::uint16_t productId = 0x5750, int outputReportLength = 65);
    void plugAt(const QByteArray& path, const QString& product = Product,
                std::uint16_t vendorId = 0x0483, std::uint16_t productId = 0x5750,
                int outputReportLength = 65);
    void unplug(const QByteArray& path);
    // Pulled out right after the n-th report written to it from now on (mid-frame when the
    // frame is longer).
    void unplugAfterReports(const QByteArray& path, int n);
    // Pulled out when the next whole frame arrives, instead of answering (mid-wait).
    void unplugOnNextFrame(const QByteArray& path);
    // Whether devicesChanged is emitted on plug and unplug (a hotplug monitor), or left to
    // whoever polls enumerate().
    void setNotifyChanges(bool on) { notifyChanges_ = on; }

    Cross& addCross(const QByteArray& serial);
    Cross* cross(const QByteArray& serial);
    // The serials of the crosses that answer, in the order they were added.
    QList<QByteArray> serials() const;
    // The monitor's first line in a simulated program.
    QString notice() const;

    // An input report as the device would deliver it.
    void inject(const QByteArray& path, const QByteArray& report);

    bool isPlugged(const QByteArray& path) const { return devices_.count(path) != 0; }
    bool isOpen(const QByteArray& path) const;
    int openCount() const; // devices open now

    // What the host wrote: every output report (as written) and every whole frame.
    std::vector<std::pair<QByteArray, QByteArray>> reports;
    std::vector<Frame> frames;
    int answersSent = 0;

    // Called with every input report delivered, before it is emitted (the hidapi shim
    // queues them for its reader).
    std::function<void(const QByteArray& path, const QByteArray& report)> onInputReport;
    // Called when a device goes away (the hidapi shim fails its reads).
    std::function<void(const QByteArray& path)> onUnplug;

    // HidBackend
    QList<HidDeviceInfo> enumerate() override;
    bool open(const QByteArray& path) override;
    void close(const QByteArray& path) override;
    bool write(const QByteArray& path, const QByteArray& report) override;

    // The wire format, written independently of the program's codec.
    static QByteArray stuff(const QByteArray& frame);
    static QByteArray unstuff(const QByteArray& wire);
    static std::uint16_t crc16(const QByteArray& data);
    // A complete answer frame from a cross, stuffed.
    static QByteArray answerFrame(const QByteArray& serial, std::uint8_t command,
                                  const QByteArray& payload);
    // Cut into 64-byte input reports, the last one zero-filled.
    static std::vector<QByteArray> toReports(const QByteArray& wire);

private:
    struct Device
    {
        HidDeviceInfo info;
        bool open = false;
        bool inFrame = false;
        QByteArray pending; // bytes of the frame being received
        int unplugAfterReports = -1;
        bool unplugOnNextFrame = false;
    };

    void feed(const QByteArray& path, Device& dev, const QByteArray& data);
    void frameReceived(const QByteArray& path, const QByteArray& wire);
    void answer(const QByteArray& path, Cross& cross, const Frame& frame);
    static void take(Cross& cross, const Frame& frame);
    void deliver(const QByteArray& path, const std::vector<QByteArray>& burst, int delayMs);

    std::map<QByteArray, Device> devices_;
    std::deque<Cross> crosses_; // deque: references stay valid as crosses are added
    int nextPath_ = 0;
    bool notifyChanges_ = true;
};
