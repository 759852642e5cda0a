/*
 * Checks how TIniCrossConfigOptions becomes CrossConfig.ini and comes back, through IniFile. A
 * fresh object must save a fixed default text with its keys in a fixed order, and every field must
 * survive a save and a load. Odd, broken or missing input must fall back to the defaults. A failed
 * save must leave both the old file and the values in memory as they were. Each test works in its
 * own QTemporaryDir and compares raw bytes through readAll and writeAll, so CRLF line ends and key
 * order are part of what is checked.
 */
#include "core/IniFile.h"
#include "core/TIniCrossConfigOptions.h"
#include "support/TestFiles.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {
// The exact bytes a default-constructed object saves: CRLF line ends, with sections and keys in a
// fixed order. Any change to a default or to the write order must be mirrored here.
const char* kDefaultFile =
    "[Nor_Brightness]\r\nValue=3\r\n"
    "[Spe_Brightness]\r\nValue=3\r\n"
    "[Nor_WorkingHour]\r\n"
    "SunValue=09:00,12:00,14:00,18:00\r\nMonValue=09:00,12:00,14:00,18:00\r\n"
    "TueValue=09:00,12:00,14:00,18:00\r\nWedValue=09:00,12:00,14:00,18:00\r\n"
    "ThuValue=09:00,12:00,14:00,18:00\r\nFriValue=09:00,12:00,14:00,18:00\r\n"
    "SatValue=09:00,12:00,14:00,18:00\r\nNonStopCheckedValue=1,1,1,1,1,1,1\r\n"
    "PowerCheckedValue=1\r\nPowerOnTimeValue=08:00\r\nPowerOFFTimeValue=21:00\r\n"
    "[Spe_WorkingHour]\r\nNonStopCheckedValue=1,1,1,1,1,1,1\r\n"
    "TimeValue1=21-02-2013 14:00,21-02-2013 18:00\r\n"
    "TimeValue2=21-02-2013 14:00,21-02-2013 18:00\r\n"
    "TimeValue3=21-02-2013 14:00,21-02-2013 18:00\r\n"
    "[MasterCross]\r\nValue=QV014-0001\r\nEnable=1\r\n"
    "[TempeCorrect]\r\nValue=-10\r\n"
    "[Language]\r\nValue=English\r\n"
    "[Contour]\r\nValue=1\r\n"
    "[Sys]\r\nCaption=Orvane 2.0 Pro\r\n";

} // namespace

TEST(Config, DefaultsWrittenInOrder)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("CrossConfig.ini");
    TIniCrossConfigOptions o;
    ASSERT_TRUE(o.SaveToFile(name).ok);
    EXPECT_EQ(readAll(name), QByteArray(kDefaultFile));
}

TEST(Config, RoundTripOfEveryKey)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("CrossConfig.ini");
    TIniCrossConfigOptions o;
    o.Nor_BrightnessValue = 5;
    o.Spe_BrightnessValue = 1;
    // dayValue(d) gives the working-hour text of day d, for d from 0 to 6. Each day gets a text
    // that contains d, so two swapped days would show up.
    for (int d = 0; d < 7; ++d)
        *o.dayValue(d) = QString("0%1:00,12:30,14:00,2%1:59").arg(d);
    o.Nor_WorkingHourNonStopCheckedValue = "0,1,0,1,0,1,0";
    o.Nor_WorkingHourPowerCheckedValue = false;
    o.Nor_WorkingHourPowerOnTimeValue = "07:15";
    o.Nor_WorkingHourPowerOFFTimeValue = "22:45";
    o.Spe_WorkingHourNonStopCheckedValue = "0,0,0,0,0,0,0";
    o.Spe_WorkingHourTimeValue1 = "01-01-2027 08:00,02-01-2027 09:00";
    o.Spe_WorkingHourTimeValue2 = "03-01-2027 08:00,04-01-2027 09:00";
    o.Spe_WorkingHourTimeValue3 = "05-01-2027 08:00,06-01-2027 09:00";
    o.MasterCrossValue = "AB123-9Z9Z";
    o.MasterCrossEnable = false;
    o.TempeCorrectValue = 7;
    // A name outside ASCII checks that the file's encoding carries it both ways.
    o.LanguageValue = QString::fromUtf8("Fran\xC3\xA7"
                                        "ais moderne");
    o.ContourValue = 0;
    // Commas and equals signs inside a value must come back unchanged.
    o.SysCaption = "Caption, with = signs";
    ASSERT_TRUE(o.SaveToFile(name).ok);

    TIniCrossConfigOptions back;
    back.LoadFromFile(name);
    // Both objects write into fresh IniFiles and the bytes are compared, which checks every key at
    // once without naming the fields.
    IniFile a, b;
    o.SaveSettings(&a);
    back.SaveSettings(&b);
    EXPECT_EQ(a.toBytes(), b.toBytes());
    EXPECT_EQ(back.LanguageValue, o.LanguageValue);
    EXPECT_EQ(back.Spe_WorkingHourTimeValue3, o.Spe_WorkingHourTimeValue3);
}

