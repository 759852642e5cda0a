/*
 * Cuts a firmware or animation file into fixed-size chunks held in an UploadStaging, and reads,
 * writes and compares the versions shown before an upgrade. LoadFirmware ties the pieces together:
 * FindFirmwareImage picks the image, FirmwareVersionOf reads the version from its first eight
 * bytes, and LoadRecords stages the image in FirmwareChunkSize chunks. Any failure along that path
 * leaves the staging cleared. Version texts carry the user's decimal separator, and
 * NewVersionNotLower parses both texts back with that same separator before comparing them.
 */
#include "link/UploadFiles.h"
#include "core/AppPaths.h"
#include "core/Clock.h"
#include "link/DeviceAnswers.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstring>

std::size_t UploadStaging::chunkLength(std::size_t k) const
{
    // Example: a 600-byte file in 251-byte chunks gives 3 records; the last holds 600 % 251 = 98
    // bytes. A 502-byte file has remainder 0, so its last record is a full 251.
    if (k >= UploadRecords.size() || chunkSize == 0)
        return 0;
    if (k + 1 < UploadRecords.size())
        return chunkSize;
    const std::size_t rest = UploadTotalSize % chunkSize;
    return rest == 0 ? chunkSize : rest;
}

void UploadStaging::clear()
{
    UploadRecords.clear();
    UploadTotalSize = 0;
    chunkSize = 0;
}

bool LoadRecords(const QString& path, std::size_t chunk, UploadStaging& staging)
{
    staging.clear();
    const QString upper = path.toUpper();
    if (!upper.contains(QLatin1String(".BIN")) && !upper.contains(QLatin1String(".TXTBIN")))
        return false;
    // A chunk must fit the record's 1025-byte array, because each record receives its bytes by
    // memcpy.
    if (chunk == 0 || chunk > FileFrameRecord{}.FFArray.size())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    // The total must fit the 32-bit UploadTotalSize.
    if (f.error() != QFileDevice::NoError || bytes.size() > qint64(UINT32_MAX))
        return false;
    const std::size_t s = std::size_t(bytes.size());
    // Ceiling division: 600 bytes gives (600 + 250) / 251 = 3 records. An empty file gives no
    // records, yet the load still returns true with size 0.
    staging.UploadRecords.resize((s + chunk - 1) / chunk);
    for (std::size_t k = 0; k < staging.UploadRecords.size(); ++k) {
        // The new records are value-initialised after clear(), so the tail of the last chunk stays
        // zero.
        const std::size_t n = std::min(chunk, s - chunk * k);
        std::memcpy(staging.UploadRecords[k].FFArray.data(), bytes.constData() + chunk * k, n);
    }
    staging.UploadTotalSize = std::uint32_t(s);
    staging.chunkSize = chunk;
    return true;
}

QString FindFirmwareImage(const QString& packageFolder, const QString& prefix)
{
    if (prefix.isEmpty())
        return {};
    // Hidden files are included, and name order makes the first match the same on every run.
    const QDir bin(AppPaths::resolve(packageFolder, {QStringLiteral("bin")}));
    const QFileInfoList images =
        bin.entryInfoList({QStringLiteral("*.bin")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& fi : images)
        if (fi.fileName().contains(prefix))
            return fi.filePath();
    return {};
}

double FirmwareVersion(const QByteArray& image)
{
    if (image.size() < 8)
        return 0;
    const auto b = [&image](int i) { return std::uint8_t(image.at(i)); };
    // The same reading as the version a cross reports, so the two compare.
    const std::optional<double> v =
        HardwareVersionFromPayload(b(4), b(5), b(6), b(7), QLatin1Char('.'));
    // A version that cannot be read becomes 0, which LoadFirmware takes to mean no usable image.
    return v ? *v : 0;
}

double FirmwareVersionOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // Only the eight header bytes are read, not the whole image.
    return FirmwareVersion(f.read(8));
}

double LoadFirmware(const QString& packageFolder, const QString& prefix, UploadStaging& staging)
{
    staging.clear();
    const QString image = FindFirmwareImage(packageFolder, prefix);
    if (image.isEmpty())
        return 0;
    const double version = FirmwareVersionOf(image);
    // Staging is cleared again because LoadRecords may have failed after partly filling it.
    if (version == 0 || !LoadRecords(image, FirmwareChunkSize, staging)) {
        staging.clear();
        return 0;
    }
    return version;
}

QString CurrentVersionText(double version, QChar decimalSeparator)
{
    // Shortest form: 1.5 gives "1.5", or "1,5" with a comma separator. NewVersionText gives
    // "1,500" for the same value.
    return QString::number(version, 'f', QLocale::FloatingPointShortest)
        .replace(QLatin1Char('.'), decimalSeparator);
}

QString NewVersionText(double version, QChar decimalSeparator)
{
    return QString::number(version, 'f', 3).replace(QLatin1Char('.'), decimalSeparator);
}

bool NewVersionNotLower(const QString& current, const QString& next, QChar decimalSeparator)
{
    const std::optional<double> c = ParseLocaleDecimal(current.trimmed(), decimalSeparator);
    const std::optional<double> n = ParseLocaleDecimal(next.trimmed(), decimalSeparator);
    // With ',' as separator, "1,5" against "1,500" gives 1.5 >= 1.5, so the row is upgraded. Any
    // text that does not parse gives false.
    return c && n && *n >= *c;
}

QChar VersionSeparator()
{
    // Any decimal separator other than a comma falls back to a point.
    return localeSeparators().decimal == QLatin1Char(',') ? QLatin1Char(',') : QLatin1Char('.');
}
