#pragma once
// "7E 01 30" -> {0x7E, 0x01, 0x30}, so expected frames read as they are written down.
#include "link/FrameCodec.h"
#include <sstream>
#include <string>

inline ByteArray hexBytes(const std::string& text)
{
    ByteArray out;
    std::istringstream in(text);
    std::string item;
    while (in >> item)
        out.push_back(std::uint8_t(std::stoul(item, nullptr, 16)));
    return out;
}

inline std::string hexText(const ByteArray& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    for (const std::uint8_t b : bytes) {
        if (!s.empty())
            s += ' ';
        s += digits[b >> 4];
        s += digits[b & 0xF];
    }
    return s;
}
