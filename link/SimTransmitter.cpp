/*
 * Plays a transmitter and its crosses: writes to a device whose product string is Product lose
 * their report id and go byte by byte into a frame assembler, and each whole frame is unstuffed,
 * parsed and CRC-checked. Every cross the frame addresses picks a reply from its script or its
 * default. Most replies become 64-byte input reports, which deliver emits at once or after the
 * cross's delay, and only while the device is still plugged in and open. Unplugging can happen
 * midway, so callers look the device up again afterwards.
 */
#include "link/SimTransmitter.h"
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace {
constexpr std::uint8_t Delim = 0x7E;
constexpr std::uint8_t Esc = 0x7D;
// Byte value → code after the escape byte.
constexpr std::uint8_t Stuffed[] = {0x7D, 0x7E, 0x55, 0xFF, 0xF0, 0xA5, 0xA6};
// Entry k of Stuffed is sent as Esc then FirstCode + k, so the escape codes run from 0xE1 to 0xE7.
constexpr std::uint8_t FirstCode = 0xE1;
constexpr int ReportSize = 64;
constexpr int SerialLength = 10;
constexpr std::uint8_t HardVersionCommand = 0xD3;
constexpr std::uint8_t FirmwareChunkCommand = 0xD4;
constexpr std::uint8_t FirmwareSwitchCommand = 0xD5;
constexpr std::uint8_t AnimationChunkCommand = 0xE7;

// Big-endian, n up to 4: bytes 01 00 give 256. Callers check the length first.
std::uint32_t big(const QByteArray& b, int at, int n)
{
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

// Writes data at an offset, growing the buffer with zeros as needed.
void place(QByteArray& into, std::uint32_t offset, const QByteArray& data)
{
    // Past 64 MiB the chunk is lost, though take still counts it.
    if (offset > 64u * 1024 * 1024)
        return; // a simulated cross has no room for that
    // Grows only: 3 bytes at offset 10 into a 4-byte buffer give 13 bytes, with 6 zeros before the
    // data.
    if (into.size() < qsizetype(offset) + data.size())
        into.resize(qsizetype(offset) + data.size(), '\0');
    into.replace(qsizetype(offset), data.size(), data);
}
const QByteArray Everybody = QByteArrayLiteral("FFFFFFFFFF");
} // namespace

SimTransmitter::SimTransmitter(QObject* parent) : HidBackend(parent) {}

QByteArray SimTransmitter::plug(const QString& product, std::uint16_t vendorId,
                                std::uint16_t productId, int outputReportLength)
{
    const QByteArray path = "sim:" + QByteArray::number(nextPath_++);
    plugAt(path, product, vendorId, productId, outputReportLength);
    return path;
}

void SimTransmitter::plugAt(const QByteArray& path, const QString& product, std::uint16_t vendorId,
                            std::uint16_t productId, int outputReportLength)
{
    Device dev;
    dev.info.path = path;
    dev.info.vendorId = vendorId;
    dev.info.productId = productId;
    dev.info.productString = product;
    dev.info.outputReportLength = outputReportLength;
    // Replaces any device at this path, so a replug there starts closed, with no partial frame or
    // countdown.
    devices_[path] = dev;
    if (notifyChanges_)
        emit devicesChanged();
}

void SimTransmitter::unplug(const QByteArray& path)
{
    auto it = devices_.find(path);
    if (it == devices_.end())
        return;
    const bool wasOpen = it->second.open;
    // Erased before the callbacks run, so inside them the device already counts as unplugged.
    devices_.erase(it);
    if (onUnplug)
        onUnplug(path);
    if (wasOpen)
        emit deviceLost(path); // the reader's next read fails
    if (notifyChanges_)
        emit devicesChanged();
}

void SimTransmitter::unplugAfterReports(const QByteArray& path, int n)
{
    auto it = devices_.find(path);
    // write counts down only while the value is above 0, so 0 or less means never.
    if (it != devices_.end())
        it->second.unplugAfterReports = n;
}

void SimTransmitter::unplugOnNextFrame(const QByteArray& path)
{
    auto it = devices_.find(path);
    if (it != devices_.end())
        it->second.unplugOnNextFrame = true;
}

SimTransmitter::Cross& SimTransmitter::addCross(const QByteArray& serial)
{
    crosses_.push_back(Cross{});
    crosses_.back().serial = serial;
    return crosses_.back();
}

SimTransmitter::Cross* SimTransmitter::cross(const QByteArray& serial)
{
    for (Cross& c : crosses_)
        if (c.serial == serial)
            return &c;
    return nullptr;
}

QList<QByteArray> SimTransmitter::serials() const
{
    QList<QByteArray> out;
    for (const Cross& c : crosses_)
        out << c.serial;
    return out;
}

QString SimTransmitter::notice() const
{
    QStringList names;
    for (const Cross& c : crosses_)
        names << QString::fromLatin1(c.serial);
    return QStringLiteral("Simulated transmitter: no hardware is used. Crosses that answer: %1")
        .arg(names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", ")));
}

