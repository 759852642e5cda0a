#pragma once
// Upgrade packages: ZIP archives named N.cross, unpacked into UpGrade/N/ in the folder the
// program writes to. A package comes from outside, so nothing is written until every entry has
// passed: no absolute path, drive letter, backslash, colon, control character or dot-only component
// (".."), no link or special file, nothing encrypted, no more entries and no larger entries
// than the limits below. The entries are then unpacked into a fresh hidden folder inside
// UpGrade, counting the bytes each really holds against what it declares, and only a whole
// unpacking takes the place of UpGrade/N/. Nothing is ever written outside UpGrade.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace UpgradePackage {

struct Limits
{
    qint64 maxEntries = 4096;
    qint64 maxEntrySize = 16 * 1024 * 1024; // a firmware image, animation data or a clip
    qint64 maxTotalSize = 128 * 1024 * 1024;
    qint64 maxNameLength = 1024; // bytes of an entry's name
};

struct Result
{
    bool ok = false;
    QString folder; // the package folder, when ok
    QString entry;  // the entry that was refused, if one was
    QString reason; // why the package was refused
    explicit operator bool() const { return ok; }
    // For the user: the package, the entry and why.
    QString message(const QString& archiveName) const;
};

// N, the folder name of a package: the archive's name without its extension. Empty when that
// is not a plain file name ("", ".", "..", or with a separator, colon or control character).
QString packageName(const QString& archivePath);

// Why an entry name is refused; empty when it is fine. A name ending in "/" is a folder.
QString nameProblem(const QString& name, const Limits& limits = {});

// Every check of install() on an archive in memory, reading every entry to its end, without
// writing anything.
Result inspect(const QByteArray& archive, const Limits& limits = {});

// Checks the archive and unpacks it into upgradeFolder/N, replacing a folder of that name left
// by an earlier upgrade. On refusal upgradeFolder/N is as it was.
Result install(const QString& archivePath, const QString& upgradeFolder, const Limits& limits = {});

} // namespace UpgradePackage
