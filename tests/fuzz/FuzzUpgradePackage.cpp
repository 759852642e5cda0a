// Upgrade packages come from outside: any bytes must be refused or read through within the
// limits, never crash, never read an entry past what it declares, and a package that passes
// must hold only names that stay inside its folder.
#include "core/UpgradePackage.h"
#include <QDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UpgradePackage::Limits limits;
    limits.maxEntries = 64;
    limits.maxEntrySize = 256 * 1024; // small, so that inflating stays quick
    limits.maxTotalSize = 1024 * 1024;
    const UpgradePackage::Result r = UpgradePackage::inspect(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), limits);
    if (r.ok != r.reason.isEmpty())
        std::abort(); // a refusal always says why, a success never
    if (!r.entry.isEmpty() && r.ok)
        std::abort();
    // The same bytes as one entry name: a name that passes stays inside the package folder.
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString root = QStringLiteral("/upgrade/package");
    if (UpgradePackage::nameProblem(name).isEmpty() &&
        !QDir::cleanPath(root + QLatin1Char('/') + name).startsWith(root + QLatin1Char('/')))
        std::abort();
    return 0;
}
