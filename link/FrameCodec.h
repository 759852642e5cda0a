#pragma once
// The frame every exchange with a cross travels in:
//   7E | direction | serial | command | length (big-endian) | payload | CRC-16 (big-endian) | 7E
// with every byte between the delimiters byte-stuffed. Pure functions, no state.
#include <cstdint>
#include <string>
#include <vector>

using ByteArray = std::vector<std::uint8_t>;

// Order matters (it is the program's enumeration); the wire byte comes from GetCmd2Byte.
enum class TProgramSendCmd {
    TCmd_SyncTime,
    TCmd_Nor_Bright,
    TCmd_Spe_Bright,
    TCmd_Nor_WorkingHour,
    TCmd_Spe_WorkingHour,
    TCmd_Nor_PowerOnTime,
    TCmd_Nor_PowerOffTime,
    TCmd_Program,
    TCmd_MasterSN,
    TCmd_TempCorrect,
    TCmd_ShowSNAndSoftVersion,
    TCmd_ShowHardVersion,
    TCmd_TransportFirmware,
    TCmd_UpgradeFirmware,
    TCmd_none,
    TCmd_Over,
    TCom_Contour,
    TCmd_TransportAnmiFrame,
    TCmd_RandomAnimationList,
    TCmd_RandomAnimationEnable
};

// On the wire: position + 1.
enum class TProgramSendDirection { TPC2Device, TDevice2PC };

constexpr std::uint8_t FrameDelimiter = 0x7E;
constexpr std::uint8_t FrameEscape = 0x7D;

// The complete stuffed frame of a payload for the cross with serial SN (copied byte for byte,
// any length). The length field holds the low 16 bits of the payload size.
ByteArray Decode(const ByteArray& PData, TProgramSendCmd Cmd, TProgramSendDirection Dir,
                 const std::string& SN);

// Stuffs a complete frame: every byte but the first and the last.
ByteArray Escape(const ByteArray& SourceByte);

// Unstuffs a received frame held one byte per character. Never reads outside the input,
// whatever it holds; a code after 0x7D that stands for nothing gives 0x00.
ByteArray Escape_Anti(const std::string& SourceStr);

// The command byte of the frame; 0x00 for TCmd_none and anything outside the enumeration.
std::uint8_t GetCmd2Byte(TProgramSendCmd Cmd);
