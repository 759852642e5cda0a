// Saving the preview as a GIF: the Tools item, the export window over its worker thread, and
// the export from the command line, in the process and through the built program. What the
// GIF holds is the renderer's business and tested with it.
#include "app/AppWindows.h"
#include "app/GifExportCommand.h"
#include "app/TMainFrm.h"
#include "core/AnimationCatalogue.h"
#include "core/AnimationTables.h"
#include "core/ProgramFile.h"
#include "core/TIniCrossConfigOptions.h"
#include "cross/GifExportTask.h"
#include "cross/TfrmGifExport.h"
#include "support/EntryPointers.h"
#include "support/GifReadBack.h"
#include "support/TestAppDir.h"
#include "ui/ApplyLanguage.h"
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A small-glyph text entry with fixed speed, delay and show style; only its text changes.
TDataClass textEntry(const QString& text)
{
    TDataClass d;
    d.ProgramStyle = TText1;
    d.ProgramName = QStringLiteral("Text.1");
    d.ProgramContent = text;
    d.ProgramFontSize = mbsmall;
    d.ProramShowStyle = 1;
    d.ProgramSpeed = 3;
    d.ProgramDelay = 1;
    return d;
}

// Returns the i-th radio button in findChildren order. QList::value gives nullptr for an index out
// of range.
QRadioButton* radio(QGroupBox* group, int i)
{
    return group->findChildren<QRadioButton*>().value(i);
}

// Puts the path in double quotes with native separators, the form the messages below use for file
// names.
QString quoted(const QString& file)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(file) + QLatin1Char('"');
}

} // namespace

TEST(GifExportItem, StandsBeforeExitAndIsEnabledWhileTheListHasEntries)
{
    TestAppDir app;
    TMainFrm w;
    const QList<QAction*> items = w.Tools1->actions();
    ASSERT_GE(items.size(), 2);
    // The export item must be second to last in the Tools menu, with Exit last.
    EXPECT_EQ(items[items.size() - 2], w.actGifExport1);
    EXPECT_EQ(items.last(), w.actExit1);
    EXPECT_EQ(w.actGifExport1->objectName(), "actGifExport1");
    EXPECT_EQ(w.actGifExport1->text(), QString::fromUtf8("Save the preview as a GIF…"));
    EXPECT_TRUE(w.actGifExport1->isVisible());

    int opened = 0;
    w.showGifExportWnd = [&] { ++opened; };
    // With the list empty the item is disabled, and triggering a disabled QAction does nothing, so
    // the window is not opened.
    EXPECT_FALSE(w.actGifExport1->isEnabled());
    w.actGifExport1->trigger();
    EXPECT_EQ(opened, 0);

    // Two entries are added, so that deleting one below still leaves the item enabled.
    w.AddToList(textEntry("OPEN"));
    w.AddToList(textEntry("CLOSED"));
    EXPECT_TRUE(w.actGifExport1->isEnabled());
    w.actGifExport1->trigger();
    EXPECT_EQ(opened, 1);

    w.btnlist1Click(); // deletes the selected entry: one left
    EXPECT_TRUE(w.actGifExport1->isEnabled());
    w.btnlist1Click();
    EXPECT_FALSE(w.actGifExport1->isEnabled());

    // A program opened from a file enables it; clearing the list disables it again.
    const std::vector<TCrossProgramData> stored = {TCrossProgramData(textEntry("HELLO"))};
    QDir().mkpath(app.path("Data"));
    // The program file is saved with settings taken from the same configuration, so OpenData can
    // read it back.
    ASSERT_TRUE(ProgramFile::save(app.path("Data/Hello.db"), pointers(stored),
                                  ProgramTable::Settings::from(app.config)));
    w.OpenDialog1 = [&](const QString&) { return app.path("Data/Hello.db"); };
    ASSERT_TRUE(w.OpenData("Data"));
    EXPECT_TRUE(w.actGifExport1->isEnabled());
    EXPECT_EQ(w.programFileName(), app.path("Data/Hello.db"));
    // Clearing the list disables the item and also forgets the program's file name.
    w.ClearProgramList();
    EXPECT_FALSE(w.actGifExport1->isEnabled());
    EXPECT_EQ(w.programFileName(), QString());

    // The item's text is one of the language keys, so switching the language replaces it.
    ApplyLanguage(QStringLiteral("FRANCAIS"), &w);
    EXPECT_EQ(w.actGifExport1->text(), QString::fromUtf8("Enregistrer l'aperçu en GIF…"));
}

