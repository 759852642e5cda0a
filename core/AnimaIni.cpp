#include "core/AnimaIni.h"
#include "core/IniFile.h"
#include <QCoreApplication>

namespace {
const QString kSetting = QStringLiteral("setting");
const QString kCountry = QStringLiteral("Country");

std::uint32_t readUnsigned(const IniFile& ini, const QString& key, std::uint32_t def)
{
    if (!ini.hasKey(kSetting, key))
        return def;
    int v = 0;
    if (!IniFile::parseInteger(ini.readString(kSetting, key), &v))
        return def;
    return std::uint32_t(v); // a negative value wraps, as the 32-bit field stores it
}

// Reals as other programs write them: a point or a comma before the decimals.
double readReal(const IniFile& ini, const QString& key, double def)
{
    QString t = ini.readString(kSetting, key).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : def;
}
} // namespace

void TAnmiIniOptions::LoadSettings(const IniFile* Ini)
{
    if (!Ini)
        return;
    const TAnmiIniOptions d;
    FsettingStaticFrame = readUnsigned(*Ini, QStringLiteral("StaticFrame"), d.FsettingStaticFrame);
    FsettingMirrorID = readUnsigned(*Ini, QStringLiteral("MirrorID"), d.FsettingMirrorID);
    FsettingRatio = readReal(*Ini, QStringLiteral("Ratio"), d.FsettingRatio);
    FsettingGama = readReal(*Ini, QStringLiteral("Gama"), d.FsettingGama);
    FCountryENGLISH = Ini->readString(kCountry, QStringLiteral("ENGLISH"), d.FCountryENGLISH);
    FCountryFRANCAIS = Ini->readString(kCountry, QStringLiteral("FRANCAIS"), d.FCountryFRANCAIS);
    FCountryITALIANO = Ini->readString(kCountry, QStringLiteral("ITALIANO"), d.FCountryITALIANO);
    FCountryNEDERLANDS =
        Ini->readString(kCountry, QStringLiteral("NEDERLANDS"), d.FCountryNEDERLANDS);
}

void TAnmiIniOptions::SaveSettings(IniFile* Ini) const
{
    if (!Ini)
        return;
    Ini->writeString(kSetting, QStringLiteral("StaticFrame"), QString::number(FsettingStaticFrame));
    Ini->writeString(kSetting, QStringLiteral("MirrorID"), QString::number(FsettingMirrorID));
    Ini->writeString(kSetting, QStringLiteral("Ratio"), QString::number(FsettingRatio, 'g', 15));
    Ini->writeString(kSetting, QStringLiteral("Gama"), QString::number(FsettingGama, 'g', 15));
    Ini->writeString(kCountry, QStringLiteral("ENGLISH"), FCountryENGLISH);
    Ini->writeString(kCountry, QStringLiteral("FRANCAIS"), FCountryFRANCAIS);
    Ini->writeString(kCountry, QStringLiteral("ITALIANO"), FCountryITALIANO);
    Ini->writeString(kCountry, QStringLiteral("NEDERLANDS"), FCountryNEDERLANDS);
}

void TAnmiIniOptions::LoadFromFile(const QString& FileName)
{
    IniFile ini;
    ini.load(FileName); // an unreadable file reads as an empty one
    *this = TAnmiIniOptions{};
    LoadSettings(&ini);
}

AnmiIniSaveResult TAnmiIniOptions::SaveToFile(const QString& FileName) const
{
    IniFile ini;
    ini.load(FileName);
    SaveSettings(&ini);
    AnmiIniSaveResult result;
    QString why;
    if (!ini.save(FileName, &why)) {
        result.ok = false;
        result.error =
            QCoreApplication::translate("AnimaIni", "Cannot write %1: %2").arg(FileName, why);
    }
    return result;
}

TAnmiIniOptions& AnmiIniOptions()
{
    static TAnmiIniOptions instance;
    return instance;
}
