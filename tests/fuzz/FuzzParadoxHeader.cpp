// Any bytes as a legacy program file: the check before the table library never reads outside
// the file, and a file it lets through has a header, fields and blocks that fit in it.
#include "core/ParadoxHeader.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParadoxHeader::Result r = ParadoxHeader::check(data, size);
    if (r.verdict != ParadoxHeader::Verdict::Table)
        return 0;
    const ParadoxHeader::Info& i = r.info;
    std::uint32_t recordSize = 0;
    for (const ParadoxHeader::Field& f : i.fields)
        recordSize += f.size;
    if (i.headerSize > size || i.fields.empty() || recordSize != i.recordSize ||
        i.records > ParadoxHeader::MaxRecords ||
        std::uint64_t(i.headerSize) + std::uint64_t(i.fileBlocks) * i.blockSize > size)
        std::abort();
    return 0;
}
