// The command line, and the AllFunctions switch that a settings save must keep.
#include "core/StartOptions.h"
#include "core/AllFunctionsOption.h"
#include "core/IniFile.h"
#include "core/TIniCrossConfigOptions.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Serials = QList<QByteArray>;

void writeAll(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(StartOptions, Parsing)
{
    struct Case
    {
        QStringList args;
        bool simulate, help, restarted;
        Serials serials;
        bool refused;
    };
    const Case cases[] = {
        {{}, false, false, false, {}, false},
        {{"Restar"}, false, false, true, {}, false},
        {{"--simulate"}, true, false, false, {}, false},
        {{"Restar", "--simulate=QV014-0001,KM010-0006"},
         true,
         false,
         true,
         {"QV014-0001", "KM010-0006"},
         false},
        {{"--simulate=QV014-0001, QV014-0001 ,24613-5790"},
         true,
         false,
         false,
         {"QV014-0001", "24613-5790"},
         false},
        {{"--help"}, false, true, false, {}, false},
        {{"-h", "--simulate"}, true, true, false, {}, false},
        {{"--simulate="}, true, false, false, {}, true},
        {{"--simulate=QV014-001"}, true, false, false, {}, true},
        {{"--simulate=QV014-0001,"}, true, false, false, {}, true},
        {{QString::fromUtf8("--simulate=QV014-00\xC3\xA9"
                            "1")},
         true,
         false,
         false,
         {},
         true},
        {{"--simulated"}, false, false, false, {}, true},
        {{"restar"}, false, false, false, {}, true},
        {{"program.db"}, false, false, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const StartOptions o = parseStartOptions(c.args);
        EXPECT_EQ(!o.error.isEmpty(), c.refused) << o.error.toStdString();
        if (c.refused)
            continue;
        EXPECT_EQ(o.simulate, c.simulate);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.restarted, c.restarted);
        EXPECT_EQ(o.simulatedSerials, c.serials);
    }
    EXPECT_EQ(parseStartOptions({"--bogus"}).error, "unknown option: --bogus");
    EXPECT_TRUE(startOptionsHelp().contains("--simulate=S1,S2,..."));
}

TEST(StartOptions, SimulatedCrosses)
{
    StartOptions sim = parseStartOptions({"--simulate"});
    EXPECT_EQ(simulatedCrosses(sim, "KM010-0006"),
              (Serials{"KM010-0006", "QV014-0002", "QV014-0003"}));
    EXPECT_EQ(simulatedCrosses(sim, "QV014-0002"),
              (Serials{"QV014-0002", "QV014-0003", "QV014-0004"}));
    // Without a master cross (the enrolment window opens): three others.
    EXPECT_EQ(simulatedCrosses(sim, ""), (Serials{"QV014-0002", "QV014-0003", "QV014-0004"}));
    const StartOptions named = parseStartOptions({"--simulate=AB123-0001"});
    EXPECT_EQ(simulatedCrosses(named, "KM010-0006"), Serials{"AB123-0001"});
}

TEST(StartOptions, RestartStaysSimulatedWithTheSameCrosses)
{
    EXPECT_EQ(restartArguments(parseStartOptions({}), {}), QStringList{"Restar"});
    const StartOptions sim = parseStartOptions({"Restar", "--simulate"});
    const Serials crosses = {"KM010-0006", "QV014-0002"};
    const QStringList args = restartArguments(sim, crosses);
    EXPECT_EQ(args, (QStringList{"Restar", "--simulate=KM010-0006,QV014-0002"}));
    // What the new instance reads is what this one ran with.
    const StartOptions again = parseStartOptions(args);
    EXPECT_TRUE(again.simulate);
    EXPECT_TRUE(again.restarted);
    EXPECT_EQ(simulatedCrosses(again, "XX000-0000"), crosses);
}

TEST(AllFunctionsOption, ReadFromTheConfigurationAndKeptByASettingsSave)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("CrossConfig.ini");
    struct Case
    {
        QByteArray text;
        bool on;
    };
    const Case cases[] = {
        {"", false}, // missing key (and, below, missing file)
        {"[Options]\r\nAllFunctions=1\r\n", true},
        {"[options]\r\nallfunctions=1\r\n", true},
        {"[Options]\r\nAllFunctions=0\r\n", false},
        {"[Options]\r\nAllFunctions=yes\r\n", false},
        {"[Options]\r\nAllFunctions=1\r\nAllFunctions=0\r\n", true},
    };
    EXPECT_FALSE(readAllFunctionsOption(dir.filePath("missing.ini")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        writeAll(file, c.text);
        EXPECT_EQ(readAllFunctionsOption(file), c.on);
    }

    // The configuration object does not hold the switch; saving it keeps the line.
    writeAll(file, "[Options]\r\nAllFunctions=1\r\n[Nor_Brightness]\r\nValue=2\r\n");
    TIniCrossConfigOptions config;
    config.LoadFromFile(file);
    EXPECT_EQ(config.Nor_BrightnessValue, 2);
    config.Nor_BrightnessValue = 5;
    ASSERT_TRUE(config.SaveToFile(file).ok);
    EXPECT_TRUE(readAllFunctionsOption(file));
    IniFile saved;
    ASSERT_TRUE(saved.load(file));
    EXPECT_EQ(saved.readString("Options", "AllFunctions"), "1");
    EXPECT_EQ(saved.readInteger("Nor_Brightness", "Value", 0), 5);
}
