#pragma once
// Builds real upgrade packages (.cross ZIP archives) with libzip: a whole package with firmware
// images and animations for two cross models, and the hostile archives a package must never
// get past the checks with.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace TestPackages {

struct Entry
{
    QString name;
    QByteArray data;
    enum Kind { File, Folder, Symlink } kind = File;
    bool stored = false; // not compressed
};

class Builder
{
public:
    Builder& file(const QString& name, const QByteArray& data, bool stored = false);
    Builder& folder(const QString& name);
    Builder& symlink(const QString& name, const QString& target);
    const std::vector<Entry>& entries() const { return entries_; }

    // The archive; false and why when libzip refused to write it.
    bool write(const QString& fileName, QString* error = nullptr) const;
    QByteArray bytes() const;

private:
    std::vector<Entry> entries_;
};

// A firmware image of `size` bytes whose bytes 4..7 carry the version (when it is that long);
// the other bytes count up, so every chunk differs.
QByteArray firmwareImage(int size, std::array<std::uint8_t, 4> version);
// Animation data of `size` bytes.
QByteArray animationData(int size, std::uint8_t seed);
// A real animated GIF: a dot that moves along the cross's bar in the given colour.
QByteArray gifClip(const QColor& colour);

// What the standard package holds.
struct Contents
{
    QStringList prefixes = {QStringLiteral("QV0"), QStringLiteral("KM0")};
    std::array<std::uint8_t, 4> version = {0x00, 0x00, 0x02, 0x00}; // 2.0
    int firmwareSize = 503;
    int animationSize = 476;
};

// bin/<P>_firmware.bin for both models; AnimData/26 for both models and AnimData/27 for the
// second only, each with clips (GIFs under .swf names) and FlashInfo.ini replacing catalogue
// lines 19 and 20 in the four languages.
Builder standardPackage(const Contents& contents = {});
// The catalogue line the standard package writes for an animation number and language.
QString catalogueLine(int number, const QString& language);

// Rewrites the uncompressed size an entry declares, in its local header and in the central
// directory alike, so the archive stays consistent and only the size lies.
QByteArray withDeclaredSize(const QByteArray& zip, const QString& entry, std::uint32_t size);

// The hostile packages: name → archive bytes.
struct Hostile
{
    QString name;
    QByteArray bytes;
    QString refusedEntry; // the entry the refusal names; empty when the archive as a whole
};
std::vector<Hostile> hostilePackages();

} // namespace TestPackages
