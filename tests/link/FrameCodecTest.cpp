/*
 * Checks the frame builder `Decode`, stuffing `Escape`, unstuffing `Escape_Anti`, the command
 * table `GetCmd2Byte` and the CRC-16 helpers. It compares them against frames written out by hand
 * and against the independent `xmodem` and `unstuff` written here. A frame is 7E, a direction
 * byte, the serial copied whole, the command byte, a big-endian 16-bit length, the payload, a
 * big-endian CRC and 7E. Between the delimiters the bytes 7D 7E 55 FF F0 A5 A6 are sent as 7D E1
 * through 7D E7.
 */
#include "link/FrameCodec.h"
#include "HexBytes.h"
#include "link/CRC8_16_32.h"
#include <gtest/gtest.h>
#include <random>

namespace {

using Cmd = TProgramSendCmd;
constexpr auto PC = TProgramSendDirection::TPC2Device;

// CRC-16/XMODEM written out independently of the unit under test.
std::uint16_t xmodem(const std::uint8_t* p, std::size_t n)
{
    // The register is kept in 32 bits so the bit shifted out lands in bit 16. XORing with 0x11021
    // clears that bit and applies polynomial 0x1021 in one step; the start value is 0.
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= std::uint32_t(p[i]) << 8;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            if (crc & 0x10000)
                crc ^= 0x11021;
        }
    }
    return std::uint16_t(crc);
}

// `Escape_Anti` takes a `std::string`, so frames are turned into one char per byte before
// unstuffing.
std::string text(const ByteArray& b)
{
    return std::string(b.begin(), b.end());
}

struct FrameCase
{
    const char* name;
    Cmd cmd;
    const char* payload;
    const char* serial;
    const char* frame;
};

