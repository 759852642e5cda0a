/*
 * Checks a legacy data-table file, held whole in memory, before anything else parses it. check
 * reads the fixed header into Info. It first decides whether the file is a data table at all, from
 * its type, block size and version, and gives NotTable otherwise. Every later contradiction gives
 * Damaged: field descriptions against known types and sizes, record and block arithmetic against
 * the file size and limits, and finally a walk of the data-block chain that counts records. Each
 * refusal returns the Info read so far, together with a short reason.
 */
#include "core/ParadoxHeader.h"

namespace ParadoxHeader {

namespace {
// Offsets of the fixed header (all numbers little-endian).
constexpr std::size_t RecordSizeAt = 0x00;
constexpr std::size_t HeaderSizeAt = 0x02;
constexpr std::size_t FileTypeAt = 0x04;
constexpr std::size_t MaxTableSizeAt = 0x05;
constexpr std::size_t NumRecordsAt = 0x06;
constexpr std::size_t FileBlocksAt = 0x0C;
constexpr std::size_t FirstBlockAt = 0x0E;
constexpr std::size_t LastBlockAt = 0x10;
constexpr std::size_t NumFieldsAt = 0x21;
constexpr std::size_t Encryption1At = 0x25;
constexpr std::size_t VersionAt = 0x39;
constexpr std::size_t Encryption2At = 0x5C;     // from version 4.0 on
constexpr std::size_t FixedSize = 0x58;         // files before version 4.0
constexpr std::size_t ExtendedFixedSize = 0x78; // data files from version 4.0 on
// Each data block starts with three 2-byte words: next block, previous block and fill, which the
// chain walk below reads.
constexpr std::size_t BlockHeaderSize = 6;

std::uint16_t u16(const std::uint8_t* p)
{
    // The low byte comes first, so the bytes 0x34 0x12 give 0x1234.
    return std::uint16_t(p[0] | (p[1] << 8));
}
std::uint32_t u32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// The size a field of a fixed-size type must have; 0 for types with a length of their own;
// -1 for types a program table never holds (blobs, memos, pictures and the like).
int fixedSize(std::uint8_t type)
{
    switch (type) {
    case 0x01: // alpha
    case 0x18: // bytes
        return 0;
    case 0x09: // logical
        return 1;
    case 0x03: // short
        return 2;
    case 0x02: // date
    case 0x04: // long
    case 0x14: // time
    case 0x16: // autoincrement
        return 4;
    case 0x05: // money
    case 0x06: // number
    case 0x15: // timestamp
        return 8;
    default:
        return -1;
    }
}

// The Info is copied into the Result as far as it was filled, so a caller can see how far parsing
// got before the verdict.
Result verdict(Verdict v, std::string reason, const Info& info)
{
    return Result{v, std::move(reason), info};
}
} // namespace

Result check(const std::uint8_t* file, std::size_t size)
{
    Info info;
    const std::uint8_t* head = file;
    const std::size_t headSize = size;
    const std::uint64_t fileSize = size;
    // Every fixed-header read below ends within FixedSize bytes, so this one length check covers
    // them all; the only read beyond it, Encryption2At, is guarded separately.
    if (!head || headSize < FixedSize)
        return verdict(Verdict::NotTable, "shorter than a table header", info);

    info.recordSize = u16(head + RecordSizeAt);
    info.headerSize = u16(head + HeaderSizeAt);
    info.fileType = head[FileTypeAt];
    const std::uint8_t maxTableSize = head[MaxTableSizeAt];
    info.records = u32(head + NumRecordsAt);
    info.fileBlocks = u16(head + FileBlocksAt);
    info.firstBlock = u16(head + FirstBlockAt);
    info.lastBlock = u16(head + LastBlockAt);
    const std::uint16_t fieldCount = u16(head + NumFieldsAt);
    info.version = head[VersionAt];

    // What makes a file a data table at all: its type, block size and version.
    if (info.fileType != 0 && info.fileType != 2)
        return verdict(Verdict::NotTable, "not a data table", info);
    // The byte gives the block size in KiB, so 4 means 4096-byte blocks. Any value outside this
    // set means the file is not a table.
    switch (maxTableSize) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
    case 16:
    case 32:
        info.blockSize = std::uint32_t(maxTableSize) * 1024;
        break;
    default:
        return verdict(Verdict::NotTable, "no valid block size", info);
    }
    if (info.version < 3 || info.version > 12)
        return verdict(Verdict::NotTable, "no known file version", info);

    // From here on it is a table; whatever contradicts the file makes it a damaged one.
    const std::size_t fieldsAt = info.version >= 5 ? ExtendedFixedSize : FixedSize;
    // Field descriptions take two bytes each (type, then size), starting at fieldsAt.
    if (fieldCount < 1 || fieldCount > 255)
        return verdict(Verdict::Damaged, "field count out of range", info);
    // Program files are never encrypted, and the library's decryption of a damaged header can
    // run without end.
    const std::uint32_t encryption1 = u32(head + Encryption1At);
    // The first encryption word may hold only one of the two accepted values. From version 5 on,
    // the second word must also lie inside the buffer and be zero.
    if ((encryption1 != 0 && encryption1 != 0xFF00FF00u) ||
        (info.version >= 5 && (headSize < Encryption2At + 4 || u32(head + Encryption2At) != 0)))
        return verdict(Verdict::Damaged, "encrypted", info);
    // Version 5 with 3 fields gives 0x78 + 6 = 126, the least header size that can hold the
    // descriptions.
    const std::size_t fieldsEnd = fieldsAt + 2 * std::size_t(fieldCount);
    if (info.headerSize < fieldsEnd)
        return verdict(Verdict::Damaged, "header smaller than its field descriptions", info);
    if (info.headerSize > fileSize)
        return verdict(Verdict::Damaged, "header larger than the file", info);
    if (headSize < fieldsEnd)
        return verdict(Verdict::Damaged, "field descriptions cut off", info);

