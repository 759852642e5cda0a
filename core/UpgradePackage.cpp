/*
 * Checks and unpacks ZIP upgrade packages with libzip. An archive, opened from a file or from
 * memory, first goes through checkEntries, which vets every entry's name, type, encryption,
 * compression, declared size and uniqueness and collects the ones to keep. Only then does
 * readEntry stream data, holding each entry to its declared size through a sink. inspect reads
 * every file into a sink that keeps nothing, so a package in memory is proved whole without
 * touching the disk. install unpacks into a hidden temporary folder beside the target and swaps it
 * in with putInPlace.
 */
#include "core/UpgradePackage.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include <zip.h>

namespace UpgradePackage {

namespace {

// Size of each read from an entry, and of the buffer readEntry holds for it.
constexpr qint64 ReadBlock = 64 * 1024;

// File type bits of the Unix mode a ZIP made on Unix keeps in the high half of an entry's
// external attributes (the archive's format, whatever system reads it).
constexpr zip_uint32_t TypeMask = 0170000;
constexpr zip_uint32_t TypeLink = 0120000;
constexpr zip_uint32_t TypeFile = 0100000;
constexpr zip_uint32_t TypeFolder = 0040000;

// An entry that passed checkEntries: index is its position in the archive, and folder comes from a
// trailing slash in its name.
struct Entry
{
    zip_uint64_t index;
    QString name;
    bool folder;
    qint64 size; // as declared
};

struct ZipCloser
{
    void operator()(zip_t* z) const
    {
        if (z)
            zip_discard(z); // read only: nothing to write back
    }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

Result refused(const QString& entry, const QString& reason)
{
    Result r;
    r.entry = entry;
    r.reason = reason;
    return r;
}

QString openError(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return QStringLiteral("it is damaged or not a ZIP archive (%1)").arg(text);
}

// True for an empty string too, since no character fails the test; callers that care test for
// emptiness first.
bool allDots(const QString& s)
{
    for (QChar c : s)
        if (c != QLatin1Char('.'))
            return false;
    return true;
}

// Unix file type bits of an entry made on a Unix system; 0 when it says none.
zip_uint32_t unixType(zip_t* z, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // An archive made elsewhere, or one whose attributes cannot be read, gives 0, and the type
    // checks let 0 through.
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) != 0 ||
        opsys != ZIP_OPSYS_UNIX)
        return 0;
    // The mode sits in the high 16 bits, and the mask keeps only its type: a regular file of mode
    // 0100644 gives 0100000, TypeFile.
    return (attributes >> 16) & TypeMask;
}

// Every entry passes before anything is read or written.
Result checkEntries(zip_t* z, const Limits& limits, std::vector<Entry>& entries)
{
    const zip_int64_t count = zip_get_num_entries(z, 0);
    if (count < 0)
        return refused({}, QStringLiteral("its list of entries cannot be read"));
    if (count == 0) // an empty file reads as an empty archive
        return refused({}, QStringLiteral("it is empty"));
    if (count > limits.maxEntries)
        return refused({}, QStringLiteral("it holds %1 entries; at most %2 are accepted")
                               .arg(count)
                               .arg(limits.maxEntries));
    QHash<QString, bool> seen; // name → is a folder
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // A stat that fails or gives no name stops the check, and the entry is named by its
        // position counted from 1, such as #3.
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return refused(
                QStringLiteral("#%1").arg(i + 1),
                QStringLiteral("cannot be read (%1)").arg(QString::fromUtf8(zip_strerror(z))));
        const QString name = QString::fromUtf8(st.name);
        const QString problem = nameProblem(name, limits);
        if (!problem.isEmpty())
            return refused(name, problem);
        // A folder is known by its trailing slash; a Unix folder type without one is refused
        // below.
        const bool folder = name.endsWith(QLatin1Char('/'));
        const zip_uint32_t type = unixType(z, zip_uint64_t(i));
        if (type == TypeLink)
            return refused(name, QStringLiteral("is a symbolic link"));
        if (type != 0 && type != TypeFile && type != TypeFolder)
            return refused(name, QStringLiteral("is a special file"));
        if (type == TypeFolder && !folder)
            return refused(name, QStringLiteral("is a folder without a folder's name"));
        // Encryption and compression are tested only when libzip marks them valid, and a folder's
        // compression is not tested since it holds no data.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return refused(name, QStringLiteral("is encrypted"));
        if (!folder && (st.valid & ZIP_STAT_COMP_METHOD) &&
            !zip_compression_method_supported(st.comp_method, 0))
            return refused(name,
                           QStringLiteral("is compressed with a method this program cannot read"));
        if (!(st.valid & ZIP_STAT_SIZE))
            return refused(name, QStringLiteral("does not declare its size"));
        // maxEntrySize bounds one entry and maxTotalSize the sum of all; both use the header's
        // figure, which readEntry later holds the data to.
        if (st.size > zip_uint64_t(limits.maxEntrySize))
            return refused(name, QStringLiteral("declares %1 bytes; at most %2 are accepted")
                                     .arg(st.size)
                                     .arg(limits.maxEntrySize));
        if (folder && st.size != 0)
            return refused(name, QStringLiteral("is a folder that holds data"));
        total += qint64(st.size);
        if (total > limits.maxTotalSize)
            return refused(
                name,
                QStringLiteral("brings the package past %1 bytes in all").arg(limits.maxTotalSize));
        // Case folded: on the file systems of most users these are the same file. A folder
        // listed twice is harmless.
        const QString key = QDir::cleanPath(name).toCaseFolded();
        // Example: "Data/a.txt" then "data/A.TXT" is refused; "img/" twice is kept once, but a
        // file "img" and then "img/" collide, since cleanPath drops the slash.
        const auto known = seen.constFind(key);
        if (known != seen.cend()) {
            if (folder && *known)
                continue;
            return refused(name, QStringLiteral("appears twice"));
        }
        seen.insert(key, folder);
        // Only entries that pass are kept, in archive order, which is the order unpack writes them
        // in.
        entries.push_back({zip_uint64_t(i), name, folder, qint64(st.size)});
    }
    return {true, {}, {}, {}};
}