TEST(Config, ReadingRules)
{
    // Each case pairs the bytes of a file with a check that runs on the object loaded from it; the
    // cases use LF line ends only.
    struct Case
    {
        QByteArray file;
        void (*check)(const TIniCrossConfigOptions&);
    };
    const Case cases[] = {
        {"[Language]\nValue=FRANCAIS\n",
         [](const TIniCrossConfigOptions& o) {
             EXPECT_EQ(o.LanguageValue, "FRANCAIS");
             // d is a default object with the same language, so equal output shows that no other
             // key moved from its default.
             TIniCrossConfigOptions d;
             d.LanguageValue = "FRANCAIS";
             IniFile a, b;
             o.SaveSettings(&a);
             d.SaveSettings(&b);
             EXPECT_EQ(a.toBytes(), b.toBytes());
         }},
        {"[TempeCorrect]\nValue=warm\n",
         [](const TIniCrossConfigOptions& o) { EXPECT_EQ(o.TempeCorrectValue, -10); }},
        {"[MasterCross]\nEnable=2\n",
         [](const TIniCrossConfigOptions& o) { EXPECT_TRUE(o.MasterCrossEnable); }},
        {"[nor_brightness]\nVALUE=$4\n[Contour]\nValue=0x0\n",
         [](const TIniCrossConfigOptions& o) {
             // '$4' and '0x0' are read as hex, and section and key names match whatever their
             // case.
             EXPECT_EQ(o.Nor_BrightnessValue, 4);
             EXPECT_EQ(o.ContourValue, 0);
         }},
        {"", [](const TIniCrossConfigOptions& o) { EXPECT_EQ(o.MasterCrossValue, "QV014-0001"); }},
        {QByteArray("\x01\x02\xff\xfe\x00\x00garbage\x00[Sys", 18),
         [](const TIniCrossConfigOptions& o) { EXPECT_EQ(o.SysCaption, "Orvane 2.0 Pro"); }},
        {"[Nor_Brightness]\nValue=5\n[Spe_Brigh",
         [](const TIniCrossConfigOptions& o) {
             // The file is cut off inside a section name: the key before the cut still loads, and
             // Spe_Brightness keeps its default of 3.
             EXPECT_EQ(o.Nor_BrightnessValue, 5);
             EXPECT_EQ(o.Spe_BrightnessValue, 3);
         }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString name = dir.filePath("CrossConfig.ini");
        writeAll(name, c.file);
        TIniCrossConfigOptions o;
        o.LoadFromFile(name);
        // Adds the file's bytes to any failure message from the check that follows.
        SCOPED_TRACE(c.file.toStdString());
        c.check(o);
    }
    TIniCrossConfigOptions missing;
    // A file that does not exist leaves every value at its default, here the power-off time of
    // 21:00.
    missing.LoadFromFile("/nonexistent/CrossConfig.ini");
    EXPECT_EQ(missing.Nor_WorkingHourPowerOFFTimeValue, "21:00");
}

TEST(Config, EnableOfTwoIsWrittenBackAsOne)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("CrossConfig.ini");
    writeAll(name, "[MasterCross]\nEnable=2\n");
    TIniCrossConfigOptions o;
    o.LoadFromFile(name);
    // Saving over the loaded file keeps its Enable line where it was, now written as 1, and adds
    // the missing Value after it, whereas the default file has Value first.
    ASSERT_TRUE(o.SaveToFile(name).ok);
    EXPECT_TRUE(readAll(name).contains("[MasterCross]\r\nEnable=1\r\nValue=QV014-0001\r\n"));
}

TEST(Config, FailedSaveKeepsOldFileAndValues)
{
    // Root can write into a folder without write permission, so the save would not fail there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QTemporaryDir dir;
    const QString name = dir.filePath("CrossConfig.ini");
    writeAll(name, "[Nor_Brightness]\nValue=2\n");
    const QByteArray before = readAll(name);
    // Only the folder loses its write permission; the save must still fail and the file's bytes
    // must stay the same.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    TIniCrossConfigOptions o;
    o.LoadFromFile(name);
    EXPECT_EQ(o.Nor_BrightnessValue, 2);
    o.Nor_BrightnessValue = 4;
    const ConfigSaveResult r = o.SaveToFile(name);
    // Permissions come back before the checks, so QTemporaryDir can remove the folder whatever the
    // outcome.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(name));
    EXPECT_EQ(readAll(name), before);
    // A failed save does not undo the change in memory.
    EXPECT_EQ(o.Nor_BrightnessValue, 4);
}

TEST(Config, FailedWriteMidwayKeepsOldFileAndValues)
{
    // A file-size limit makes the write itself fail half way, root or not.
    QTemporaryDir dir;
    const QString name = dir.filePath("CrossConfig.ini");
    writeAll(name, "[Nor_Brightness]\nValue=2\n");
    const QByteArray before = readAll(name);
    TIniCrossConfigOptions o;
    o.LoadFromFile(name);
    o.Nor_BrightnessValue = 5;
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // 200 bytes is well below the size of a full saved file (compare kDefaultFile), so the write
    // runs out of room partway.
    rlimit small = old;
    small.rlim_cur = 200;
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const ConfigSaveResult r = o.SaveToFile(name);
    // The limit and the signal handler are restored at once, so nothing later in the run is bound
    // by them.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(name));
    EXPECT_EQ(readAll(name), before);
    EXPECT_EQ(o.Nor_BrightnessValue, 5);
    // Only the old file is left: whatever the partial write produced has been removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{"CrossConfig.ini"}); // no temporary left
}

TEST(Config, FailedSaveOnUnwritableTarget)
{
    // Works as root too: the target's folder does not exist, and a folder stands at the name.
    QTemporaryDir dir;
    TIniCrossConfigOptions o;
    // The target's folder does not exist.
    EXPECT_FALSE(o.SaveToFile(dir.filePath("missing/CrossConfig.ini")).ok);
    // A folder standing at the target's name cannot be replaced by a file, even by root.
    ASSERT_TRUE(QDir(dir.path()).mkdir("CrossConfig.ini"));
    const ConfigSaveResult r = o.SaveToFile(dir.filePath("CrossConfig.ini"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains("CrossConfig.ini"));
}
