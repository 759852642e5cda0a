#pragma once
// The header and the chain of data blocks of a legacy program file (a Paradox data table),
// checked against the file before any table library reads it: a damaged header or a chain that
// runs in a circle can make that library hang, read past its buffers or allocate without bound.
// Plain C++, shared with the legacy table helper.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ParadoxHeader {

// A program has at most a few dozen entries; more rows than this is a damaged header.
inline constexpr std::uint32_t MaxRecords = 4096;
// Larger files are no program files (4096 records of the largest size fit in less).
inline constexpr std::uint64_t MaxFileSize = 160ull * 1024 * 1024;

enum class Verdict {
    Table,    // a data table whose header fits the file
    Damaged,  // starts like a data table, but the header contradicts itself or the file
    NotTable, // not a data table at all
};

struct Field
{
    std::uint8_t type = 0;
    std::uint8_t size = 0;
};

struct Info
{
    std::uint16_t recordSize = 0;
    std::uint16_t headerSize = 0;
    std::uint8_t fileType = 0;
    std::uint8_t version = 0; // file version id: 3 … 12
    std::uint32_t blockSize = 0;
    std::uint32_t records = 0;
    std::uint16_t fileBlocks = 0;
    std::uint16_t firstBlock = 0;
    std::uint16_t lastBlock = 0;
    std::vector<Field> fields;
};

struct Result
{
    Verdict verdict = Verdict::NotTable;
    std::string reason; // why, when not a Table
    Info info;
};

// `file` holds the whole file.
Result check(const std::uint8_t* file, std::size_t size);

} // namespace ParadoxHeader