// Reads an entry to its end, handing each block to the sink, and holds it to the size it
// declared: the header may lie, and a bomb must not get further than that.
Result readEntry(zip_t* z, const Entry& e, const std::function<bool(const char*, qint64)>& sink,
                 QString* sinkError)
{
    zip_file_t* f = zip_fopen_index(z, e.index, 0);
    if (!f)
        return refused(
            e.name, QStringLiteral("cannot be read (%1)").arg(QString::fromUtf8(zip_strerror(z))));
    std::vector<char> block(static_cast<std::size_t>(ReadBlock));
    qint64 total = 0;
    Result r{true, {}, {}, {}};
    for (;;) {
        // Never more than one byte past the declared size: that byte proves the lie.
        const qint64 want = std::min<qint64>(ReadBlock, e.size - total + 1);
        const zip_int64_t n = zip_fread(f, block.data(), zip_uint64_t(want));
        if (n < 0) {
            r = refused(
                e.name,
                QStringLiteral("cannot be read (%1)").arg(QString::fromUtf8(zip_file_strerror(f))));
            break;
        }
        if (n == 0)
            break;
        total += n;
        if (total > e.size) {
            r = refused(e.name,
                        QStringLiteral("holds more bytes than it declares (%1)").arg(e.size));
            break;
        }
        if (!sink(block.data(), n)) {
            r = refused(e.name, QStringLiteral("cannot be written (%1)").arg(*sinkError));
            break;
        }
    }
    // The file is closed on every path; a nonzero result is reported as a checksum mismatch only
    // when nothing failed before it.
    const int closed = zip_fclose(f);
    // An entry that ends early leaves a short total, such as 80 of 100, and is refused.
    if (r.ok && total != e.size)
        r = refused(
            e.name,
            QStringLiteral("holds fewer bytes than it declares (%1 of %2)").arg(total).arg(e.size));
    if (r.ok && closed != 0)
        r = refused(e.name, QStringLiteral("is damaged (its checksum does not match)"));
    return r;
}

Zip openFile(const QString& path, Result* failure)
{
    int code = 0;
    // ZIP_CHECKCONS has libzip check the archive's consistency while opening, so some damage is
    // caught here rather than while reading.
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z)
        *failure = refused({}, openError(code));
    return Zip(z);
}