void SimTransmitter::inject(const QByteArray& path, const QByteArray& report)
{
    deliver(path, {report}, 0);
}

bool SimTransmitter::isOpen(const QByteArray& path) const
{
    auto it = devices_.find(path);
    return it != devices_.end() && it->second.open;
}

int SimTransmitter::openCount() const
{
    int n = 0;
    for (const auto& [path, dev] : devices_)
        n += dev.open ? 1 : 0;
    return n;
}

QList<HidDeviceInfo> SimTransmitter::enumerate()
{
    QList<HidDeviceInfo> list;
    // In path order, not plug order: sim:10 comes before sim:2.
    for (const auto& [path, dev] : devices_)
        list << dev.info;
    return list;
}

bool SimTransmitter::open(const QByteArray& path)
{
    auto it = devices_.find(path);
    if (it == devices_.end())
        return false;
    it->second.open = true;
    return true;
}

void SimTransmitter::close(const QByteArray& path)
{
    auto it = devices_.find(path);
    if (it != devices_.end()) {
        it->second.open = false;
        it->second.inFrame = false;
        // A half-received frame is dropped, so after reopening, parsing waits for a new delimiter.
        it->second.pending.clear();
    }
}

bool SimTransmitter::write(const QByteArray& path, const QByteArray& report)
{
    auto it = devices_.find(path);
    if (it == devices_.end() || !it->second.open)
        return false;
    Device& dev = it->second;
    // Any length other than the device's output report length (65 by default) fails before the
    // report is recorded.
    if (report.size() != dev.info.outputReportLength)
        return false;
    reports.emplace_back(path, report);
    if (dev.info.productString == Product)
        feed(path, dev, report.mid(1)); // report id first
    // `dev` may be gone now (unplugged mid-wait).
    it = devices_.find(path);
    // Counted after parsing, so a frame ended by the last report is still parsed before the device
    // goes, and write returns true.
    if (it != devices_.end() && it->second.unplugAfterReports > 0 &&
        --it->second.unplugAfterReports == 0)
        unplug(path);
    return true;
}

void SimTransmitter::feed(const QByteArray& path, Device& dev, const QByteArray& data)
{
    for (char ch : data) {
        const auto b = std::uint8_t(ch);
        if (!dev.inFrame) {
            if (b == Delim) {
                dev.inFrame = true;
                // pending starts with the opening delimiter, so a closed frame holds both
                // delimiters, as unstuff expects.
                dev.pending = QByteArray(1, char(Delim));
            }
            continue; // zero fill between frames
        }
        if (b == Delim && dev.pending.size() == 1)
            continue; // two delimiters in a row: the second starts the frame
        dev.pending.append(char(b));
        if (b == Delim) {
            dev.inFrame = false;
            // Copied and cleared before the calls below, which may erase this Device and leave dev
            // dangling.
            const QByteArray wire = dev.pending;
            dev.pending.clear();
            if (dev.unplugOnNextFrame) {
                dev.unplugOnNextFrame = false;
                unplug(path);
                return;
            }
            frameReceived(path, wire);
            // An answer emitted at once can reach a handler that unplugs; the remaining bytes are
            // then dropped.
            if (!devices_.count(path))
                return;
        }
    }
}

