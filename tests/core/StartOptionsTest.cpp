// The command line, the choices of a GIF export, and the AllFunctions switch that a settings
// save must keep.
#include "core/StartOptions.h"
#include "core/AllFunctionsOption.h"
#include "core/GifExportChoice.h"
#include "core/IniFile.h"
#include "core/TIniCrossConfigOptions.h"
#include "support/TestFiles.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
using Serials = QList<QByteArray>;

} // namespace

TEST(StartOptions, Parsing)
{
    // refused means parseStartOptions must put a message in error; the other expected fields are
    // then not compared.
    struct Case
    {
        QStringList args;
        bool simulate, help, restarted;
        Serials serials;
        bool refused;
    };
    // These cases show the parsing rules. "Restar" must match exactly, since "restar" is refused,
    // and "--simulated" is no prefix match for "--simulate". A serial list drops repeats and
    // spaces around commas: three items give two serials. An empty list, a serial one digit short,
    // a trailing comma, a non-ASCII character or a bare file name are each refused. -h sets help
    // as well as --help.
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
        // Refusal is judged only by a non-empty error. The message is printed when the expectation
        // fails, so a wrong refusal shows its reason.
        EXPECT_EQ(!o.error.isEmpty(), c.refused) << o.error.toStdString();
        if (c.refused)
            continue;
        EXPECT_EQ(o.simulate, c.simulate);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.restarted, c.restarted);
        EXPECT_EQ(o.simulatedSerials, c.serials);
    }
    // An unknown option is named in the message.
    EXPECT_EQ(parseStartOptions({"--bogus"}).error, "unknown option: --bogus");
    EXPECT_TRUE(startOptionsHelp().contains("--simulate=S1,S2,..."));
}

