/*
 * Reads and writes the catalogue update of an upgrade animation: one line number in section Config
 * and one replacement line per language in section Country. country serves the line for a language
 * name written in any letter case.
 */
#include "core/TIniOptionsUpAnmi.h"
#include "core/IniFile.h"

namespace {
const QString Config = QStringLiteral("Config");
const QString Country = QStringLiteral("Country");
} // namespace

QStringList TIniOptionsUpAnmi::languages()
{
    return {QStringLiteral("ENGLISH"), QStringLiteral("FRANCAIS"), QStringLiteral("ITALIANO"),
            QStringLiteral("NEDERLANDS")};
}

QString TIniOptionsUpAnmi::country(const QString& language) const
{
    // Compared upper-cased, so "Francais" and "FRANCAIS" both give CountryFRANCAIS; a name outside
    // languages() gives an empty string.
    const QString l = language.toUpper();
    if (l == QLatin1String("ENGLISH"))
        return CountryENGLISH;
    if (l == QLatin1String("FRANCAIS"))
        return CountryFRANCAIS;
    if (l == QLatin1String("ITALIANO"))
        return CountryITALIANO;
    if (l == QLatin1String("NEDERLANDS"))
        return CountryNEDERLANDS;
    return {};
}

void TIniOptionsUpAnmi::LoadSettings(const IniFile* Ini)
{
    const TIniOptionsUpAnmi defaults;
    // Unlike SaveSettings, a null file is not ignored: every field goes back to its initializer.
    if (!Ini) {
        *this = defaults;
        return;
    }
    // Each read is given the fresh object's value as its default, not this object's current one.
    ConfigLine = Ini->readInteger(Config, QStringLiteral("Line"), defaults.ConfigLine);
    CountryENGLISH = Ini->readString(Country, QStringLiteral("ENGLISH"), defaults.CountryENGLISH);
    CountryFRANCAIS =
        Ini->readString(Country, QStringLiteral("FRANCAIS"), defaults.CountryFRANCAIS);
    CountryITALIANO =
        Ini->readString(Country, QStringLiteral("ITALIANO"), defaults.CountryITALIANO);
    CountryNEDERLANDS =
        Ini->readString(Country, QStringLiteral("NEDERLANDS"), defaults.CountryNEDERLANDS);
}

void TIniOptionsUpAnmi::SaveSettings(IniFile* Ini) const
{
    if (!Ini)
        return;
    Ini->writeInteger(Config, QStringLiteral("Line"), ConfigLine);
    Ini->writeString(Country, QStringLiteral("ENGLISH"), CountryENGLISH);
    Ini->writeString(Country, QStringLiteral("FRANCAIS"), CountryFRANCAIS);
    Ini->writeString(Country, QStringLiteral("ITALIANO"), CountryITALIANO);
    Ini->writeString(Country, QStringLiteral("NEDERLANDS"), CountryNEDERLANDS);
}

void TIniOptionsUpAnmi::LoadFromFile(const QString& FileName)
{
    IniFile ini;
    ini.load(FileName); // a missing file reads as one without keys
    LoadSettings(&ini);
}

void TIniOptionsUpAnmi::LoadFromBytes(const QByteArray& bytes)
{
    const IniFile ini = IniFile::fromBytes(bytes);
    LoadSettings(&ini);
}

bool TIniOptionsUpAnmi::SaveToFile(const QString& FileName, QString* error) const
{
    IniFile ini;
    // Loading first keeps the file's other sections and keys; only these five are rewritten.
    ini.load(FileName);
    SaveSettings(&ini);
    return ini.save(FileName, error);
}