Zip openBuffer(const QByteArray& bytes, Result* failure)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t* z = nullptr;
    if (src) {
        z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A source that failed to open an archive still belongs to the caller and is freed here;
        // once an archive is open, it owns the source.
        if (!z)
            zip_source_free(src);
    }
    if (!z)
        *failure = refused({}, openError(zip_error_code_zip(&error)));
    zip_error_fini(&error);
    return Zip(z);
}

// Removes a folder and what it holds; a link is removed, never followed.
void removeTree(const QString& path)
{
    const QFileInfo fi(path);
    // A link, even one to a folder, goes through QFile::remove, as does anything else that is not
    // a folder.
    if (fi.isSymLink() || !fi.isDir())
        QFile::remove(path);
    else
        QDir(path).removeRecursively();
}

// Unpacks the checked entries below root.
Result unpack(zip_t* z, const std::vector<Entry>& entries, const QString& root)
{
    for (const Entry& e : entries) {
        // Example: with root /u/.Pack-ab12 the entry "a/b.bin" lands at /u/.Pack-ab12/a/b.bin.
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + e.name);
        // The names passed their checks; this is the last word on where a file lands.
        if (!target.startsWith(root + QLatin1Char('/')))
            return refused(e.name, QStringLiteral("leads out of the package folder"));
        if (e.folder) {
            if (!QDir().mkpath(target))
                return refused(e.name, QStringLiteral("cannot be created as a folder"));
            continue;
        }
        if (!QDir().mkpath(QFileInfo(target).path()))
            return refused(e.name, QStringLiteral("cannot be written (its folder cannot be "
                                                  "created)"));
        QFile out(target);
        // NewOnly refuses a file that is already there, so no entry overwrites another inside the
        // fresh folder.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return refused(e.name, QStringLiteral("cannot be written (%1)").arg(out.errorString()));
        QString writeError;
        const Result r = readEntry(
            z, e,
            [&out, &writeError](const char* data, qint64 n) {
                if (out.write(data, n) == n)
                    return true;
                writeError = out.errorString();
                return false;
            },
            &writeError);
        if (!r)
            return r;
        if (!out.flush()) // a full disk shows here at the latest
            return refused(e.name, QStringLiteral("cannot be written (%1)").arg(out.errorString()));
    }
    return {true, {}, {}, {}};
}

// Puts the unpacked folder in place of the one of the same name, keeping the old one until
// the new one stands.
Result putInPlace(const QString& fresh, const QString& target)
{
    QString old;
    // A dangling link makes exists false but still holds the name, hence the second test.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        // The old folder moves to a hidden name in the same parent, such as /u/Pack to
        // /u/.Pack-old- followed by a fresh UUID.
        old = QFileInfo(target).path() + QStringLiteral("/.") + QFileInfo(target).fileName() +
              QStringLiteral("-old-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!QDir().rename(target, old))
            return refused({}, QStringLiteral("the folder %1 left by an earlier upgrade cannot "
                                              "be replaced")
                                   .arg(QDir::toNativeSeparators(target)));
    }
    if (!QDir().rename(fresh, target)) {
        // If the new folder cannot take the name, the old one is moved back to it before the
        // refusal.
        if (!old.isEmpty())
            QDir().rename(old, target);
        return refused({}, QStringLiteral("the folder %1 cannot be created")
                               .arg(QDir::toNativeSeparators(target)));
    }
    if (!old.isEmpty())
        removeTree(old);
    return {true, target, {}, {}};
}

} // namespace

QString Result::message(const QString& archiveName) const
{
    if (ok)
        return {};
    const QString package = QStringLiteral("The upgrade package \"%1\" cannot be used: ")
                                .arg(QDir::toNativeSeparators(archiveName));
    // Example: with no entry the text ends "cannot be used: it is empty."; with entry "a/b" it
    // ends "its entry "a/b" is encrypted."
    if (entry.isEmpty())
        return package + reason + QLatin1Char('.');
    return package + QStringLiteral("its entry \"%1\" %2.").arg(entry, reason);
}

QString packageName(const QString& archivePath)
{
    // completeBaseName drops only the last suffix: "Pack.v2.zip" gives "Pack.v2", while ".zip"
    // gives an empty name and is refused.
    const QString n = QFileInfo(archivePath).completeBaseName();
    if (n.isEmpty() || allDots(n))
        return {};
    // Control characters and path or drive separators are refused, so the name stays a single
    // folder inside the upgrade folder.
    for (QChar c : n)
        if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
            c == QLatin1Char(':'))
            return {};
    return n;
}

