// INI files come from users and other programs: any bytes must parse, and what we write back
// must read back the same.
#include "core/IniFile.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const IniFile ini =
        IniFile::fromBytes(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    IniFile copy;
    for (const QString& s : ini.sections())
        for (const QString& k : ini.keys(s))
            copy.writeString(s, k, ini.readString(s, k));
    const IniFile back = IniFile::fromBytes(copy.toBytes());
    for (const QString& s : copy.sections())
        for (const QString& k : copy.keys(s))
            if (back.readString(s, k) != copy.readString(s, k))
                std::abort();
    return 0;
}
