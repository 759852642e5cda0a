// Register files come from users' disks: any bytes must read within the bounds, and what was
// read must be written and read back the same.
#include "settings/RegisterFile.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const RegisterFile::Rows rows =
        RegisterFile::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (rows.size() > RegisterFile::MaxRows)
        std::abort();
    for (const QStringList& row : rows) {
        if (row.isEmpty() || row.size() > RegisterFile::MaxCells)
            std::abort();
        for (const QString& cell : row)
            if (cell.size() > RegisterFile::MaxCellLength)
                std::abort();
    }
    if (RegisterFile::decode(RegisterFile::encode(rows)) != rows)
        std::abort();
    return 0;
}
