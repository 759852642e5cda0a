/*
 * Keeps the program's settings in step with an INI file through one table, kKeys, which pairs each
 * section and key with a kind and an accessor for the matching field. LoadSettings and
 * SaveSettings walk that table in the same order. The file wrappers load an IniFile first, so
 * saving keeps keys the table does not name. CrossConfig hands out one shared instance, which
 * setCrossConfigInstance can swap for another object.
 */
#include "core/TIniCrossConfigOptions.h"
#include "core/AppPaths.h"
#include "core/IniFile.h"
#include <QCoreApplication>
#include <utility>

namespace {
// One table drives both directions, so the order of reading and writing is the same.
enum class Kind { Int, Str, Bool };
// One row per setting. field returns the address of the member in a given object, and kind says
// what type that address is cast back to, so a row whose kind does not match its member's type
// breaks both reading and writing.
struct KeyDef
{
    const char* section;
    const char* key;
    Kind kind;
    void* (*field)(TIniCrossConfigOptions&);
};

// A lambda that captures nothing converts to the plain function pointer that field expects.
#define ORVANE_FIELD(name) [](TIniCrossConfigOptions& o) -> void* { return &o.name; }
const KeyDef kKeys[] = {
    {"Nor_Brightness", "Value", Kind::Int, ORVANE_FIELD(Nor_BrightnessValue)},
    {"Spe_Brightness", "Value", Kind::Int, ORVANE_FIELD(Spe_BrightnessValue)},
    {"Nor_WorkingHour", "SunValue", Kind::Str, ORVANE_FIELD(Nor_WorkingHourSunValue)},
    {"Nor_WorkingHour", "MonValue", Kind::Str, ORVANE_FIELD(Nor_WorkingHourMonValue)},
    {"Nor_WorkingHour", "TueValue", Kind::Str, ORVANE_FIELD(Nor_WorkingHourTueValue)},
    {"Nor_WorkingHour", "WedValue", Kind::Str, ORVANE_FIELD(Nor_WorkingHourWedValue)},
    {"Nor_WorkingHour", "ThuValue", Kind::Str, ORVANE_FIELD(Nor_WorkingHourThuValue)},
    {"Nor_WorkingHour", "FriValue", Kind::Str, ORVANE_FIELD(Nor_WorkingHourFriValue)},
    {"Nor_WorkingHour", "SatValue", Kind::Str, ORVANE_FIELD(Nor_WorkingHourSatValue)},
    {"Nor_WorkingHour", "NonStopCheckedValue", Kind::Str,
     ORVANE_FIELD(Nor_WorkingHourNonStopCheckedValue)},
    {"Nor_WorkingHour", "PowerCheckedValue", Kind::Bool,
     ORVANE_FIELD(Nor_WorkingHourPowerCheckedValue)},
    {"Nor_WorkingHour", "PowerOnTimeValue", Kind::Str,
     ORVANE_FIELD(Nor_WorkingHourPowerOnTimeValue)},
    {"Nor_WorkingHour", "PowerOFFTimeValue", Kind::Str,
     ORVANE_FIELD(Nor_WorkingHourPowerOFFTimeValue)},
    {"Spe_WorkingHour", "NonStopCheckedValue", Kind::Str,
     ORVANE_FIELD(Spe_WorkingHourNonStopCheckedValue)},
    {"Spe_WorkingHour", "TimeValue1", Kind::Str, ORVANE_FIELD(Spe_WorkingHourTimeValue1)},
    {"Spe_WorkingHour", "TimeValue2", Kind::Str, ORVANE_FIELD(Spe_WorkingHourTimeValue2)},
    {"Spe_WorkingHour", "TimeValue3", Kind::Str, ORVANE_FIELD(Spe_WorkingHourTimeValue3)},
    {"MasterCross", "Value", Kind::Str, ORVANE_FIELD(MasterCrossValue)},
    {"MasterCross", "Enable", Kind::Bool, ORVANE_FIELD(MasterCrossEnable)},
    {"TempeCorrect", "Value", Kind::Int, ORVANE_FIELD(TempeCorrectValue)},
    {"Language", "Value", Kind::Str, ORVANE_FIELD(LanguageValue)},
    {"Contour", "Value", Kind::Int, ORVANE_FIELD(ContourValue)},
    {"Sys", "Caption", Kind::Str, ORVANE_FIELD(SysCaption)},
};
#undef ORVANE_FIELD

// Set by setCrossConfigInstance; while it is not null, CrossConfig returns this object instead of
// its own.
TIniCrossConfigOptions* g_override = nullptr;
} // namespace

