/*
 * Builds zip-format upgrade packages for the upgrade tests: a Builder collects folder, file and
 * symlink entries in order and writes them with libzip, either to a file or, through a temporary
 * file, into bytes. Helpers make fixed byte patterns for firmware images and animation data, tiny
 * GIF clips and catalogue lines, and standardPackage() puts them together in the layout the
 * upgrade expects. hostilePackages() starts mostly from that standard layout and adds a bad path,
 * a symlink, a false size, a bomb, a flood of entries or broken bytes, patching sizes in place
 * with withDeclaredSize().
 */
#include "support/UpgradePackageBuilder.h"
#include "tools/content/GifWriter.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <zip.h>

namespace TestPackages {

Builder& Builder::file(const QString& name, const QByteArray& data, bool stored)
{
    // Entries are only recorded here; nothing touches the archive until write(), so the order of
    // calls is the order of the entries.
    entries_.push_back({name, data, Entry::File, stored});
    return *this;
}

Builder& Builder::folder(const QString& name)
{
    entries_.push_back({name, {}, Entry::Folder, false});
    return *this;
}

Builder& Builder::symlink(const QString& name, const QString& target)
{
    // A symlink's data is its target text, always stored uncompressed.
    entries_.push_back({name, target.toUtf8(), Entry::Symlink, true});
    return *this;
}

bool Builder::write(const QString& fileName, QString* error) const
{
    int code = 0;
    // ZIP_TRUNCATE replaces any existing file rather than adding to it.
    zip_t* z = zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // Every failure path goes through here, so a partly written archive is discarded and never
    // left on disk.
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        if (z)
            zip_discard(z);
        return false;
    };
    if (!z)
        return fail(QStringLiteral("cannot create %1").arg(fileName));
    for (const Entry& e : entries_) {
        const QByteArray name = e.name.toUtf8();
        zip_int64_t index = -1;
        if (e.kind == Entry::Folder) {
            index = zip_dir_add(z, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The entries outlive the archive until zip_close, which reads them.
            zip_source_t* src =
                zip_source_buffer(z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
            // With a final argument of 0, libzip does not free the buffer, so e.data must stay
            // unchanged until zip_close; the entries belong to this const Builder, which lives
            // through the whole call.
            if (!src)
                return fail(QStringLiteral("no source for %1").arg(e.name));
            index = zip_file_add(z, name.constData(), src, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                // The source was not taken over by the failed add, so it is freed here.
                zip_source_free(src);
                return fail(
                    QStringLiteral("%1: %2").arg(e.name, QString::fromUtf8(zip_strerror(z))));
            }
            if (e.stored)
                zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
            // The upper 16 bits of the external attributes hold the Unix mode; 0120777 marks a
            // symlink with every permission bit set.
            if (e.kind == Entry::Symlink)
                zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(0120777) << 16);
        }
        // Covers a failed zip_dir_add, whose index has not been checked yet.
        if (index < 0)
            return fail(QStringLiteral("%1: %2").arg(e.name, QString::fromUtf8(zip_strerror(z))));
    }
    // Compression and writing happen only now, so errors about entry data can surface here.
    if (zip_close(z) != 0)
        return fail(QStringLiteral("cannot write %1: %2")
                        .arg(fileName, QString::fromUtf8(zip_strerror(z))));
    return true;
}

QByteArray Builder::bytes() const
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("package.cross"));
    // An empty array means the archive could not be written; the temporary folder and file are
    // removed when dir goes out of scope.
    if (!write(path))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray firmwareImage(int size, std::array<std::uint8_t, 4> version)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 7 + i / 251);
    // The four version bytes go at offsets 4 to 7, and only those that fit: a 6-byte image gets
    // just two of them.
    for (int i = 0; i < 4 && 4 + i < size; ++i)
        b[4 + i] = char(version[std::size_t(i)]);
    return b;
}

QByteArray animationData(int size, std::uint8_t seed)
{
    QByteArray b(size, '\0');
    // Like firmwareImage but offset by seed, so each animation file in a package differs from the
    // others.
    for (int i = 0; i < size; ++i)
        b[i] = char(seed + i * 13 + i / 238);
    return b;
}