TEST(GifExportWindow, AsksSizeBackgroundAndFileThenRunsBesideTheWindow)
{
    TestAppDir app;
    AppWindows windows;
    TMainFrm* main = windows.mainFrm();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->AddToList(textEntry("OPEN"));
    main->AddToList(textEntry("24/7"));
    // Saving as Shop.db gives the program a file name, from which the export window derives its
    // suggestion.
    main->SaveDialog1 = [&](const QString&) { return app.path("Data/Shop.db"); };
    ASSERT_TRUE(main->SaveData(QStringLiteral("Data")));

    main->actGifExport1->trigger();
    TfrmGifExport* w = windows.gifExportWnd();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);
    // The defaults on first open are scale 2 and no scene, with the progress text hidden while
    // idle.
    EXPECT_EQ(w->settings().scale, 2);
    EXPECT_FALSE(w->settings().scene);
    EXPECT_FALSE(w->pbProgress->isTextVisible());

    // The file dialog proposes the program's own name; cancelling it starts nothing.
    QStringList proposed;
    // Records each suggested name. The empty string it returns acts as a cancelled file dialog.
    w->chooseFile = [&](const QString& suggested) {
        proposed << suggested;
        return QString();
    };
    w->btnSave->click();
    EXPECT_EQ(proposed, QStringList{app.path("Data/Shop.gif")});
    EXPECT_FALSE(w->running());

    // The second radio button of each group selects scale 3 and the scene background.
    radio(w->rgSize, 1)->click();
    radio(w->rgBackground, 1)->click();
    EXPECT_EQ(w->settings().scale, 3);
    EXPECT_TRUE(w->settings().scene);

    // A folder that does not exist: the export fails, whoever renders it, and says so.
    const QString target = app.path("no/such/folder/Shop.gif");
    w->chooseFile = [&](const QString&) { return target; };
    // The spy is attached before the click, so a finish that comes quickly is not missed.
    QSignalSpy ended(w->task(), &GifExportTask::finished);
    w->btnSave->click();
    // While an export runs, only Cancel stays enabled. The bar's maximum is the entry count, here
    // 2.
    EXPECT_TRUE(w->running());
    EXPECT_FALSE(w->btnSave->isEnabled());
    EXPECT_FALSE(w->rgSize->isEnabled());
    EXPECT_FALSE(w->rgBackground->isEnabled());
    EXPECT_TRUE(w->btnCancel->isEnabled());
    EXPECT_EQ(w->pbProgress->maximum(), 2); // entries done of all
    EXPECT_TRUE(main->isEnabled());         // the main window's loop runs on
    // Waits up to 30000 ms for the worker to report back.
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_FALSE(w->running());
    EXPECT_FALSE(w->task()->result().ok);
    EXPECT_FALSE(QFile::exists(target));

    // The choices stay for another try, with the error shown.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->btnSave->isEnabled());
    EXPECT_TRUE(w->rgSize->isEnabled());
    EXPECT_EQ(w->settings().scale, 3);
    // A failure is reported in one error prompt whose text starts with a fixed phrase followed by
    // the error.
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_TRUE(app.prompts.shown[0].text.startsWith("The preview could not be saved as a GIF: "))
        << app.prompts.shown[0].text.toStdString();

    // Cancel with nothing running closes the window; a new open keeps the choices.
    w->btnCancel->click();
    EXPECT_FALSE(w->isVisible());
    // The same window object is shown again, so the choices made before are still set.
    main->actGifExport1->trigger();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->settings().scale, 3);
    EXPECT_TRUE(w->settings().scene);
}

// A renderer that reports one entry of three done, then waits for the test before it goes on
// (and stops there when cancelled).
struct SteppedExporter
{
    // Released by the test. The worker blocks on it after reporting 1 entry done.
    QSemaphore goOn;
    // The id of the thread the worker ran on, so the test can check that it is not the test's own
    // thread.
    Qt::HANDLE ranOn = nullptr;
    int calls = 0;

    // The lambda holds this, so the SteppedExporter must outlive every export the task runs with
    // it.
    GifExportTask::Exporter exporter()
    {
        return [this](const GifExportJob& job, const QString&, const GifExportProgress& progress) {
            ranOn = QThread::currentThreadId();
            ++calls;
            GifExportResult r;
            const int count = int(job.plan.size());
            // Progress 0 and 1 are reported without looking at the return value, so cancelling can
            // only take effect from entry 2 on.
            progress(0, count);
            progress(1, count);
            goOn.acquire();
            // With 3 entries it reports 2 and then 3. A false return, which cancelling produces,
            // ends the run at once as cancelled.
            for (int done = 2; done <= count; ++done)
                if (!progress(done, count)) {
                    r.cancelled = true;
                    r.error = QStringLiteral("cancelled");
                    return r;
                }
            // The frame count is a fixed value; this test reads only ok and cancelled.
            r.ok = true;
            r.frames = 5;
            return r;
        };
    }
};

