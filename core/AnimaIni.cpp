/*
 * Moves the settings of one animation between an IniFile and the TAnmiIniOptions fields, under the
 * setting and Country sections. LoadSettings takes each default from a freshly constructed object,
 * so a missing key gives the member initializer's value. The file wrappers load the existing file
 * before saving, so SaveSettings overwrites only its own keys.
 */
#include "core/AnimaIni.h"
#include "core/IniFile.h"

namespace {

const QString Setting = QStringLiteral("setting");
const QString Country = QStringLiteral("Country");

// Real numbers as the files are written: a point, or a comma from a French or Dutch desktop.
double readReal(const IniFile& ini, const QString& key, double def)
{
    QString text = ini.readString(Setting, key).trimmed();
    // Accepting a comma makes "1,1" read as 1.1 instead of failing; anything that is still not a
    // number gives def.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : def;
}

} // namespace

void TAnmiIniOptions::LoadSettings(const IniFile* Ini)
{
    // The member initializers are the defaults, for example 37 for StaticFrame.
    const TAnmiIniOptions defaults;
    // With no file, every field, the names included, goes back to its default.
    if (!Ini) {
        *this = defaults;
        return;
    }
    // Stored as 32-bit unsigned; a value that does not read as an integer keeps the default.
    FsettingStaticFrame = std::uint32_t(Ini->readInteger(Setting, QStringLiteral("StaticFrame"),
                                                         int(defaults.FsettingStaticFrame)));
    FsettingMirrorID = std::uint32_t(
        Ini->readInteger(Setting, QStringLiteral("MirrorID"), int(defaults.FsettingMirrorID)));
    FsettingRatio = readReal(*Ini, QStringLiteral("Ratio"), defaults.FsettingRatio);
    FsettingGama = readReal(*Ini, QStringLiteral("Gama"), defaults.FsettingGama);
    FCountryENGLISH = Ini->readString(Country, QStringLiteral("ENGLISH"), defaults.FCountryENGLISH);
    FCountryFRANCAIS =
        Ini->readString(Country, QStringLiteral("FRANCAIS"), defaults.FCountryFRANCAIS);
    FCountryITALIANO =
        Ini->readString(Country, QStringLiteral("ITALIANO"), defaults.FCountryITALIANO);
    FCountryNEDERLANDS =
        Ini->readString(Country, QStringLiteral("NEDERLANDS"), defaults.FCountryNEDERLANDS);
}

void TAnmiIniOptions::SaveSettings(IniFile* Ini) const
{
    if (!Ini)
        return;
    Ini->writeInteger(Setting, QStringLiteral("StaticFrame"), int(FsettingStaticFrame));
    Ini->writeInteger(Setting, QStringLiteral("MirrorID"), int(FsettingMirrorID));
    // QString::number is not localized, so the value is written with a point on any desktop, to
    // six significant digits.
    Ini->writeString(Setting, QStringLiteral("Ratio"), QString::number(FsettingRatio));
    Ini->writeString(Setting, QStringLiteral("Gama"), QString::number(FsettingGama));
    Ini->writeString(Country, QStringLiteral("ENGLISH"), FCountryENGLISH);
    Ini->writeString(Country, QStringLiteral("FRANCAIS"), FCountryFRANCAIS);
    Ini->writeString(Country, QStringLiteral("ITALIANO"), FCountryITALIANO);
    Ini->writeString(Country, QStringLiteral("NEDERLANDS"), FCountryNEDERLANDS);
}

void TAnmiIniOptions::LoadFromFile(const QString& FileName)
{
    IniFile ini;
    ini.load(FileName); // a missing file reads as one without keys
    LoadSettings(&ini);
}

bool TAnmiIniOptions::SaveToFile(const QString& FileName, QString* error) const
{
    IniFile ini;
    // Loading first keeps the file's other sections and keys; a missing file starts empty.
    ini.load(FileName);
    SaveSettings(&ini);
    return ini.save(FileName, error);
}