TEST(StartOptions, ExportGif)
{
    struct Case
    {
        QStringList args;
        QString program, gif;
        int scale;
        bool scene;
        // The error text is compared exactly. When it is not empty, the parsed files, scale and
        // scene are not checked.
        QString error; // empty: accepted
    };
    const QString needsFiles = "--export-gif needs a program file and a GIF file to write";
    // The defaults are scale 2 and no scene. The companions may come before --export-gif, --scale
    // takes both the "N" and "=N" forms, and a repeated --scale keeps the last value (3). Only the
    // exact texts 2, 3 or 4 pass, so "03" is refused. A missing or empty file name gives
    // needsFiles; "--scene" is never taken as the second file. A second --export-gif, or
    // --simulate or Restar beside it, is refused.
    const Case cases[] = {
        {{"--export-gif", "shop.db", "shop.gif"}, "shop.db", "shop.gif", 2, false, {}},
        {{"--export-gif", "a b.db", "/tmp/o.gif", "--scale", "4", "--scene"},
         "a b.db",
         "/tmp/o.gif",
         4,
         true,
         {}},
        {{"--scene", "--scale=3", "--export-gif", "p.db", "./-o.gif"},
         "p.db",
         "./-o.gif",
         3,
         true,
         {}},
        {{"--export-gif", "p.db", "o.gif", "--scale", "2", "--scale", "3"},
         "p.db",
         "o.gif",
         3,
         false,
         {}},
        {{"--export-gif"}, {}, {}, 2, false, needsFiles},
        {{"--export-gif", "p.db"}, {}, {}, 2, false, needsFiles},
        {{"--export-gif", "p.db", "--scene"}, {}, {}, 2, false, needsFiles},
        {{"--export-gif", "", "o.gif"}, {}, {}, 2, false, needsFiles},
        {{"--export-gif", "p.db", "o.gif", "--scale"},
         {},
         {},
         2,
         false,
         "--scale needs a value: 2, 3 or 4"},
        {{"--export-gif", "p.db", "o.gif", "--scale", "5"},
         {},
         {},
         2,
         false,
         "--scale: \"5\" is not 2, 3 or 4"},
        {{"--export-gif", "p.db", "o.gif", "--scale=1"},
         {},
         {},
         2,
         false,
         "--scale: \"1\" is not 2, 3 or 4"},
        {{"--export-gif", "p.db", "o.gif", "--scale", "03"},
         {},
         {},
         2,
         false,
         "--scale: \"03\" is not 2, 3 or 4"},
        {{"--export-gif", "p.db", "o.gif", "--scale", "two"},
         {},
         {},
         2,
         false,
         "--scale: \"two\" is not 2, 3 or 4"},
        {{"--export-gif", "p.db", "o.gif", "--export-gif", "q.db", "r.gif"},
         {},
         {},
         2,
         false,
         "--export-gif is given twice"},
        {{"--export-gif", "p.db", "o.gif", "--simulate"},
         {},
         {},
         2,
         false,
         "--export-gif opens no window: it does not go with --simulate"},
        {{"Restar", "--export-gif", "p.db", "o.gif"},
         {},
         {},
         2,
         false,
         "--export-gif opens no window: it does not go with Restar"},
        // Qt's own options are not taken on an export line: it makes no window.
        {{"-platform", "xcb", "--export-gif", "p.db", "o.gif"},
         {},
         {},
         2,
         false,
         "unknown option: -platform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const StartOptions o = parseStartOptions(c.args);
        // Whatever else is wrong, a line with --export-gif never opens the windows.
        EXPECT_TRUE(o.exportGif);
        EXPECT_EQ(o.error, c.error);
        if (!c.error.isEmpty())
            continue;
        EXPECT_EQ(o.programFile, c.program);
        EXPECT_EQ(o.gifFile, c.gif);
        EXPECT_EQ(o.gifScale, c.scale);
        EXPECT_EQ(o.gifScene, c.scene);
        // An accepted export line never turns on simulate.
        EXPECT_FALSE(o.simulate);
    }

    // Without --export-gif its companions are refused, and nothing is exported.
    for (const QStringList& args : {QStringList{"--scene"}, QStringList{"--scale", "3"},
                                    QStringList{"--simulate", "--scale=2"}}) {
        // Without --export-gif, either companion is refused with the same message, even next to
        // --simulate.
        const StartOptions o = parseStartOptions(args);
        EXPECT_FALSE(o.exportGif);
        EXPECT_EQ(o.error, "--scale and --scene go with --export-gif");
    }
    EXPECT_FALSE(parseStartOptions({"--simulate"}).exportGif);

    const QString help = startOptionsHelp();
    EXPECT_TRUE(help.contains("orvane --export-gif PROGRAM.db OUT.gif [--scale N] [--scene]"));
    EXPECT_TRUE(help.contains("--simulate=S1,S2,..."));
}

TEST(GifExportChoice, ScalesAndTheProposedFile)
{
    // scaleAt maps a choice index from 0 to 2 onto scales 2 to 4; any other index, -1 included,
    // gives 2. indexOfScale goes the other way, and an unknown scale gives 0.
    EXPECT_EQ(GifExportChoice::scaleAt(0), 2);
    EXPECT_EQ(GifExportChoice::scaleAt(2), 4);
    EXPECT_EQ(GifExportChoice::scaleAt(-1), 2); // no choice: the default
    EXPECT_EQ(GifExportChoice::scaleAt(3), 2);
    EXPECT_EQ(GifExportChoice::indexOfScale(3), 1);
    EXPECT_EQ(GifExportChoice::indexOfScale(7), 0);

    struct Case
    {
        QString program, folder, proposed;
    };
    // With no program the name is the folder plus program.gif. Otherwise it is the program's own
    // folder and name with its last suffix swapped for .gif: any case of .DB counts, earlier dots
    // stay, and a name without a suffix just gains .gif. A name that is only a suffix falls back
    // to the folder's program.gif.
    const Case cases[] = {
        {"", "/home/u/Data", "/home/u/Data/program.gif"},
        {"/home/u/Data/Shop.db", "/elsewhere", "/home/u/Data/Shop.gif"},
        {"/mnt/usb/night.program.DB", "/home/u/Data", "/mnt/usb/night.program.gif"},
        {"/mnt/usb/Winter", "/home/u/Data", "/mnt/usb/Winter.gif"},
        {"/mnt/usb/.db", "/home/u/Data", "/home/u/Data/program.gif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GifExportChoice::defaultFileName(c.program, c.folder), c.proposed)
            << c.program.toStdString();
}

TEST(StartOptions, SimulatedCrosses)
{
    // With a bare --simulate the master serial comes first, then generated QV014 serials from 0002
    // upward, skipping the master's own serial, to make three in all.
    StartOptions sim = parseStartOptions({"--simulate"});
    EXPECT_EQ(simulatedCrosses(sim, "KM010-0006"),
              (Serials{"KM010-0006", "QV014-0002", "QV014-0003"}));
    EXPECT_EQ(simulatedCrosses(sim, "QV014-0002"),
              (Serials{"QV014-0002", "QV014-0003", "QV014-0004"}));
    // Without a master cross (the enrolment window opens): three others.
    EXPECT_EQ(simulatedCrosses(sim, ""), (Serials{"QV014-0002", "QV014-0003", "QV014-0004"}));
    // A named list replaces everything, and the master serial is not added to it.
    const StartOptions named = parseStartOptions({"--simulate=AB123-0001"});
    EXPECT_EQ(simulatedCrosses(named, "KM010-0006"), Serials{"AB123-0001"});
}

TEST(StartOptions, RestartStaysSimulatedWithTheSameCrosses)
{
    // A run that is not simulated restarts with "Restar" alone.
    EXPECT_EQ(restartArguments(parseStartOptions({}), {}), QStringList{"Restar"});
    const StartOptions sim = parseStartOptions({"Restar", "--simulate"});
    const Serials crosses = {"KM010-0006", "QV014-0002"};
    const QStringList args = restartArguments(sim, crosses);
    // A simulated restart adds --simulate= with the crosses in use joined by commas, so the
    // serials come from this run and not from the defaults.
    EXPECT_EQ(args, (QStringList{"Restar", "--simulate=KM010-0006,QV014-0002"}));
    // What the new instance reads is what this one ran with.
    const StartOptions again = parseStartOptions(args);
    EXPECT_TRUE(again.simulate);
    EXPECT_TRUE(again.restarted);
    // The list given again wins over the new instance's own master serial, XX000-0000.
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
    // The switch is on only for the exact value 1. Section and key names ignore case, "yes" counts
    // as off, and with a repeated key the first value wins.
    const Case cases[] = {
        {"", false}, // missing key (and, below, missing file)
        {"[Options]\r\nAllFunctions=1\r\n", true},
        {"[options]\r\nallfunctions=1\r\n", true},
        {"[Options]\r\nAllFunctions=0\r\n", false},
        {"[Options]\r\nAllFunctions=yes\r\n", false},
        {"[Options]\r\nAllFunctions=1\r\nAllFunctions=0\r\n", true},
    };
    // A missing file reads as off, as a missing key does.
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
    // SaveToFile reports success in ok. Both the changed brightness and the switch that the object
    // never loaded must then be in the file.
    ASSERT_TRUE(config.SaveToFile(file).ok);
    EXPECT_TRUE(readAllFunctionsOption(file));
    IniFile saved;
    ASSERT_TRUE(saved.load(file));
    EXPECT_EQ(saved.readString("Options", "AllFunctions"), "1");
    EXPECT_EQ(saved.readInteger("Nor_Brightness", "Value", 0), 5);
}
