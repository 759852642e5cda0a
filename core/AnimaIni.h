#pragma once
// The settings file of one animation in an animation upgrade package ("Config.ini" in the
// folder of that animation and cross model). The upload passes StaticFrame and MirrorID with
// every chunk; the other values are read and carried, nothing depends on them.
#include <QString>
#include <cstdint>

class IniFile;

struct AnmiIniSaveResult
{
    bool ok = true;
    QString error; // names the file and the reason when ok is false
    explicit operator bool() const { return ok; }
};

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

    // A missing key (or a value that does not convert) gives the default.
    void LoadSettings(const IniFile* Ini);
    void SaveSettings(IniFile* Ini) const;
    // Every value from the file; a missing or unreadable file gives every default.
    void LoadFromFile(const QString& FileName);
    // Writes the same keys back, keeping the file's other lines; nothing in the program uses
    // it. A failed write leaves the old file whole.
    AnmiIniSaveResult SaveToFile(const QString& FileName) const;
};

// The one object of the process, created on first use.
TAnmiIniOptions& AnmiIniOptions();