QString* TIniCrossConfigOptions::dayValue(int day)
{
    QString* days[] = {&Nor_WorkingHourSunValue, &Nor_WorkingHourMonValue, &Nor_WorkingHourTueValue,
                       &Nor_WorkingHourWedValue, &Nor_WorkingHourThuValue, &Nor_WorkingHourFriValue,
                       &Nor_WorkingHourSatValue};
    // Any index outside 0..6 gives nullptr: dayValue(1) is Monday's value, dayValue(7) is nullptr.
    return day >= 0 && day < 7 ? days[day] : nullptr;
}

void TIniCrossConfigOptions::LoadSettings(const IniFile* Ini)
{
    // A null file leaves every value as it is.
    if (!Ini)
        return;
    // A freshly built object supplies the value passed as each key's default, so that default is
    // the member initializer, not the value this object holds now.
    const TIniCrossConfigOptions defaults;
    for (const KeyDef& k : kKeys) {
        void* dst = k.field(*this);
        // The accessors take a non-const object; the cast only serves to reach the field, which is
        // read and never written.
        const void* def = k.field(const_cast<TIniCrossConfigOptions&>(defaults));
        const QString s = QLatin1String(k.section), key = QLatin1String(k.key);
        switch (k.kind) {
        case Kind::Int:
            *static_cast<std::int32_t*>(dst) =
                Ini->readInteger(s, key, *static_cast<const std::int32_t*>(def));
            break;
        case Kind::Bool:
            *static_cast<bool*>(dst) = Ini->readBool(s, key, *static_cast<const bool*>(def));
            break;
        case Kind::Str:
            *static_cast<QString*>(dst) =
                Ini->readString(s, key, *static_cast<const QString*>(def));
            break;
        }
    }
}

void TIniCrossConfigOptions::SaveSettings(IniFile* Ini) const
{
    if (!Ini)
        return;
    // Same reason as in LoadSettings: the accessors need a non-const object, and the fields are
    // only read through them.
    auto& self = const_cast<TIniCrossConfigOptions&>(*this);
    for (const KeyDef& k : kKeys) {
        const void* src = k.field(self);
        const QString s = QLatin1String(k.section), key = QLatin1String(k.key);
        switch (k.kind) {
        case Kind::Int:
            Ini->writeInteger(s, key, *static_cast<const std::int32_t*>(src));
            break;
        case Kind::Bool:
            Ini->writeBool(s, key, *static_cast<const bool*>(src));
            break;
        case Kind::Str:
            Ini->writeString(s, key, *static_cast<const QString*>(src));
            break;
        }
    }
}

void TIniCrossConfigOptions::LoadFromFile(const QString& FileName)
{
    IniFile ini;
    ini.load(FileName); // an unreadable file reads as an empty one: every key at its default
    LoadSettings(&ini);
}

ConfigSaveResult TIniCrossConfigOptions::SaveToFile(const QString& FileName) const
{
    // Start from the file as it is, so keys other programs keep there survive.
    IniFile ini;
    ini.load(FileName);
    SaveSettings(&ini);
    ConfigSaveResult result;
    QString why;
    // save gives its reason through why; the message names the file and is translated in the
    // Config context.
    if (!ini.save(FileName, &why)) {
        result.ok = false;
        result.error =
            QCoreApplication::translate("Config", "Cannot write %1: %2").arg(FileName, why);
    }
    return result;
}

QString TIniCrossConfigOptions::defaultFileName()
{
    return AppPaths::readPath(QStringLiteral("CrossConfig.ini"));
}

QString TIniCrossConfigOptions::saveFileName()
{
    return AppPaths::writePath(QStringLiteral("CrossConfig.ini"));
}

TIniCrossConfigOptions& CrossConfig()
{
    static TIniCrossConfigOptions instance;
    // The static object is built on the first call and lasts for the process; an override only
    // hides it.
    return g_override ? *g_override : instance;
}

TIniCrossConfigOptions* setCrossConfigInstance(TIniCrossConfigOptions* options)
{
    // std::exchange stores the new pointer and returns the old one, so a caller can put the
    // previous instance back afterwards.
    return std::exchange(g_override, options);
}