// Each frame is written exactly as expected on the wire. In "OverEmpty" the bytes are 7E,
// direction 01, ten serial bytes, command D7, length 00 00, CRC 24 9D and 7E. In "SerialWithU" the
// 'U' of the serial is 0x55, so it goes out as 7D E3.
const FrameCase frameCases[] = {
    {"OverEmpty", Cmd::TCmd_Over, "", "00000-0000",
     "7E 01 30 30 30 30 30 2D 30 30 30 30 D7 00 00 24 9D 7E"},
    {"Brightness3", Cmd::TCmd_Nor_Bright, "03", "00000-0000",
     "7E 01 30 30 30 30 30 2D 30 30 30 30 C2 00 01 03 5D 56 7E"},
    // CRC 0x7D14: its high byte is stuffed like any other.
    {"Brightness1StuffedCrc", Cmd::TCmd_Nor_Bright, "01", "00000-0000",
     "7E 01 30 30 30 30 30 2D 30 30 30 30 C2 00 01 01 7D E1 14 7E"},
    {"SerialWithU", Cmd::TCmd_Over, "", "QU014-0001",
     "7E 01 51 7D E3 30 31 34 2D 30 30 30 31 D7 00 00 2E 19 7E"},
    // 0xE1..0xE7 are not stuffed, the command byte 0xE7 included.
    {"BareE1ToE7", Cmd::TCmd_TransportAnmiFrame, "E1 E2 E3 E4 E5 E6 E7", "00000-0000",
     "7E 01 30 30 30 30 30 2D 30 30 30 30 E7 00 07 E1 E2 E3 E4 E5 E6 E7 02 77 7E"},
    {"EveryStuffedPayloadByte", Cmd::TCmd_Program, "7D 7E 55 FF F0 A5 A6", "00000-0000",
     "7E 01 30 30 30 30 30 2D 30 30 30 30 C8 00 07 7D E1 7D E2 7D E3 7D E4 7D E5 7D E6 7D E7 "
     "28 8F 7E"},
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameExamples : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P(FrameExamples, BuiltByteForByteAndUnstuffedBack)
{
    const FrameCase& c = GetParam();
    const ByteArray payload = hexBytes(c.payload);
    const ByteArray frame = Decode(payload, c.cmd, PC, c.serial);
    EXPECT_EQ(hexText(frame), hexText(hexBytes(c.frame)));

    // Unstuffed, the payload sits at offset 15 behind the ten-character serial.
    const ByteArray plain = Escape_Anti(text(frame));
    // The 18 bytes are the two delimiters, direction, ten serial bytes, command, two length bytes
    // and two CRC bytes. The payload comes back whole after unstuffing.
    ASSERT_EQ(plain.size(), 18 + payload.size());
    EXPECT_EQ(ByteArray(plain.begin() + 15, plain.begin() + 15 + long(payload.size())), payload);
}

// Names each instantiation after its case so failures read as "Codec/FrameExamples.Brightness3".
INSTANTIATE_TEST_SUITE_P(Codec, FrameExamples, ::testing::ValuesIn(frameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Codec, DeviceToPcDirectionByte)
{
    // The direction byte follows the opening delimiter at index 1: 01 from the PC, 02 from the
    // device.
    EXPECT_EQ(Decode({}, Cmd::TCmd_Over, TProgramSendDirection::TDevice2PC, "00000-0000")[1], 0x02);
}

TEST(Codec, SerialOfAnyLengthCopiedWhole)
{
    // An empty serial adds no bytes and is not padded to ten, so the command follows the direction
    // byte at once.
    EXPECT_EQ(hexText(Decode({}, Cmd::TCmd_Over, PC, "")), "7E 01 D7 00 00 96 B0 7E");
    EXPECT_EQ(hexText(Decode({}, Cmd::TCmd_Over, PC, "0")).substr(0, 8), "7E 01 30");
}

TEST(Codec, WireBytesComeFromTheTable)
{
    const std::pair<Cmd, std::uint8_t> table[] = {
        {Cmd::TCmd_SyncTime, 0xC1},
        {Cmd::TCmd_Nor_Bright, 0xC2},
        {Cmd::TCmd_Spe_Bright, 0xC3},
        {Cmd::TCmd_Nor_WorkingHour, 0xC4},
        {Cmd::TCmd_Spe_WorkingHour, 0xC5},
        {Cmd::TCmd_Nor_PowerOnTime, 0xC6},
        {Cmd::TCmd_Nor_PowerOffTime, 0xC7},
        {Cmd::TCmd_Program, 0xC8},
        {Cmd::TCmd_MasterSN, 0xC9},
        {Cmd::TCmd_TempCorrect, 0xCA},
        {Cmd::TCmd_ShowSNAndSoftVersion, 0xCB},
        {Cmd::TCmd_ShowHardVersion, 0xD3},
        {Cmd::TCmd_TransportFirmware, 0xD4},
        {Cmd::TCmd_UpgradeFirmware, 0xD5},
        {Cmd::TCmd_none, 0x00},
        {Cmd::TCmd_Over, 0xD7},
        {Cmd::TCom_Contour, 0xD8},
        {Cmd::TCmd_TransportAnmiFrame, 0xE7},
        {Cmd::TCmd_RandomAnimationList, 0xCE},
        {Cmd::TCmd_RandomAnimationEnable, 0xCF},
    };
    // Listed in enumeration order: the order is part of the interface.
    for (std::size_t i = 0; i < std::size(table); ++i) {
        // Casting each enumerator to its index pins the enumeration order, so a reordered enum
        // fails here even when the mapping still holds.
        EXPECT_EQ(static_cast<std::size_t>(table[i].first), i);
        EXPECT_EQ(GetCmd2Byte(table[i].first), table[i].second) << "position " << i;
    }
    // A value past the last enumerator maps to 00, the same byte as `TCmd_none`.
    EXPECT_EQ(GetCmd2Byte(static_cast<Cmd>(200)), 0x00);
}

TEST(Codec, UnstuffingCases)
{
    // The first and last bytes are always copied as they are. 7D followed by E1..E7 gives back the
    // original byte, and 7D followed by any other code gives 00. A 7D just before the last byte is
    // dropped, and in the doubled escape of the final case only one 7E comes out.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"7E", "7E"}, // a single byte comes back once
        {"7D", "7D"},
        {"7E 7E", "7E 7E"},
        {"7E 7D E2 7E", "7E 7E 7E"},
        {"7E 7D 41 7E", "7E 00 7E"}, // a code that stands for nothing
        {"7E 7D E1 7D E3 7D E4 7D E5 7D E6 7D E7 7E", "7E 7D 55 FF F0 A5 A6 7E"},
        {"7E E7 E1 7E", "7E E7 E1 7E"}, // bare codes are ordinary data
        {"7E 41 7D 7E", "7E 41 7E"},    // escape pending at the end: the last byte stays as is
        {"7D 41 7D", "7D 41 7D"},       // first and last bytes take no part in unstuffing
        {"7E 7D 7D E2 7E", "7E 7E 7E"},
    };
    // Each failure reports its input string so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(hexText(Escape_Anti(text(hexBytes(c.in)))), hexText(hexBytes(c.out))) << c.in;
}

TEST(Codec, StuffingLeavesFirstAndLastAlone)
{
    // Stuffing never touches the first or last byte: FF stays bare in front and 7E stays bare at
    // the end. With only two bytes, both 7D stay as they are.
    EXPECT_TRUE(Escape({}).empty());
    EXPECT_EQ(hexText(Escape(hexBytes("55"))), "55");
    EXPECT_EQ(hexText(Escape(hexBytes("FF 55 7E"))), "FF 7D E3 7E");
    EXPECT_EQ(hexText(Escape(hexBytes("7D 7D"))), "7D 7D");
}

TEST(Crc, CheckValue)
{
    const std::string check = "123456789";
    // 0x31C3 is the standard CRC-16/XMODEM check value for "123456789". Empty input returns the
    // start value 0.
    EXPECT_EQ(crc16(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0x31C3);
    EXPECT_EQ(crc16(nullptr, 0), 0);
}

TEST(Crc, TableAgreesWithBitwiseForEverySingleByte)
{
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t b = std::uint8_t(i);
        // `UpdateCRC16` with a start value of 0 is the bitwise reference. The table entry, the
        // table-driven `crc16` and the local `xmodem` must all equal it for every one of the 256
        // bytes.
        const std::uint16_t bitwise = UpdateCRC16(b, 0);
        EXPECT_EQ(CRC16Table[std::size_t(i)], bitwise) << i;
        EXPECT_EQ(crc16(&b, 1), bitwise) << i;
        EXPECT_EQ(xmodem(&b, 1), bitwise) << i;
    }
}

// Independent unstuffing for the random-frame check, written from the stuffing table.
ByteArray unstuff(const ByteArray& f)
{
    // The index is the escape code minus E1, so E1 gives 7D and E7 gives A6.
    static const std::uint8_t original[] = {0x7D, 0x7E, 0x55, 0xFF, 0xF0, 0xA5, 0xA6};
    ByteArray out;
    for (std::size_t i = 0; i < f.size(); ++i) {
        // Only bytes strictly inside the delimiters can start an escape.
        if (i > 0 && i + 1 < f.size() && f[i] == 0x7D) {
            ++i;
            // An escape whose code would be the closing byte, or a code outside E1..E7, makes the
            // whole result empty. The size check after it then fails loudly.
            if (i + 1 >= f.size() || f[i] < 0xE1 || f[i] > 0xE7)
                return {}; // malformed
            out.push_back(original[f[i] - 0xE1]);
        } else {
            out.push_back(f[i]);
        }
    }
    return out;
}

TEST(Codec, RandomFramesPassAnIndependentXmodemCheck)
{
    // A fixed seed makes every run build the same 500 frames, so a failing round can be reproduced
    // by its number.
    std::mt19937 rng(20261210);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    const Cmd cmds[] = {Cmd::TCmd_Program, Cmd::TCmd_TransportFirmware,
                        Cmd::TCmd_TransportAnmiFrame, Cmd::TCmd_Over};
    for (int round = 0; round < 500; ++round) {
        ByteArray payload(std::size_t(length(rng)));
        for (auto& b : payload)
            b = std::uint8_t(byte(rng));
        // The serial takes random bytes, NULs included, to show it is copied as raw bytes rather
        // than as text.
        std::string serial(10, '\0');
        for (auto& c : serial)
            c = char(byte(rng));
        const Cmd cmd = cmds[round % 4];

        const ByteArray frame = Decode(payload, cmd, PC, serial);
        ASSERT_GE(frame.size(), 2u);
        EXPECT_EQ(frame.front(), 0x7E);
        EXPECT_EQ(frame.back(), 0x7E);
        // Inside the delimiters, 7D is the only special byte allowed, because every other one must
        // have been stuffed.
        for (std::size_t i = 1; i + 1 < frame.size(); ++i) {
            const std::uint8_t b = frame[i];
            ASSERT_TRUE(b != 0x7E && b != 0x55 && b != 0xFF && b != 0xF0 && b != 0xA5 && b != 0xA6)
                << "round " << round << " offset " << i;
        }

        const ByteArray plain = unstuff(frame);
        ASSERT_EQ(plain.size(), 18 + payload.size()) << "round " << round;
        EXPECT_EQ(plain[1], 0x01);
        EXPECT_EQ(std::string(plain.begin() + 2, plain.begin() + 12), serial);
        EXPECT_EQ(plain[12], GetCmd2Byte(cmd));
        // The length field is big-endian: high byte at 13, low byte at 14.
        EXPECT_EQ(plain[13] << 8 | plain[14], int(payload.size()));
        EXPECT_TRUE(std::equal(payload.begin(), payload.end(), plain.begin() + 15));
        // The CRC over direction..CRC of a correct frame leaves zero.
        EXPECT_EQ(xmodem(plain.data() + 1, plain.size() - 2), 0) << "round " << round;
        // The library's unstuffing must agree with the independent one on every random frame.
        EXPECT_EQ(Escape_Anti(text(frame)), plain);
    }
}

TEST(Codec, OversizedPayloadKeepsLowSixteenBitsOfLength)
{
    // 0x10003 bytes cannot fit in 16 bits. The field keeps 00 03, while the full payload is still
    // sent, as the size check shows. 0x11 is never stuffed, so sizes compare directly.
    const ByteArray payload(0x10003, 0x11);
    const ByteArray plain = unstuff(Decode(payload, Cmd::TCmd_TransportFirmware, PC, "00000-0000"));
    ASSERT_EQ(plain.size(), 18 + payload.size());
    EXPECT_EQ(plain[13], 0x00);
    EXPECT_EQ(plain[14], 0x03);
    // The two CRC bytes sit just before the closing delimiter.
    EXPECT_EQ(plain[plain.size() - 3], 0xFD);
    EXPECT_EQ(plain[plain.size() - 2], 0x27);
}

} // namespace
