#pragma once
// What the upload sends: a file cut into chunks, one record each; the firmware image of a cross
// model in a package folder and its version; and the versions compared before an upgrade.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t FirmwareChunkSize = 251;
constexpr std::size_t AnimationChunkSize = 238;

struct FileFrameRecord
{
    std::array<std::uint8_t, 1025> FFArray{};
};

// The file being uploaded: record k holds its bytes chunk·k .. chunk·k + chunk − 1 at the
// start of its array, the rest zero.
struct UploadStaging
{
    std::vector<FileFrameRecord> UploadRecords;
    std::uint32_t UploadTotalSize = 0; // of the file last loaded
    std::size_t chunkSize = 0;

    // Data bytes of record k: the chunk size, except for the last record, which holds what is
    // left of the file.
    std::size_t chunkLength(std::size_t k) const;
    std::uint32_t chunkOffset(std::size_t k) const { return std::uint32_t(chunkSize * k); }
    void clear();
};

// The record loader: fills the staging from the file (only files whose name holds ".bin" or
// ".txtbin", without regard to case). False, with the staging empty, when it cannot.
bool LoadRecords(const QString& path, std::size_t chunk, UploadStaging& staging);

// The first bin/*.bin of the package folder, in name order, whose name holds the serial
// prefix; empty when there is none.
QString FindFirmwareImage(const QString& packageFolder, const QString& prefix);

// The version an image carries in bytes 4..7: bytes 4, 5 and 6 in hexadecimal, the separator,
// byte 7 in decimal, read as a number (00 00 01 05 gives 1.5). 0 for an image shorter than 8
// bytes or one whose text does not read as a number.
double FirmwareVersion(const QByteArray& image);
// The version of an image file; 0 when it cannot be read.
double FirmwareVersionOf(const QString& path);

// The firmware loader: finds the image for the prefix, loads it into the staging and returns
// its version; 0, and the staging empty, when there is none or it cannot be read.
double LoadFirmware(const QString& packageFolder, const QString& prefix, UploadStaging& staging);

// The texts of the grid: the current version as the shortest decimal text, the new one with
// three decimals, both with the user's decimal separator.
QString CurrentVersionText(double version, QChar decimalSeparator);
QString NewVersionText(double version, QChar decimalSeparator);

// Whether a row is upgraded: both texts read as numbers the same way, and the new version not
// lower than the current one. False when either text is not a number.
bool NewVersionNotLower(const QString& current, const QString& next, QChar decimalSeparator);

// The separator the version texts use: the user's, when it is a comma, else a point.
QChar VersionSeparator();
