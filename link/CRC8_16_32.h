#pragma once
// CRC-16 of the device frames: polynomial 0x1021, initial value 0, most significant bit first,
// no reflection, no final XOR.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::uint16_t CRC16Polynomial = 0x1021;

// One byte into a running CRC, bit by bit.
constexpr std::uint16_t UpdateCRC16(std::uint8_t b, std::uint16_t crc,
                                    std::uint16_t poly = CRC16Polynomial)
{
    crc ^= std::uint16_t(b << 8);
    for (int i = 0; i < 8; ++i)
        crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ poly) : std::uint16_t(crc << 1);
    return crc;
}

// Entry i is the CRC of the single byte i from initial value 0; built at compile time.
inline constexpr std::array<std::uint16_t, 256> CRC16Table = [] {
    std::array<std::uint16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[std::size_t(i)] = UpdateCRC16(std::uint8_t(i), 0);
    return t;
}();

// Table-driven CRC of len bytes from initial value 0.
std::uint16_t crc16(const std::uint8_t* data, std::size_t len);