    std::uint32_t sum = 0;
    info.fields.reserve(fieldCount);
    // Alpha and bytes fields may take any nonzero size; every other type must have exactly its
    // fixed size, so a short (0x03) must be 2. The sum stays at most 255 * 255 = 65025, which fits
    // both the uint32 and the 16-bit recordSize.
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const Field f{head[fieldsAt + 2 * i], head[fieldsAt + 2 * i + 1]};
        const int expected = fixedSize(f.type);
        if (expected < 0)
            return verdict(Verdict::Damaged, "field of an unsupported type", info);
        if (f.size == 0 || (expected > 0 && f.size != expected))
            return verdict(Verdict::Damaged, "field size does not fit its type", info);
        sum += f.size;
        info.fields.push_back(f);
    }
    if (info.recordSize != sum)
        return verdict(Verdict::Damaged, "record size differs from its fields", info);
    // blockSize is at least 1024 here, so subtracting the 6-byte block header cannot wrap.
    if (info.recordSize > info.blockSize - BlockHeaderSize)
        return verdict(Verdict::Damaged, "record larger than a block", info);

    // headerSize <= fileSize was checked above, so this difference cannot wrap.
    const std::uint64_t dataSize = fileSize - info.headerSize;
    if (std::uint64_t(info.fileBlocks) * info.blockSize > dataSize)
        return verdict(Verdict::Damaged, "file shorter than its blocks", info);
    if (info.records > MaxRecords)
        return verdict(Verdict::Damaged, "too many records", info);
    // This is the number of records one block holds: 2048-byte blocks and 100-byte records give
    // (2048 - 6) / 100 = 20. recordSize cannot be zero, since there is at least one field and
    // every field size is nonzero.
    const std::uint64_t perBlock = (info.blockSize - BlockHeaderSize) / info.recordSize;
    if (info.records > perBlock * info.fileBlocks)
        return verdict(Verdict::Damaged, "more records than the blocks hold", info);
    // Block numbers are 1-based, and an empty table may leave both pointers unset.
    if (info.records > 0 && (info.firstBlock < 1 || info.firstBlock > info.fileBlocks ||
                             info.lastBlock < 1 || info.lastBlock > info.fileBlocks))
        return verdict(Verdict::Damaged, "block numbers outside the file", info);
    if (fileSize > MaxFileSize)
        return verdict(Verdict::Damaged, "larger than any program file", info);

    // The data blocks form one chain from the first to the last block, each block once, and
    // hold the records the header counts.
    if (info.records == 0)
        return verdict(Verdict::Table, {}, info);
    // seen is indexed by the 1-based block number, hence the extra slot. A chain that loops back
    // to a visited block fails here instead of being walked forever.
    std::vector<bool> seen(std::size_t(info.fileBlocks) + 1, false);
    std::uint64_t counted = 0;
    std::uint16_t previous = 0;
    std::uint16_t block = info.firstBlock;
    // A next pointer of 0 ends the chain.
    while (block != 0) {
        if (block > info.fileBlocks || seen[block])
            return verdict(Verdict::Damaged, "block chain broken", info);
        seen[block] = true;
        // Block n starts n - 1 blocks past the header. Because fileBlocks * blockSize <= dataSize
        // was checked, every block read stays inside the file.
        const std::uint8_t* b =
            file + info.headerSize + std::size_t(block - 1) * std::size_t(info.blockSize);
        const std::uint16_t next = u16(b);
        const std::uint16_t prev = u16(b + 2);
        const auto addDataSize = std::int16_t(u16(b + 4));
        // Each block must point back to the block just walked, and the first block must point back
        // to 0.
        if (prev != previous)
            return verdict(Verdict::Damaged, "block chain broken", info);
        // A non-negative fill of k * recordSize counts k + 1 records, so recordSize 100 with fill
        // 200 gives 3. A fill of exactly -recordSize marks an empty block that adds none; any
        // other negative fill is refused.
        if (addDataSize >= 0) {
            if (addDataSize % info.recordSize != 0 ||
                std::uint64_t(addDataSize / info.recordSize) + 1 > perBlock)
                return verdict(Verdict::Damaged, "block fill out of range", info);
            counted += std::uint64_t(addDataSize / info.recordSize) + 1;
        } else if (addDataSize != -int(info.recordSize)) {
            return verdict(Verdict::Damaged, "block fill out of range", info);
        }
        previous = block;
        block = next;
    }
    // The walk must stop at lastBlock, having counted exactly the record total from the header.
    if (previous != info.lastBlock || counted != info.records)
        return verdict(Verdict::Damaged, "blocks hold other records than counted", info);
    return verdict(Verdict::Table, {}, info);
}

} // namespace ParadoxHeader