TEST(GifExportWindow, ShowsProgressWhileTheWorkerRunsAndCancelStopsIt)
{
    TestAppDir app;
    AppWindows windows;
    TMainFrm* main = windows.mainFrm();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    for (const char* text : {"OPEN", "24/7", "CLOSED"})
        main->AddToList(textEntry(text));
    main->actGifExport1->trigger();
    TfrmGifExport* w = windows.gifExportWnd();
    SteppedExporter stepped;
    // The renderer is replaced before any export starts, so the test controls both its progress
    // and its timing.
    w->task()->setExporter(stepped.exporter());
    const QString target = app.path("Data/program.gif");
    QStringList proposed;
    w->chooseFile = [&](const QString& suggested) {
        proposed << suggested;
        return target;
    };
    QSignalSpy ended(w->task(), &GifExportTask::finished);

    // Cancelled half-way: nothing said, the choices back.
    w->btnSave->click();
    EXPECT_EQ(proposed, QStringList{app.path("Data/program.gif")}); // no program file yet
    // The bar moves while the worker is held: the window's own loop runs beside it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->pbProgress->value() == 1; }, 10000));
    EXPECT_EQ(w->pbProgress->maximum(), 3);
    EXPECT_TRUE(w->pbProgress->isTextVisible());
    EXPECT_NE(stepped.ranOn, QThread::currentThreadId());
    // reject, which is what Escape calls, stops the export but keeps the window open, and Cancel
    // is disabled until the worker ends.
    w->reject(); // Escape: the export stops, the window stays
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->btnCancel->isEnabled());
    // On release the worker reports entry 2, the report returns false and the run ends as
    // cancelled.
    stepped.goOn.release();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_TRUE(w->task()->result().cancelled);
    EXPECT_TRUE(app.prompts.shown.empty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->btnSave->isEnabled());
    EXPECT_TRUE(w->btnCancel->isEnabled());
    EXPECT_FALSE(w->pbProgress->isTextVisible());

    // Done: the window closes and says where the GIF is.
    stepped.goOn.release();
    w->btnSave->click();
    ASSERT_TRUE(ended.wait(10000));
    // Two calls: the cancelled run and the finished one.
    EXPECT_EQ(stepped.calls, 2);
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].icon, PromptIcon::Information);
    EXPECT_EQ(app.prompts.shown[0].text,
              "The preview was saved as " + quoted(target) + QStringLiteral("."));
}

TEST(GifExportWindow, HasItsTextsInEveryLanguage)
{
    TestAppDir app;
    TfrmGifExport w;
    const QStringList keys = languageKeysOf(&w);
    // The keys in this order, with the items of each group coming before the group's caption.
    EXPECT_EQ(keys,
              (QStringList{"frmGifExport.Caption", "frmGifExport.rgSizeItems.0",
                           "frmGifExport.rgSizeItems.1", "frmGifExport.rgSizeItems.2",
                           "frmGifExport.rgSize.Caption", "frmGifExport.rgBackgroundItems.0",
                           "frmGifExport.rgBackgroundItems.1", "frmGifExport.rgBackground.Caption",
                           "frmGifExport.btnSave.Caption", "frmGifExport.btnSave.Hint",
                           "frmGifExport.btnCancel.Caption", "frmGifExport.btnCancel.Hint"}));
    ApplyLanguage(QStringLiteral("NEDERLANDS"), &w);
    EXPECT_EQ(w.windowTitle(), "Voorbeeld opslaan als GIF");
    EXPECT_EQ(radio(w.rgBackground, 1)->text(), "Voor de apotheek");
    EXPECT_EQ(radio(w.rgSize, 2)->text(), QString::fromUtf8("4×"));
}

TEST(GifExportTask, OneExportAtATimeEndingOnTheThreadThatStartedIt)
{
    TestAppDir app;
    GifExportTask task;
    QTemporaryDir dir;
    const QString target = dir.filePath("missing/out.gif");
    std::vector<TCrossProgramData> entries = {TCrossProgramData(textEntry("A"))};
    Qt::HANDLE endedOn = nullptr;
    int ends = 0;
    QObject::connect(&task, &GifExportTask::finished, [&] {
        endedOn = QThread::currentThreadId();
        ++ends;
    });
    QSignalSpy ended(&task, &GifExportTask::finished);
    // The target folder does not exist, so this export ends in failure.
    ASSERT_TRUE(task.start(GifExportJob::capture(entries, {}), target));
    // A second start while one is running is refused, and its file is never written.
    EXPECT_FALSE(task.start(GifExportJob::capture(entries, {}), dir.filePath("other.gif")));
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_EQ(ends, 1);
    // The finished signal reaches the connected slot on the thread that called start.
    EXPECT_EQ(endedOn, QThread::currentThreadId());
    EXPECT_FALSE(task.running());
    EXPECT_FALSE(task.result().ok);
    EXPECT_FALSE(task.result().error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("other.gif")));
}

