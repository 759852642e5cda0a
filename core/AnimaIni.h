#pragma once
// The settings of one animation in an upgrade package ("Config.ini" beside its data): the
// frame and mirror numbers sent with every chunk of the animation, and values that are read
// but change nothing.
#include <QString>
#include <cstdint>

class IniFile;

class TAnmiIniOptions
{
public:
    std::uint32_t FsettingStaticFrame = 37;
    std::uint32_t FsettingMirrorID = 1;
    double FsettingRatio = 0.5;
    double FsettingGama = 1.1;
    QString FCountryENGLISH = QStringLiteral("Animation 1");
    QString FCountryFRANCAIS = QStringLiteral("GRANDE ETOILE ROTATION");
    QString FCountryITALIANO = QStringLiteral("ANIMAZIONI 1");
    QString FCountryNEDERLANDS = QStringLiteral("ANIMATIE 1");

    std::uint32_t settingStaticFrame() const { return FsettingStaticFrame; }
    std::uint32_t settingMirrorID() const { return FsettingMirrorID; }

    // A missing key gives its default; so does a missing file, for every key.
    void LoadSettings(const IniFile* Ini);
    void SaveSettings(IniFile* Ini) const;
    void LoadFromFile(const QString& FileName);
    // Writes the same keys back; on failure the old file stays whole.
    bool SaveToFile(const QString& FileName, QString* error = nullptr) const;
};
