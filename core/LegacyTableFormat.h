#pragma once
// What the legacy table helper prints on its standard output: a table as plain lines, every
// name and value length-prefixed so that any byte survives. Plain C++ (the helper has no Qt).
//
//   ORVANE-LEGACY-TABLE 1\n
//   fields <n>\n
//   <kind> <length>:<name bytes>\n         n times; kind A text, I integer, L logical (0/1),
//                                          N number, B bytes
//   rows <m>\n
//   <length>:<value bytes>\n or -\n        m × n times, row by row; "-" for an empty value
//   end\n
#include <cstddef>
#include <string>

namespace LegacyTableFormat {

inline constexpr char Magic[] = "ORVANE-LEGACY-TABLE 1\n";
inline constexpr char End[] = "end\n";
inline constexpr std::size_t MaxFields = 255;
inline constexpr std::size_t MaxNameLength = 255;
// An alpha field holds at most 255 bytes, which grow at most fourfold in UTF-8.
inline constexpr std::size_t MaxValueLength = 1024;

inline void appendCount(std::string& out, const char* label, std::size_t n)
{
    out += label;
    out += ' ';
    out += std::to_string(n);
    out += '\n';
}

inline void appendBytes(std::string& out, const char* data, std::size_t n)
{
    out += std::to_string(n);
    out += ':';
    out.append(data, n);
    out += '\n';
}

inline void appendField(std::string& out, char kind, const std::string& name)
{
    out += kind;
    out += ' ';
    appendBytes(out, name.data(), name.size());
}

inline void appendNull(std::string& out)
{
    out += "-\n";
}

} // namespace LegacyTableFormat
