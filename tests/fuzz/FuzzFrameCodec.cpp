// Arbitrary received bytes go through Escape_Anti; the same bytes as a frame body must come back
// whole after stuffing and unstuffing, and a frame built around them must carry a valid CRC.
#include "link/CRC8_16_32.h"
#include "link/FrameCodec.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string received(reinterpret_cast<const char*>(data), size);
    const ByteArray plain = Escape_Anti(received);
    if (plain.size() > size)
        std::abort();

    ByteArray frame;
    frame.reserve(size + 2);
    frame.push_back(FrameDelimiter);
    frame.insert(frame.end(), data, data + size);
    frame.push_back(FrameDelimiter);
    const ByteArray stuffed = Escape(frame);
    if (Escape_Anti(std::string(stuffed.begin(), stuffed.end())) != frame)
        std::abort();

    // Serial from the first ten bytes (or fewer), payload from the rest.
    const std::size_t serialLength = size < 10 ? size : 10;
    const std::string serial(received, 0, serialLength);
    const ByteArray payload(data + serialLength, data + size);
    const ByteArray built =
        Decode(payload, TProgramSendCmd::TCmd_Program, TProgramSendDirection::TPC2Device, serial);
    const ByteArray unstuffed = Escape_Anti(std::string(built.begin(), built.end()));
    if (unstuffed.size() != 8 + serialLength + payload.size())
        std::abort();
    // Over direction..CRC the CRC of a correct frame leaves zero.
    if (crc16(unstuffed.data() + 1, unstuffed.size() - 2) != 0)
        std::abort();
    return 0;
}