TEST(GifExportCommand, ReadsConfigurationAndCatalogueAsAtStartAndRefusesAnEmptyProgram)
{
    TestAppDir app;
    // The language is taken from this configuration file, as the program does when it starts.
    app.write("CrossConfig.ini", "[Language]\r\nValue=NEDERLANDS\r\n");
    app.write("language/NEDERLANDS/Animation.txt", "Hart,21,,40,1,1\nGolf,23,,42,1,0\n");
    // The table is cleared first, so the values checked below can only have come from reading the
    // catalogue.
    AnimationNumbers.clear();
    QDir().mkpath(app.path("Data"));
    const QString program = app.path("Data/empty.db");
    // A program file with no entries.
    ASSERT_TRUE(ProgramFile::save(program, {}, ProgramTable::Settings::from(app.config)));
    const QString gif = app.path("Data/empty.gif");

    // Runs the command inside the test process, parsing the same arguments the program would
    // receive.
    const GifExportCommandResult r =
        exportGifCommand(parseStartOptions({"--export-gif", program, gif}));
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.message, quoted(program) + " holds no entries: there is nothing to save");
    EXPECT_FALSE(QFile::exists(gif));
    EXPECT_EQ(app.config.LanguageValue, "NEDERLANDS");
    // The second and fourth fields of each catalogue line end up in AnimationNumbers and
    // AnimationParams.
    EXPECT_EQ(AnimationNumbers, (std::vector<std::uint8_t>{21, 23}));
    EXPECT_EQ(AnimationParams, (std::vector<std::uint8_t>{40, 42}));
    EXPECT_TRUE(app.prompts.shown.empty());

    // A catalogue with a bad line says so, through the prompter, and keeps what came before.
    app.write("language/NEDERLANDS/Animation.txt", "Hart,21,,40,1,1\nGolf\n");
    const GifExportCommandResult again =
        exportGifCommand(parseStartOptions({"--export-gif", program, gif}));
    EXPECT_EQ(again.exitStatus, 1);
    EXPECT_EQ(AnimationNumbers, (std::vector<std::uint8_t>{21}));
    EXPECT_EQ(app.prompts.shown.size(), 1u);
}

TEST(GifExportCommandLine, RefusalsAreOneLineOnStderrWithAFailureStatus)
{
    QTemporaryDir dir;
    const auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    {
        QFile f(path("notes.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("shopping list\n");
    }
    // shop.db holds one entry and its bytes are kept, so the test can check afterwards that the
    // refusal to write the GIF over it left the file as it was.
    const std::vector<TCrossProgramData> stored = {TCrossProgramData(textEntry("HELLO"))};
    ASSERT_TRUE(ProgramFile::save(path("shop.db"), pointers(stored),
                                  ProgramTable::Settings::from(TIniCrossConfigOptions())));
    QFile shop(path("shop.db"));
    ASSERT_TRUE(shop.open(QIODevice::ReadOnly));
    const QByteArray shopBytes = shop.readAll();
    shop.close();

    struct Case
    {
        QStringList args;
        int status;
        QString line; // what stderr says, all of it
    };
    // Status 1 is for files that cannot be used, and status 2 for arguments that are wrong or
    // missing.
    const Case cases[] = {
        {{"--export-gif", path("missing.db"), path("out.gif")},
         1,
         QString("orvane: %1 cannot be read: No such file or directory")
             .arg(quoted(path("missing.db")))},
        {{"--export-gif", path("notes.db"), path("out.gif")},
         1,
         QString("orvane: %1 is not a program file.").arg(quoted(path("notes.db")))},
        {{"--export-gif", path("shop.db"), path("shop.db"), "--scale", "4"},
         1,
         QString("orvane: the GIF would replace the program file %1").arg(quoted(path("shop.db")))},
        {{"--export-gif", path("shop.db")},
         2,
         "orvane: --export-gif needs a program file and a GIF file to write"},
        {{"--export-gif", path("shop.db"), path("out.gif"), "--scale", "8"},
         2,
         "orvane: --scale: \"8\" is not 2, 3 or 4"},
    };
    // No display at all, and a platform that would need one: the export must not ask for it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With no display and xcb forced, a run that tried to open a GUI platform would fail instead
    // of exporting or refusing.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess p;
        p.setProcessEnvironment(env);
        // ORVANE_EXE is the path of the built program, as given to the test at build time.
        p.start(QStringLiteral(ORVANE_EXE), c.args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status);
        // stderr holds the message line and its newline, and nothing else.
        EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()), c.line + "\n");
        EXPECT_EQ(p.readAllStandardOutput(), QByteArray());
        // No case may write out.gif.
        EXPECT_FALSE(QFile::exists(path("out.gif")));
    }
    ASSERT_TRUE(shop.open(QIODevice::ReadOnly));
    // The case that names shop.db as its output left the file byte for byte as it was.
    EXPECT_EQ(shop.readAll(), shopBytes);

    QProcess help;
    help.setProcessEnvironment(env);
    help.start(QStringLiteral(ORVANE_EXE), {"--help"});
    ASSERT_TRUE(help.waitForFinished(60000));
    EXPECT_EQ(help.exitCode(), 0);
    const QString text = QString::fromLocal8Bit(help.readAllStandardOutput());
    EXPECT_TRUE(text.contains("--simulate"));
    EXPECT_TRUE(text.contains("--export-gif PROGRAM.db OUT.gif"));
}

