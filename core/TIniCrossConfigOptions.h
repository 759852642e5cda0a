#pragma once
// The program's settings, mirrored from CrossConfig.ini in the app folder.
#include <QString>
#include <cstdint>

class IniFile;

struct ConfigSaveResult
{
    bool ok = true;
    QString error; // names the file and the reason when ok is false
    explicit operator bool() const { return ok; }
};

class TIniCrossConfigOptions
{
public:
    std::int32_t Nor_BrightnessValue = 3;
    std::int32_t Spe_BrightnessValue = 3;
    QString Nor_WorkingHourSunValue = QStringLiteral("09:00,12:00,14:00,18:00");
    QString Nor_WorkingHourMonValue = QStringLiteral("09:00,12:00,14:00,18:00");
    QString Nor_WorkingHourTueValue = QStringLiteral("09:00,12:00,14:00,18:00");
    QString Nor_WorkingHourWedValue = QStringLiteral("09:00,12:00,14:00,18:00");
    QString Nor_WorkingHourThuValue = QStringLiteral("09:00,12:00,14:00,18:00");
    QString Nor_WorkingHourFriValue = QStringLiteral("09:00,12:00,14:00,18:00");
    QString Nor_WorkingHourSatValue = QStringLiteral("09:00,12:00,14:00,18:00");
    QString Nor_WorkingHourNonStopCheckedValue = QStringLiteral("1,1,1,1,1,1,1");
    bool Nor_WorkingHourPowerCheckedValue = true;
    QString Nor_WorkingHourPowerOnTimeValue = QStringLiteral("08:00");
    QString Nor_WorkingHourPowerOFFTimeValue = QStringLiteral("21:00");
    QString Spe_WorkingHourNonStopCheckedValue = QStringLiteral("1,1,1,1,1,1,1");
    QString Spe_WorkingHourTimeValue1 = QStringLiteral("21-02-2013 14:00,21-02-2013 18:00");
    QString Spe_WorkingHourTimeValue2 = QStringLiteral("21-02-2013 14:00,21-02-2013 18:00");
    QString Spe_WorkingHourTimeValue3 = QStringLiteral("21-02-2013 14:00,21-02-2013 18:00");
    QString MasterCrossValue = QStringLiteral("QV014-0001");
    bool MasterCrossEnable = true;
    std::int32_t TempeCorrectValue = -10;
    QString LanguageValue = QStringLiteral("English");
    std::int32_t ContourValue = 1;
    QString SysCaption = QStringLiteral("Orvane 2.0 Pro");

    // The seven day values, Sunday first, for code that walks the week.
    QString* dayValue(int day);

    void LoadSettings(const IniFile* Ini);
    void SaveSettings(IniFile* Ini) const;
    // A missing or unreadable file leaves the defaults (or the values already held).
    void LoadFromFile(const QString& FileName);
    // Rewrites every key; on failure the old file stays whole and the values stay in memory.
    ConfigSaveResult SaveToFile(const QString& FileName) const;

    // CrossConfig.ini to read: the user's own, else the one beside the executable.
    static QString defaultFileName();
    // CrossConfig.ini to save to; the first save of an installed copy starts from the installed
    // file, so keys the program does not know survive.
    static QString saveFileName();
};

// The one instance of the process. Tests may point it at their own object (nullptr restores
// the process one).
TIniCrossConfigOptions& CrossConfig();
// nullptr restores the program's own instance; returns the one set before.
TIniCrossConfigOptions* setCrossConfigInstance(TIniCrossConfigOptions* options);
