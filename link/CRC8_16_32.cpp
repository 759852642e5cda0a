/*
 * Computes the table-driven CRC-16 over a buffer, one byte per step.
 */
#include "link/CRC8_16_32.h"

std::uint16_t crc16(const std::uint8_t* data, std::size_t len)
{
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < len; ++i)
        crc = std::uint16_t((crc << 8) ^ CRC16Table[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}
