// The bit-bang byte stream and its decoding, pinned byte for byte.
extern "C" {
#include "spi_stream.h"
}
#include "test_support.h"

#include <memory>

namespace {

// Only the first len bytes are meaningful; the rest of the buffer is ignored.
std::vector<uint8_t> contents(const RfbSpiBuffer& b)
{
    return {b.bytes, b.bytes + b.len};
}

// The buffer lives on the heap; pinBase is the line state its bytes are built on, 0x48 giving 4A,
// 48, 4C, 49 and 4D below.
std::unique_ptr<RfbSpiBuffer> buffer(uint8_t pinBase)
{
    auto b = std::make_unique<RfbSpiBuffer>();
    rfbSpiInit(b.get(), pinBase);
    return b;
}

TEST(SpiStream, RegisterReadIsStartAddressZeroByteEnd)
{
    auto b = buffer(0x48);
    rfbSpiRead(b.get(), 0x42, 1);
    rfbSpiEnd(b.get());

    // Each bit is three bytes: data alone, data with 0x04 added, data alone again, 0x01 set for a
    // 1 bit; start and end carry 0x02 as well. 56 = 5 + 24 × 2 + 3.
    auto expected = hexBytes("4A 4A 4A 48 48"
                             " 48 4C 48  49 4D 49  48 4C 48  48 4C 48" // 0x42 = 0100 0010
                             " 48 4C 48  48 4C 48  49 4D 49  48 4C 48");
    auto zero = repeatHex("48 4C 48", 8);
    expected.insert(expected.end(), zero.begin(), zero.end());
    auto end = hexBytes("4A 4A 4A");
    expected.insert(expected.end(), end.begin(), end.end());
    EXPECT_EQ(contents(*b), expected);
    EXPECT_EQ(b->len, 56u);
}

TEST(SpiStream, WriteSetsBitSevenAndTransactionsAreSeparatedByGaps)
{
    auto b = buffer(0x08);
    rfbSpiWrite(b.get(), 0x12, 0xFF);
    rfbSpiWrite(b.get(), 0x01, 0x89);
    rfbSpiGap(b.get());
    rfbSpiEnd(b.get());
    auto bytes = contents(*b);
    // 5 start + 48 per write + 8 per gap + 3 end = 120; the gap between the two writes appears on
    // its own, the second comes from rfbSpiGap.
    ASSERT_EQ(bytes.size(), 5u + 48 + 8 + 48 + 8 + 3);

    struct Slice
    {
        std::size_t at;
        std::string hex;
    } slices[] = {
        {0, "0A 0A 0A 08 08"},
        {5, "09 0D 09  08 0C 08  08 0C 08  09 0D 09"},  // 0x92: 1001 ...
        {29, "09 0D 09  09 0D 09  09 0D 09  09 0D 09"}, // 0xFF: 1111 ...
        {53, "0A 0A 0A 0A 0A 0A 08 08"},                // gap
        {61, "09 0D 09  08 0C 08  08 0C 08  08 0C 08"}, // 0x81: 1000 ...
        {109, "0A 0A 0A 0A 0A 0A 08 08  0A 0A 0A"},     // extra gap, end
    };
    for (const auto& s : slices) {
        auto want = hexBytes(s.hex);
        std::vector<uint8_t> got(bytes.begin() + s.at, bytes.begin() + s.at + want.size());
        EXPECT_EQ(got, want) << "at offset " << s.at;
    }
}

TEST(SpiStream, DecodedCountFollowsBufferLength)
{
    struct Case
    {
        std::size_t len, count;
    } cases[] = {
        {0, 0}, {10, 0}, {11, 1}, {56, 2}, {920, 38}, {1456, 61}, {6368, 265},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rfbDecodedCount(c.len), c.count) << "len " << c.len;
}

TEST(SpiStream, DecodeTakesMisoFromEveryThirdByteFromSeven)
{
    // Result bytes 0xA5 and 0x3C, MISO (D4) set among noise on the other lines.
    std::vector<uint8_t> returned(56, 0x4F);
    uint8_t values[] = {0xA5, 0x3C};
    for (int k = 0; k < 2; ++k)
        for (int bit = 0; bit < 8; ++bit)
            if (values[k] & (0x80 >> bit))
                returned[7 + 24 * k + 3 * bit] |= 0x10;
    ASSERT_EQ(rfbDecode(returned.data(), returned.size()), 2u);
    EXPECT_EQ(returned[0], 0xA5);
    EXPECT_EQ(returned[1], 0x3C);
}

TEST(SpiStream, LargestTransmitChunkFillsTheBufferExactly)
{
    // The transmit sequence of one 250-byte chunk: 368 + 24 * 250 bytes.
    std::vector<uint8_t> chunk(RFB_MAX_CHUNK, 0x55);
    auto b = buffer(0x08);
    rfbSpiWrite(b.get(), 0x12, 0xFF);
    rfbSpiWrite(b.get(), 0x01, 0x89);
    rfbSpiWrite(b.get(), 0x0E, 0x00);
    rfbSpiWrite(b.get(), 0x0D, 0x00);
    rfbSpiWrite(b.get(), 0x22, RFB_MAX_CHUNK);
    rfbSpiWriteBurst(b.get(), 0x00, chunk.data(), chunk.size());
    rfbSpiWrite(b.get(), 0x01, 0x8B);
    rfbSpiEnd(b.get());
    // 368 + 24 × 250 = 6368 bytes fills the capacity without overflow.
    EXPECT_FALSE(b->overflow);
    EXPECT_EQ(b->len, 6368u);

    // Anything more is refused whole and flagged.
    rfbSpiWrite(b.get(), 0x01, 0x89);
    EXPECT_TRUE(b->overflow);
    EXPECT_EQ(b->len, 6368u);
}

} // namespace