void SimTransmitter::frameReceived(const QByteArray& path, const QByteArray& wire)
{
    Frame f;
    f.path = path;
    f.unstuffed = unstuff(wire);
    const QByteArray& u = f.unstuffed;
    // 18 bytes is the shortest frame: delimiter, direction, 10-byte serial, command, 2 length
    // bytes, 2 CRC bytes, delimiter. Shorter ones keep crcOk false.
    if (u.size() >= 2 + SerialLength + 3 + 2 + 1) {
        f.direction = std::uint8_t(u[1]);
        f.serial = u.mid(2, SerialLength);
        f.command = std::uint8_t(u[2 + SerialLength]);
        const int len = (std::uint8_t(u[13]) << 8) | std::uint8_t(u[14]);
        const int crcAt = u.size() - 3;
        f.payload = u.mid(15, crcAt - 15);
        // The CRC spans direction through payload and is stored high byte first; the declared
        // length must also equal the payload actually present.
        const std::uint16_t crc = crc16(u.mid(1, crcAt - 1));
        f.crcOk = len == f.payload.size() &&
                  crc == ((std::uint8_t(u[crcAt]) << 8) | std::uint8_t(u[crcAt + 1]));
    }
    frames.push_back(f);
    if (!f.crcOk)
        return; // a cross ignores what it cannot read
    // Direction is not checked; under the broadcast serial each cross answers in the order added.
    for (Cross& c : crosses_)
        if (f.serial == Everybody || f.serial == c.serial)
            answer(path, c, f);
}

void SimTransmitter::take(Cross& cross, const Frame& f)
{
    const QByteArray& p = f.payload;
    switch (f.command) {
    case FirmwareChunkCommand:
        if (p.size() >= 5) {
            // Payload byte 0 is not read; 00 00 00 01 00 AA places AA at offset 256.
            place(cross.firmware, big(p, 1, 4), p.mid(5));
            ++cross.firmwareChunks;
        }
        break;
    case FirmwareSwitchCommand:
        cross.switched = true;
        // The switch is kept even without an image; the version changes only once 8 bytes exist.
        if (cross.firmware.size() >= 8)
            for (int i = 0; i < 4; ++i)
                cross.version[std::size_t(i)] = std::uint8_t(cross.firmware[4 + i]);
        break;
    case AnimationChunkCommand:
        // Bytes 2 to 5 must hold that fixed value; then number 0-1, static frame 6-7, mirror id
        // 8-9, total 10-13, offset 14-17, data from 18.
        if (p.size() >= 18 && big(p, 2, 4) == 0x1312068Du) {
            Animation& a = cross.animations[int(big(p, 0, 2))];
            a.staticFrame = std::uint16_t(big(p, 6, 2));
            a.mirrorId = std::uint16_t(big(p, 8, 2));
            a.totalSize = big(p, 10, 4);
            place(a.data, big(p, 14, 4), p.mid(18));
            ++a.chunks;
        }
        break;
    default:
        break;
    }
}

void SimTransmitter::answer(const QByteArray& path, Cross& cross, const Frame& frame)
{
    const std::uint8_t command = frame.command;
    // A script entry is spent on each frame addressed to this cross, whatever its command.
    Reply r = cross.reply;
    if (!cross.script.empty()) {
        r = cross.script.front();
        cross.script.pop_front();
    }
    std::vector<QByteArray> burst;
    auto add = [&](std::uint8_t cmd, const QByteArray& payload) {
        for (const QByteArray& rep : toReports(answerFrame(cross.serial, cmd, payload)))
            burst.push_back(rep);
    };
    switch (r) {
    case Reply::Ack:
        // Only Ack stores chunks or the switch; the other replies leave the cross unchanged.
        take(cross, frame);
        if (command == HardVersionCommand)
            add(HardVersionCommand,
                QByteArray(reinterpret_cast<const char*>(cross.version.data()), 4));
        else
            add(command, QByteArray(1, '\0'));
        break;
    case Reply::Nak:
        add(command, QByteArray(1, '\x01'));
        break;
    case Reply::Silence:
        return;
    case Reply::HardwareVersion:
        add(HardVersionCommand, QByteArray(reinterpret_cast<const char*>(cross.version.data()), 4));
        break;
    case Reply::Garbled: {
        QByteArray noise(ReportSize, '\0');
        for (int i = 0; i < ReportSize; ++i)
            noise[i] = char((i * 37 + 0x5B) ^ (i >> 2));
        burst.push_back(noise);
        break;
    }
    case Reply::Short:
        // Ten bytes, unpadded, with no closing delimiter, since a stuffed answer is at least 18
        // bytes.
        burst.push_back(answerFrame(cross.serial, command, QByteArray(1, '\0')).left(10));
        break;
    case Reply::AckThenNak:
        // Each answer gets its own reports, so the Nak starts a new report after the Ack's zero
        // fill.
        add(command, QByteArray(1, '\0'));
        add(command, QByteArray(1, '\x01'));
        break;
    }
    deliver(path, burst, cross.delayMs);
}

