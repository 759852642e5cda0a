/*
 * Reads the input reports of the transmitter. Each report from a matching device is logged as hex
 * and unstuffed. It then either stores the hardware version or sets the shared acknowledgement
 * flag from its first payload byte. AckReceived is written only under AckMutex, the lock its
 * readers take, while HardwareVersion is a plain global written here. HardwareVersionFromPayload
 * and ParseLocaleDecimal turn four payload bytes into a number using the user's decimal separator.
 */
#include "link/DeviceAnswers.h"
#include "core/Clock.h"
#include "core/SendState.h"
#include "link/FrameCodec.h"
#include "link/MonitorLog.h"
#include <string>

double HardwareVersion = 0;

namespace {

// Checked on the raw report before unstuffing. Unstuffing can shorten the frame, so the payload
// offset is checked again afterwards.
constexpr std::size_t MinAnswerLength = 19; // header up to the first payload byte, and a CRC
// Offsets in the unstuffed frame: byte 12 is the command, byte 15 the first payload byte.
constexpr std::size_t CommandOffset = 12;
constexpr std::size_t PayloadOffset = 15;

// spaceAfterEach chooses between "7E 01" and "7E 01 ", the report style and the send style.
QString hexText(const std::uint8_t* data, std::size_t len, bool spaceAfterEach)
{
    static const char digits[] = "0123456789ABCDEF";
    QString s;
    s.reserve(int(len * 3));
    for (std::size_t i = 0; i < len; ++i) {
        if (i > 0 && !spaceAfterEach)
            s += QLatin1Char(' ');
        s += QLatin1Char(digits[data[i] >> 4]);
        s += QLatin1Char(digits[data[i] & 0x0F]);
        if (spaceAfterEach)
            s += QLatin1Char(' ');
    }
    return s;
}

void setAck(bool value)
{
    std::lock_guard<std::mutex> lock(AckMutex);
    AckReceived = value;
}

// The user's decimal separator as far as the version text goes: a comma or a point.
QChar VersionDecimalSeparator()
{
    // Any separator other than a comma is treated as a point.
    return localeSeparators().decimal == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
}

} // namespace

bool IsTransmitter(std::uint16_t vendorId, std::uint16_t productId, const QString& productName)
{
    return vendorId == TransmitterVendorID && productId == TransmitterProductID &&
           productName == TransmitterProductName;
}

QString HexReportText(const std::uint8_t* data, std::size_t len)
{
    return hexText(data, len, false);
}

QString HexSendText(const std::uint8_t* data, std::size_t len)
{
    return QStringLiteral("Send->>>>") + hexText(data, len, true);
}

std::optional<double> HardwareVersionFromPayload(std::uint8_t p0, std::uint8_t p1, std::uint8_t p2,
                                                 std::uint8_t p3, QChar decimalSeparator)
{
    // 0xFF in the first byte means no version and gives 0 without reading the other bytes.
    if (p0 == 0xFF)
        return 0.0;
    // p0..p2 print as hex, so 00 00 01 with p3 = 10 gives "000001.10" and 1.1. A byte such as 0x0A
    // puts a letter in the text, and the result is nothing.
    const QString text = hexText(&p0, 1, false) + hexText(&p1, 1, false) + hexText(&p2, 1, false) +
                         decimalSeparator + QString::number(p3);
    return ParseLocaleDecimal(text, decimalSeparator);
}

std::optional<double> ParseLocaleDecimal(const QString& text, QChar decimalSeparator)
{
    // Digits, optionally one separator and more digits: what the version text can be when it
    // is a number at all. A hex letter in it makes it unreadable.
    const qsizetype sep = text.indexOf(decimalSeparator);
    // With ',' as separator, "1,5" splits into "1" and "5" and is converted as "1.5". "1," and
    // ",5" are refused, and a second separator lands in the fraction and fails the digit test.
    const QString whole = sep < 0 ? text : text.left(sep);
    const QString fraction = sep < 0 ? QString() : text.mid(sep + 1);
    auto allDigits = [](const QString& s) {
        for (QChar c : s)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        return true;
    };
    if (whole.isEmpty() || !allDigits(whole) || !allDigits(fraction) ||
        (sep >= 0 && fraction.isEmpty()))
        return std::nullopt;
    bool ok = false;
    const double v =
        (fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

AnswerOutcome ReceiveDataLogic(std::uint16_t vendorId, std::uint16_t productId,
                               const QString& productName, const std::uint8_t* data,
                               std::size_t len, MonitorLog& log)
{
    if (!IsTransmitter(vendorId, productId, productName))
        return AnswerOutcome::NotTransmitter;
    // A null buffer is treated as empty: it is still logged and then ends as too short.
    if (!data)
        len = 0;
    log.append(HexReportText(data, len));
    if (len < MinAnswerLength)
        return AnswerOutcome::LoggedOnly;

    // Read the fields from the unstuffed frame: a serial holding a stuffed character ('U')
    // would otherwise shift the command and payload bytes.
    const ByteArray frame = Escape_Anti(std::string(reinterpret_cast<const char*>(data), len));
    if (frame.size() <= PayloadOffset)
        return AnswerOutcome::LoggedOnly;

    // A version answer is recognised by its command byte alone and acknowledges whatever its
    // status byte holds.
    if (frame[CommandOffset] == GetCmd2Byte(TProgramSendCmd::TCmd_ShowHardVersion)) {
        if (frame.size() < PayloadOffset + 4)
            return AnswerOutcome::Dropped;
        const auto version = HardwareVersionFromPayload(
            frame[PayloadOffset], frame[PayloadOffset + 1], frame[PayloadOffset + 2],
            frame[PayloadOffset + 3], VersionDecimalSeparator());
        if (!version)
            return AnswerOutcome::Dropped;
        HardwareVersion = *version;
        setAck(true);
        return AnswerOutcome::HardwareVersion;
    }
    // For any other answer, 0x00 in the first payload byte acknowledges and anything else clears
    // the flag, so a negative answer undoes an earlier acknowledgement.
    const bool ack = frame[PayloadOffset] == 0x00;
    setAck(ack);
    return ack ? AnswerOutcome::Acknowledged : AnswerOutcome::Refused;
}
