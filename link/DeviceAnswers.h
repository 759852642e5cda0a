#pragma once
// What the crosses answer through the transmitter: acknowledgements, negative answers and the
// hardware version. Plain logic, called by the transport once per input report.
#include <QChar>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

class MonitorLog;

// The transmitter: these ids are shared with unrelated devices, so the product string counts
// too (compared exactly).
constexpr std::uint16_t TransmitterVendorID = 1155;   // 0x0483
constexpr std::uint16_t TransmitterProductID = 22352; // 0x5750
inline const QString TransmitterProductName = QStringLiteral("VESPERLAMP");

bool IsTransmitter(std::uint16_t vendorId, std::uint16_t productId, const QString& productName);

// Hardware version of the cross that answered last to TCmd_ShowHardVersion; 0 when it has none.
extern double HardwareVersion;

// "7E 01 30": two upper-case hex digits per byte, single spaces, no trailing space.
QString HexReportText(const std::uint8_t* data, std::size_t len);
// "Send->>>>7E 01 30 ": the send line, each byte followed by a space.
QString HexSendText(const std::uint8_t* data, std::size_t len);

// The version text p0 p1 p2 in hex, the decimal separator, p3 in decimal ("000001.10"),
// converted as a decimal number. 0 when p0 is 0xFF; nothing when the text holds a hex letter.
std::optional<double> HardwareVersionFromPayload(std::uint8_t p0, std::uint8_t p1, std::uint8_t p2,
                                                 std::uint8_t p3, QChar decimalSeparator);

// A decimal number written with the given separator; nothing unless it is digits only.
std::optional<double> ParseLocaleDecimal(const QString& text, QChar decimalSeparator);

enum class AnswerOutcome {
    NotTransmitter, // not even logged
    LoggedOnly,     // too short to be an answer
    Acknowledged,
    Refused,         // negative answer: the flag is cleared
    HardwareVersion, // version stored (or 0), acknowledged
    Dropped,         // a version that does not convert: nothing changes
};

// One input report from a device: logs it and updates AckReceived (under AckMutex) and
// HardwareVersion. Reads nothing outside data[0..len).
AnswerOutcome ReceiveDataLogic(std::uint16_t vendorId, std::uint16_t productId,
                               const QString& productName, const std::uint8_t* data,
                               std::size_t len, MonitorLog& log);