QString nameProblem(const QString& name, const Limits& limits)
{
    // The checks run in this order, and the first problem found is the one reported.
    if (name.isEmpty())
        return QStringLiteral("has an empty name");
    // The limit counts UTF-8 bytes, not characters: a name of 100 "é" is 200 bytes.
    if (name.toUtf8().size() > limits.maxNameLength)
        return QStringLiteral("has a name longer than %1 bytes").arg(limits.maxNameLength);
    if (name.startsWith(QLatin1Char('/')))
        return QStringLiteral("is an absolute path");
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return QStringLiteral("starts with a drive letter");
    for (QChar c : name) {
        if (c == QLatin1Char('\\'))
            return QStringLiteral("holds a backslash");
        if (c == QLatin1Char(':'))
            return QStringLiteral("holds a colon");
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return QStringLiteral("holds a control character");
    }
    // "a//b" gives an empty component, and "a/./b" or "a/.../b" a component of dots; a trailing
    // slash alone is allowed.
    QStringList parts = name.split(QLatin1Char('/'));
    if (name.endsWith(QLatin1Char('/')))
        parts.removeLast(); // the mark of a folder
    for (const QString& p : parts) {
        if (p.isEmpty())
            return QStringLiteral("has an empty path component");
        if (p == QLatin1String(".."))
            return QStringLiteral("holds \"..\", which leads out of the package folder");
        if (allDots(p))
            return QStringLiteral("has a path component made of dots only");
    }
    return {};
}

// Nothing is written: every file entry is read in full into a sink that drops it, so sizes and
// checksums are checked as unpacking would check them.
Result inspect(const QByteArray& archive, const Limits& limits)
{
    Result failure;
    Zip z = openBuffer(archive, &failure);
    if (!z)
        return failure;
    std::vector<Entry> entries;
    Result r = checkEntries(z.get(), limits, entries);
    if (!r)
        return r;
    for (const Entry& e : entries) {
        if (e.folder)
            continue;
        QString unused;
        r = readEntry(
            z.get(), e, [](const char*, qint64) { return true; }, &unused);
        if (!r)
            return r;
    }
    return r;
}

Result install(const QString& archivePath, const QString& upgradeFolder, const Limits& limits)
{
    // The package folder is named after the archive, so a name that cannot be a folder stops
    // everything before the archive is opened.
    const QString n = packageName(archivePath);
    if (n.isEmpty())
        return refused({}, QStringLiteral("its name \"%1\" cannot name a folder")
                               .arg(QFileInfo(archivePath).completeBaseName()));
    Result failure;
    Zip z = openFile(archivePath, &failure);
    if (!z)
        return failure;
    std::vector<Entry> entries;
    Result r = checkEntries(z.get(), limits, entries);
    if (!r)
        return r;

    const QString root = QDir::cleanPath(upgradeFolder);
    // The upgrade folder is created when missing, and the isDir test makes sure the path really is
    // a folder.
    if (!QDir().mkpath(root) || !QFileInfo(root).isDir())
        return refused(
            {},
            QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(root)));
    // Beside its final place, so that putting it there is a rename on the same disk.
    QTemporaryDir fresh(root + QStringLiteral("/.") + n + QStringLiteral("-XXXXXX"));
    // QTemporaryDir replaces XXXXXX with random characters, giving a hidden folder such as
    // root/.Pack-a1B2c3.
    if (!fresh.isValid())
        return refused({}, QStringLiteral("no temporary folder can be made in %1 (%2)")
                               .arg(QDir::toNativeSeparators(root), fresh.errorString()));
    r = unpack(z.get(), entries, QDir::cleanPath(fresh.path()));
    if (!r)
        return r; // the temporary folder goes with `fresh`
    // The fresh folder becomes root/n: an archive /dl/Pack.zip installs as the folder Pack inside
    // the upgrade folder.
    r = putInPlace(fresh.path(), root + QLatin1Char('/') + n);
    if (r)
        fresh.setAutoRemove(false); // it is the package folder now
    return r;
}

} // namespace UpgradePackage