void SimTransmitter::deliver(const QByteArray& path, const std::vector<QByteArray>& burst,
                             int delayMs)
{
    // The plug and open check runs at delivery time, so a close or unplug during the delay drops
    // the whole burst.
    auto send = [this, path, burst] {
        if (!devices_.count(path) || !devices_.at(path).open)
            return;
        for (const QByteArray& rep : burst) {
            ++answersSent;
            if (onInputReport)
                onInputReport(path, rep);
            emit inputReport(path, rep);
        }
    };
    // With no delay the reports are emitted inside the write or inject that caused them; with this
    // as the timer's context, Qt drops a pending delivery if the simulator is destroyed first.
    if (delayMs <= 0)
        send();
    else
        QTimer::singleShot(delayMs, Qt::PreciseTimer, this, send);
}

QByteArray SimTransmitter::stuff(const QByteArray& frame)
{
    QByteArray out;
    for (int i = 0; i < frame.size(); ++i) {
        const auto b = std::uint8_t(frame[i]);
        int code = -1;
        // The ends pass unchanged; an interior 0x7E becomes 0x7D 0xE2, so a delimiter appears only
        // at the ends.
        if (i != 0 && i != frame.size() - 1)
            for (int k = 0; k < 7; ++k)
                if (Stuffed[k] == b)
                    code = FirstCode + k;
        if (code < 0) {
            out.append(char(b));
        } else {
            out.append(char(Esc));
            out.append(char(code));
        }
    }
    return out;
}

QByteArray SimTransmitter::unstuff(const QByteArray& wire)
{
    QByteArray out;
    bool esc = false;
    for (int i = 0; i < wire.size(); ++i) {
        const auto b = std::uint8_t(wire[i]);
        if (i == 0 || i == wire.size() - 1) {
            out.append(char(b));
        } else if (esc) {
            esc = false;
            out.append(b >= FirstCode && b < FirstCode + 7 ? char(Stuffed[b - FirstCode]) : '\0');
        } else if (b == Esc) {
            esc = true;
        } else {
            out.append(char(b));
        }
    }
    return out;
}

std::uint16_t SimTransmitter::crc16(const QByteArray& data)
{
    // Polynomial 0x1021, initial value 0, most significant bit first, no final XOR
    // (CRC-16/XMODEM); empty data gives 0.
    std::uint16_t crc = 0;
    for (char ch : data) {
        crc ^= std::uint16_t(std::uint8_t(ch) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ 0x1021) : std::uint16_t(crc << 1);
    }
    return crc;
}

QByteArray SimTransmitter::answerFrame(const QByteArray& serial, std::uint8_t command,
                                       const QByteArray& payload)
{
    QByteArray f;
    // The layout frameReceived parses: a 10-byte serial and an empty payload make 18 bytes before
    // stuffing.
    f.append(char(Delim));
    f.append('\x02'); // device to PC
    f.append(serial);
    f.append(char(command));
    f.append(char(payload.size() >> 8));
    f.append(char(payload.size() & 0xFF));
    f.append(payload);
    const std::uint16_t crc = crc16(f.mid(1));
    f.append(char(crc >> 8));
    f.append(char(crc & 0xFF));
    f.append(char(Delim));
    return stuff(f);
}

std::vector<QByteArray> SimTransmitter::toReports(const QByteArray& wire)
{
    std::vector<QByteArray> out;
    // A 70-byte wire gives 64 bytes, then 6 bytes and 58 zeros; an empty wire gives no report.
    for (int at = 0; at < wire.size(); at += ReportSize) {
        QByteArray rep = wire.mid(at, ReportSize);
        rep.append(QByteArray(ReportSize - rep.size(), '\0'));
        out.push_back(rep);
    }
    return out;
}
