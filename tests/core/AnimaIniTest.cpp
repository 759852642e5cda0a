/*
 * Tests how TAnmiIniOptions loads and saves an ini file. A missing file or key gives the defaults,
 * and a second load overwrites the values left by the first. Sections and keys match without
 * regard to case, a decimal comma is accepted, and a number that does not parse falls back to its
 * default. SaveToFile rewrites the option keys and leaves other lines of the file as they were. A
 * failed write comes back as a result that converts to false and carries an error text.
 */
#include "core/AnimaIni.h"
#include "core/IniFile.h"
#include "support/TestFiles.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AnimaIni, DefaultsForAMissingFileOrKey)
{
    QTemporaryDir dir;
    TAnmiIniOptions o;
    // A value left over from an earlier load. The missing file must replace it with the default
    // 37, so loading resets every field instead of keeping old values.
    o.FsettingStaticFrame = 99; // from the folder read before
    o.LoadFromFile(dir.filePath("missing.ini"));
    EXPECT_EQ(o.FsettingStaticFrame, 37u);
    EXPECT_EQ(o.FsettingMirrorID, 1u);
    EXPECT_DOUBLE_EQ(o.FsettingRatio, 0.5);
    EXPECT_DOUBLE_EQ(o.FsettingGama, 1.1);
    EXPECT_EQ(o.FCountryENGLISH, "Animation 1");
    EXPECT_EQ(o.FCountryFRANCAIS, "GRANDE ETOILE ROTATION");
    EXPECT_EQ(o.FCountryITALIANO, "ANIMAZIONI 1");
    EXPECT_EQ(o.FCountryNEDERLANDS, "ANIMATIE 1");

    // "abc" covers a Ratio that does not parse, and "2,25" covers a decimal comma. The FRANCAIS
    // value holds a comma and a non-ASCII letter, and it must be read whole.
    writeAll(dir.filePath("Config.ini"), "[Setting]\nstaticframe=52\nRatio=abc\nGama=2,25\n"
                                         "[country]\nFRANCAIS=CŒUR, BATTANT\n");
    o.LoadFromFile(dir.filePath("Config.ini"));
    EXPECT_EQ(o.FsettingStaticFrame, 52u); // sections and keys without regard to case
    EXPECT_EQ(o.FsettingMirrorID, 1u);
    EXPECT_DOUBLE_EQ(o.FsettingRatio, 0.5); // not a number: the default
    EXPECT_DOUBLE_EQ(o.FsettingGama, 2.25); // a decimal comma, as some systems write it
    EXPECT_EQ(o.FCountryFRANCAIS, QString::fromUtf8("CŒUR, BATTANT"));
    EXPECT_EQ(o.FCountryENGLISH, "Animation 1");
}

TEST(AnimaIni, WritesTheSameKeysBackAndKeepsOtherLines)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Config.ini");
    // The comment line and Frames are not option fields. The check on Frames after the save shows
    // that SaveToFile keeps lines it does not own.
    writeAll(file, "; made by the packer\n[setting]\nStaticFrame=12\nFrames=80\n");
    TAnmiIniOptions o;
    o.LoadFromFile(file);
    o.FsettingMirrorID = 4;
    o.FsettingRatio = 0.75;
    o.FCountryITALIANO = "Cuore";
    ASSERT_TRUE(o.SaveToFile(file));
    TAnmiIniOptions again;
    again.LoadFromFile(file);
    EXPECT_EQ(again.FsettingStaticFrame, 12u);
    EXPECT_EQ(again.FsettingMirrorID, 4u);
    EXPECT_DOUBLE_EQ(again.FsettingRatio, 0.75);
    EXPECT_DOUBLE_EQ(again.FsettingGama, 1.1);
    EXPECT_EQ(again.FCountryITALIANO, "Cuore");
    IniFile ini;
    ini.load(file);
    EXPECT_EQ(ini.readString("setting", "Frames"), "80");

    // A file that cannot be written is reported, not half written.
    const AnmiIniSaveResult failed = o.SaveToFile(dir.path()); // a folder
    EXPECT_FALSE(failed);
    EXPECT_FALSE(failed.error.isEmpty());
}