// From the command line, on the built program's own app folder: an animation entry shows its
// clip, so the catalogue was read as at start-up.
TEST(GifExportCommandLine, AnAnimationEntryShowsItsClip)
{
    QTemporaryDir dir;
    TDataClass heart;
    heart.ProgramStyle = TAnimation;
    heart.ProgramName = QStringLiteral("1");
    heart.ProgramContent = QStringLiteral("Heart");
    heart.ProgramSpeed = 3;
    heart.ProgramDelay = 1; // 2 s
    heart.ProgramReversed = true;
    // The entry is stored as the record that the program file holds.
    const std::vector<TCrossProgramData> stored = {heart.toRecord()};
    const QString program = dir.filePath(QStringLiteral("heart.db"));
    const QString gif = dir.filePath(QStringLiteral("heart.gif"));
    ASSERT_TRUE(ProgramFile::save(program, pointers(stored),
                                  ProgramTable::Settings::from(TIniCrossConfigOptions())));

    // Only the display variables are removed here; the program picks its platform on its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORVANE_EXE), {"--export-gif", program, gif, "--scale", "3"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // On failure, stderr is printed with the assertion.
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // A successful export writes one line to stdout.
    EXPECT_EQ(p.readAllStandardOutput().count('\n'), 1);

    // The clip the catalogue's first line names, as the reader decodes it.
    const QString appDir = QFileInfo(QStringLiteral(ORVANE_EXE)).path();
    QFile lines(appDir + QStringLiteral("/language/ENGLISH/Animation.txt"));
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    const auto catalogue =
        AnimationCatalogue::parse(QString::fromUtf8(lines.readAll()).split(QLatin1Char('\n')));
    ASSERT_GT(catalogue.count(), 0);
    // The clip file is named after the first animation number in the catalogue.
    QImageReader clip(
        appDir + QStringLiteral("/videos/Animation/Green/%1.gif").arg(catalogue.numbers().front()));
    const QImage first = clip.read();
    ASSERT_FALSE(first.isNull());

    const ReadBackGif shown = readBackGif(gif);
    ASSERT_TRUE(shown.ok);
    // At scale 3 each of the clip's 96 columns becomes 3 pixels, giving 96 × 3 = 288.
    EXPECT_EQ(QSize(shown.width, shown.height), QSize(288, 288));
    // Its clip time, a little longer where a clip frame is shorter than a GIF shows.
    EXPECT_GE(shown.totalCs(), 200);
    EXPECT_LE(shown.totalCs(), 215);
    ASSERT_NE(shown.at(0), nullptr);
    const QImage start = shown.at(0)->picture;
    // The clip's first frame in the arms of the cross (the corners are the window's white).
    int compared = 0;
    // Rows 32 to 63 of the clip are compared with every third GIF pixel, with alpha masked off: 32
    // × 96 = 3072 pixels.
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 96; ++x, ++compared)
            ASSERT_EQ(start.pixel(x * 3, y * 3) & 0xFFFFFF, first.pixel(x, y) & 0xFFFFFF)
                << x << "," << y;
    EXPECT_EQ(compared, 32 * 96);
    // More than two frames show that the clip plays rather than standing still.
    EXPECT_GT(shown.frames.size(), 2u); // it plays, not a still
}