QByteArray gifClip(const QColor& colour)
{
    // The cross's bar, 16 × 4 dots, with one lit dot running along it.
    std::vector<QImage> frames;
    // Frame x lights column x across all 4 rows, so 16 frames move the lit dot from left to right.
    for (int x = 0; x < 16; ++x) {
        QImage f(16, 4, QImage::Format_RGB32);
        f.fill(Qt::black);
        for (int y = 0; y < 4; ++y)
            f.setPixel(x, y, colour.rgb());
        frames.push_back(f);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.gif"));
    if (!writeAnimatedGif(path, frames, {Qt::black, colour}, 8))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString catalogueLine(int number, const QString& language)
{
    const QString name = language == QLatin1String("FRANCAIS")     ? QStringLiteral("Étoile %1")
                         : language == QLatin1String("NEDERLANDS") ? QStringLiteral("Ster %1")
                         : language == QLatin1String("ITALIANO")   ? QStringLiteral("Stella %1")
                                                                   : QStringLiteral("Star %1");
    // For number 26 and FRANCAIS this gives "Étoile 26,26,0,26,1,1"; any language not listed gets
    // the English name.
    return QStringLiteral("%1,%2,0,%2,1,1").arg(name.arg(number)).arg(number);
}

Builder standardPackage(const Contents& c)
{
    Builder b;
    b.folder(QStringLiteral("bin/"));
    for (const QString& p : c.prefixes)
        b.file(QStringLiteral("bin/%1_firmware.bin").arg(p),
               firmwareImage(c.firmwareSize, c.version));
    const struct
    {
        int number;
        int line;
        QStringList prefixes;
    } animations[] = {{26, 19, c.prefixes}, {27, 20, c.prefixes.mid(1)}};
    // The seed rises with each data file across both animations, so no two data files share the
    // same bytes.
    std::uint8_t seed = 1;
    for (const auto& a : animations) {
        const QString d = QString::number(a.number);
        const QString folder = QStringLiteral("AnimData/") + d + QLatin1Char('/');
        for (const QString& p : a.prefixes) {
            b.file(folder + p + QLatin1Char('/') + d + QStringLiteral(".txtbin"),
                   animationData(c.animationSize, seed++));
            // For animation 26 this gives StaticFrame=66 and MirrorID=1; for 27 it gives 67 and 2.
            b.file(folder + p + QStringLiteral("/Config.ini"),
                   QStringLiteral("[setting]\r\nStaticFrame=%1\r\nMirrorID=%2\r\nRatio=0.5\r\n"
                                  "Gama=1.1\r\n")
                       .arg(40 + a.number)
                       .arg(a.number % 2 + 1)
                       .toUtf8());
        }
        b.file(folder + QStringLiteral("flash/") + d + QStringLiteral("_Green.swf"),
               gifClip(QColor(0, 255, 0)));
        b.file(folder + QStringLiteral("flash/") + d + QStringLiteral("_White.swf"),
               gifClip(QColor(255, 255, 255)));
        QString info = QStringLiteral("[Config]\r\nLine=%1\r\n[Country]\r\n").arg(a.line);
        for (const char* l : {"ENGLISH", "FRANCAIS", "ITALIANO", "NEDERLANDS"})
            info += QStringLiteral("%1=%2\r\n")
                        .arg(QLatin1String(l), catalogueLine(a.number, QLatin1String(l)));
        b.file(folder + QStringLiteral("flash/FlashInfo.ini"), info.toUtf8());
    }
    return b;
}

namespace {

std::uint32_t le32(const QByteArray& b, qsizetype at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t le16(const QByteArray& b, qsizetype at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}
void put32(QByteArray& b, qsizetype at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}

} // namespace

QByteArray withDeclaredSize(const QByteArray& zip, const QString& entry, std::uint32_t size)
{
    QByteArray out = zip;
    const QByteArray name = entry.toUtf8();
    // Every byte offset is tried, so a header is found wherever it sits, and each record whose
    // name matches is patched.
    for (qsizetype at = 0; at + 46 <= out.size(); ++at) {
        const std::uint32_t sig = le32(out, at);
        // In the local header, the name length is at offset 26, the name starts at 30 and the
        // uncompressed size is at 22; in the central directory record, these are 28, 46 and 24.
        // Compressed size and CRC are left as they were, so only the declared size is false.
        if (sig == 0x04034b50 && out.mid(at + 30, le16(out, at + 26)) == name)
            put32(out, at + 22, size); // local header
        else if (sig == 0x02014b50 && out.mid(at + 46, le16(out, at + 28)) == name)
            put32(out, at + 24, size); // central directory
    }
    return out;
}

std::vector<Hostile> hostilePackages()
{
    std::vector<Hostile> out;
    // Each of these is a normal standard package plus one entry at a bad path, holding "x" unless
    // other data is given.
    auto package = [&](const QString& bad, const QByteArray& data = QByteArray("x")) {
        Builder b = standardPackage();
        b.file(bad, data);
        return b.bytes();
    };
    out.push_back({QStringLiteral("dot-dot"), package(QStringLiteral("../escaped.txt")),
                   QStringLiteral("../escaped.txt")});
    out.push_back({QStringLiteral("dot-dot-inside"),
                   package(QStringLiteral("AnimData/26/../../../escaped.txt")),
                   QStringLiteral("AnimData/26/../../../escaped.txt")});
    out.push_back({QStringLiteral("absolute"), package(QStringLiteral("/tmp/escaped.txt")),
                   QStringLiteral("/tmp/escaped.txt")});
    out.push_back({QStringLiteral("drive-letter"), package(QStringLiteral("C:/escaped.txt")),
                   QStringLiteral("C:/escaped.txt")});
    out.push_back({QStringLiteral("backslash"), package(QStringLiteral("..\\escaped.txt")),
                   QStringLiteral("..\\escaped.txt")});
    {
        Builder b = standardPackage();
        b.symlink(QStringLiteral("bin/link.bin"), QStringLiteral("../../../../etc/passwd"));
        out.push_back({QStringLiteral("symlink"), b.bytes(), QStringLiteral("bin/link.bin")});
    }
    {
        // Declares fewer bytes than it holds.
        Builder b = standardPackage();
        // At 100000 bytes, the entry lies in both directions: declared as 1000 it is too small,
        // declared as 200000 it is too big.
        b.file(QStringLiteral("bin/ZZ9_big.bin"), QByteArray(100000, 'A'));
        out.push_back({QStringLiteral("size-lies-low"),
                       withDeclaredSize(b.bytes(), QStringLiteral("bin/ZZ9_big.bin"), 1000),
                       QStringLiteral("bin/ZZ9_big.bin")});
        out.push_back({QStringLiteral("size-lies-high"),
                       withDeclaredSize(b.bytes(), QStringLiteral("bin/ZZ9_big.bin"), 200000),
                       QStringLiteral("bin/ZZ9_big.bin")});
    }
    {
        // 17 MiB of zeros in a few kilobytes: declared honestly, and declared as 1000 bytes.
        const QString name = QStringLiteral("AnimData/26/QV0/26.txtbin");
        Builder b;
        // Zeros compress to almost nothing, so the archive is small while the entry expands to 17
        // MiB.
        b.file(name, QByteArray(17 * 1024 * 1024, '\0'));
        const QByteArray bomb = b.bytes();
        out.push_back({QStringLiteral("zip-bomb"), bomb, name});
        out.push_back({QStringLiteral("zip-bomb-lying"), withDeclaredSize(bomb, name, 1000), name});
    }
    {
        Builder b;
        for (int i = 0; i < 10000; ++i)
            b.file(QStringLiteral("junk/%1.txt").arg(i), QByteArray::number(i), true);
        // The entry name is empty where the whole package is the fault and no single entry is.
        out.push_back({QStringLiteral("ten-thousand-entries"), b.bytes(), QString()});
    }
    {
        const QByteArray whole = standardPackage().bytes();
        // Keeps the first two thirds of the bytes and drops the end of the archive, where zip
        // keeps its central directory.
        out.push_back({QStringLiteral("truncated"), whole.left(whole.size() * 2 / 3), QString()});
    }
    // Plain repeated text with no zip structure at all.
    out.push_back({QStringLiteral("not-a-zip"),
                   QByteArray("This is a firmware upgrade, honestly.\r\n").repeated(20),
                   QString()});
    return out;
}

} // namespace TestPackages
