/*
 * Builds and unpacks the stuffed frames that every exchange travels in. GetCmd2Byte supplies the
 * command byte, Decode lays out the raw frame and appends a CRC-16, and Escape stuffs it.
 * Escape_Anti reverses the stuffing with UnstuffedByte, the inverse of StuffCode. The two tables
 * must stay in step.
 */
#include "link/FrameCodec.h"
#include "link/CRC8_16_32.h"
#include <array>

namespace {

// Second byte of the stuffed form of each byte, 0 for bytes sent as they are.
constexpr std::array<std::uint8_t, 256> StuffCode = [] {
    // Each stuffed byte gets a distinct second byte from 0xE1 to 0xE7. The position of that byte
    // in UnstuffedByte is its code minus 0xE1. For example, 0x55 goes out as 7D E3, and E3 - E1 =
    // 2 leads back to 0x55.
    std::array<std::uint8_t, 256> t{};
    t[0x7D] = 0xE1;
    t[0x7E] = 0xE2;
    t[0x55] = 0xE3;
    t[0xFF] = 0xE4;
    t[0xF0] = 0xE5;
    t[0xA5] = 0xE6;
    t[0xA6] = 0xE7;
    return t;
}();

// Indexed by code - 0xE1, so its order must follow the codes assigned above.
constexpr std::array<std::uint8_t, 7> UnstuffedByte = {0x7D, 0x7E, 0x55, 0xFF, 0xF0, 0xA5, 0xA6};

} // namespace

std::uint8_t GetCmd2Byte(TProgramSendCmd Cmd)
{
    switch (Cmd) {
    case TProgramSendCmd::TCmd_SyncTime:
        return 0xC1;
    case TProgramSendCmd::TCmd_Nor_Bright:
        return 0xC2;
    case TProgramSendCmd::TCmd_Spe_Bright:
        return 0xC3;
    case TProgramSendCmd::TCmd_Nor_WorkingHour:
        return 0xC4;
    case TProgramSendCmd::TCmd_Spe_WorkingHour:
        return 0xC5;
    case TProgramSendCmd::TCmd_Nor_PowerOnTime:
        return 0xC6;
    case TProgramSendCmd::TCmd_Nor_PowerOffTime:
        return 0xC7;
    case TProgramSendCmd::TCmd_Program:
        return 0xC8;
    case TProgramSendCmd::TCmd_MasterSN:
        return 0xC9;
    case TProgramSendCmd::TCmd_TempCorrect:
        return 0xCA;
    case TProgramSendCmd::TCmd_ShowSNAndSoftVersion:
        return 0xCB;
    case TProgramSendCmd::TCmd_ShowHardVersion:
        return 0xD3;
    case TProgramSendCmd::TCmd_TransportFirmware:
        return 0xD4;
    case TProgramSendCmd::TCmd_UpgradeFirmware:
        return 0xD5;
    case TProgramSendCmd::TCmd_none:
        return 0x00;
    case TProgramSendCmd::TCmd_Over:
        return 0xD7;
    case TProgramSendCmd::TCom_Contour:
        return 0xD8;
    case TProgramSendCmd::TCmd_TransportAnmiFrame:
        return 0xE7;
    case TProgramSendCmd::TCmd_RandomAnimationList:
        return 0xCE;
    case TProgramSendCmd::TCmd_RandomAnimationEnable:
        return 0xCF;
    }
    return 0x00;
}

ByteArray Escape(const ByteArray& SourceByte)
{
    const std::size_t n = SourceByte.size();
    ByteArray out;
    if (n == 0)
        return out;
    // This is only a first guess at the size; the vector grows if more bytes need stuffing.
    out.reserve(n + n / 8 + 2);
    out.push_back(SourceByte[0]);
    // The loop stops before the last byte, which is appended unstuffed below. When n is 1 the loop
    // does nothing, and the check at the end keeps the lone byte from being written twice.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const std::uint8_t b = SourceByte[i];
        if (const std::uint8_t code = StuffCode[b]) {
            out.push_back(FrameEscape);
            out.push_back(code);
        } else {
            out.push_back(b);
        }
    }
    if (n > 1)
        out.push_back(SourceByte[n - 1]);
    return out;
}

ByteArray Escape_Anti(const std::string& SourceStr)
{
    const std::size_t n = SourceStr.size();
    ByteArray out;
    if (n == 0)
        return out;
    out.reserve(n);
    out.push_back(std::uint8_t(SourceStr[0]));
    bool pending = false;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const std::uint8_t b = std::uint8_t(SourceStr[i]);
        if (b == FrameEscape) {
            // A 0x7D only marks the next byte as a code. A 0x7D just before the closing byte
            // therefore produces nothing.
            pending = true;
        } else if (pending) {
            pending = false;
            out.push_back(b >= 0xE1 && b <= 0xE7 ? UnstuffedByte[b - 0xE1] : 0x00);
        } else {
            out.push_back(b);
        }
    }
    if (n > 1)
        out.push_back(std::uint8_t(SourceStr[n - 1]));
    return out;
}

ByteArray Decode(const ByteArray& PData, TProgramSendCmd Cmd, TProgramSendDirection Dir,
                 const std::string& SN)
{
    const std::size_t len = PData.size();
    ByteArray raw;
    raw.reserve(8 + SN.size() + len);
    raw.push_back(FrameDelimiter);
    // The wire byte is the direction's position plus one, so TPC2Device is sent as 1.
    raw.push_back(std::uint8_t(static_cast<int>(Dir) + 1));
    for (const char c : SN)
        raw.push_back(std::uint8_t(c));
    raw.push_back(GetCmd2Byte(Cmd));
    // Only the low 16 bits are kept: a 70000-byte payload (0x11170) gets the length field 0x1170.
    raw.push_back(std::uint8_t((len >> 8) & 0xFF));
    raw.push_back(std::uint8_t(len & 0xFF));
    raw.insert(raw.end(), PData.begin(), PData.end());
    // The CRC covers everything from the direction byte through the payload, without the leading
    // delimiter. It is computed before stuffing.
    const std::uint16_t crc = crc16(raw.data() + 1, raw.size() - 1);
    raw.push_back(std::uint8_t(crc >> 8));
    raw.push_back(std::uint8_t(crc & 0xFF));
    raw.push_back(FrameDelimiter);
    return Escape(raw);
}
