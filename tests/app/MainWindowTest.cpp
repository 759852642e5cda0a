/*
 * Checks the main window from construction through first show and exit: its fixed layout and
 * initial enabled states, the Tools menu, FAQ opening by language, and the start steps run on the
 * first show (enrolment timer, caption, Register folder, animation tables). Other tests cover an
 * installed copy writing only to its user folder, failures that stop the start steps with one
 * message, the about window's language panels, rendering every window in every language, and
 * closing all windows through AppWindows. TestAppDir supplies the folder, configuration and
 * recorded prompts each test reads.
 */
#include "app/AppWindows.h"
#include "app/GuiSetup.h"
#include "app/TMainFrm.h"
#include "app/TfrmAboutWnd.h"
#include "app/TfrmLanguageWnd.h"
#include "core/AnimationTables.h"
#include "support/TestAppDir.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Gives an empty rectangle when no child has that name, so a missing widget fails the comparison
// instead of crashing.
QRect geometryOf(QWidget* w, const char* name)
{
    auto* c = w->findChild<QWidget*>(QLatin1String(name));
    return c ? c->geometry() : QRect();
}
} // namespace

TEST(MainWindow, LayoutNamesAndInitialStates)
{
    TestAppDir app;
    TMainFrm w;
    EXPECT_EQ(w.centralWidget()->size(), QSize(708, 519));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The three areas sit side by side: A spans x 0 to 218, B 218 to 487, C 487 to 705, each 511
    // high.
    EXPECT_EQ(geometryOf(&w, "Area_A"), QRect(0, 0, 218, 511));
    EXPECT_EQ(geometryOf(&w, "Area_B"), QRect(218, 0, 269, 511));
    EXPECT_EQ(geometryOf(&w, "Area_C"), QRect(487, 0, 218, 511));
    EXPECT_EQ(geometryOf(&w, "btn1").size(), QSize(214, 48));
    EXPECT_EQ(geometryOf(&w, "pnl2").size(), QSize(265, 421));
    EXPECT_EQ(geometryOf(&w, "chklst1").size(), QSize(176, 363));
    EXPECT_EQ(geometryOf(&w, "btnlist5").size(), QSize(210, 48));
    EXPECT_EQ(geometryOf(&w, "imgLogo"), QRect(20, 392, 177, 48));
    EXPECT_EQ(geometryOf(&w, "crsld1"), QRect(61, 181, 96, 96));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.cornerMasks[i]->size(), QSize(32, 32));

    EXPECT_TRUE(w.Area_A->isEnabled());
    EXPECT_FALSE(w.Area_B->isEnabled());
    EXPECT_FALSE(w.Area_C->isEnabled());
    // Function buttons are btnfunc1 to btnfunc6 and list buttons btnlist1 to btnlist4, found by
    // object name; all start disabled.
    for (int i = 1; i <= 6; ++i) {
        auto* b = w.findChild<QPushButton*>(QStringLiteral("btnfunc%1").arg(i));
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->size(), QSize(81, 25));
    }
    for (int i = 1; i <= 4; ++i) {
        auto* b = w.findChild<QToolButton*>(QStringLiteral("btnlist%1").arg(i));
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->size(), QSize(24, 24));
    }
    EXPECT_FALSE(w.btnlist5->isEnabled());
    EXPECT_FALSE(w.btnlist6->isEnabled());
    EXPECT_TRUE(w.btn3->isHidden());
    EXPECT_TRUE(w.ComboBox1->isHidden());
    EXPECT_EQ(w.btn1->text(), "CREATE A NEW PROGRAM");
    EXPECT_EQ(w.btnfunc[3]->text(), "DATA");
}

TEST(MainWindow, ToolsMenuOrderAndVisibility)
{
    TestAppDir app;
    TMainFrm w;
    auto* tools = w.findChild<QMenu*>(QStringLiteral("Tools1"));
    ASSERT_TRUE(tools);
    QStringList names;
    QList<bool> visible;
    for (QAction* a : tools->actions()) {
        names << a->objectName();
        visible << a->isVisible();
    }
    EXPECT_EQ(names, (QStringList{"actRegisteration1", "actBrightness1", "actContour1",
                                  "actworkingHour1", "actSetTime1", "actPort1", "actFAQ1",
                                  "actUpgrade1", "actContact1", "actGifExport1", "actExit1"}));
    // Only registration, brightness, upgrade, contact, GIF export and exit are visible by default.
    EXPECT_EQ(visible,
              (QList<bool>{true, true, false, false, false, false, false, true, true, true, true}));
    // Language1 is not among the Tools actions but must exist somewhere in the window.
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("Language1")));
}

TEST(MainWindow, FaqDocumentByLanguage)
{
    TestAppDir app;
    app.write("FAQ/FAQ_en.pdf", "%PDF");
    app.write("FAQ/FAQ_fr.pdf", "%PDF");
    TMainFrm w;
    QList<QUrl> opened;
    // Records the URL instead of opening it; returning true reports success.
    w.openUrl = [&](const QUrl& u) {
        opened << u;
        return true;
    };
    // English and francais find their PDFs ignoring case; Deutsch has no FAQ, and ITALIANO's
    // document is not in the folder, so neither opens anything or asks anything.
    const struct
    {
        const char* language;
        const char* document;
    } cases[] = {{"English", "FAQ/FAQ_en.pdf"},
                 {"francais", "FAQ/FAQ_fr.pdf"},
                 {"Deutsch", nullptr},
                 {"ITALIANO", nullptr} /* missing */};
    for (const auto& c : cases) {
        opened.clear();
        app.config.LanguageValue = c.language;
        w.actFAQ();
        if (c.document) {
            ASSERT_EQ(opened.size(), 1) << c.language;
            // The opened URL is a local file URL for the path inside the app folder.
            EXPECT_EQ(opened[0].toLocalFile(), app.path(c.document));
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.language;
        }
    }
    EXPECT_TRUE(app.prompts.shown.empty());
}

TEST(MainWindow, Timer1AsksForEnrolmentOnlyWithoutAMasterSerial)
{
    // Empty, nine and ten characters: only a serial of at least ten characters suppresses the
    // registration request.
    for (const QString& serial :
         {QString(), QStringLiteral("QV014-000"), QStringLiteral("QV014-0001")}) {
        TestAppDir app;
        app.config.MasterCrossValue = serial;
        AppWindows windows;
        QSignalSpy spy(windows.mainFrm(), &TMainFrm::registerWindowRequested);
        QSignalSpy fired(windows.mainFrm()->Timer1, &QTimer::timeout);
        windows.mainFrm()->show();
        EXPECT_TRUE(windows.mainFrm()->Timer1->isActive());
        // Waits up to 10 s for the one-shot start; afterwards the timer must be stopped.
        ASSERT_TRUE(fired.wait(10000)); // Timer1Timer runs before this spy hears the timeout
        EXPECT_EQ(spy.count(), serial.size() < 10 ? 1 : 0) << serial.toStdString();
        EXPECT_FALSE(windows.mainFrm()->Timer1->isActive());
        // A second show (a restore) runs nothing again.
        windows.mainFrm()->hide();
        windows.mainFrm()->show();
        EXPECT_FALSE(windows.mainFrm()->Timer1->isActive());
    }
}

TEST(MainWindow, FirstShowBuildsCaptionTablesAndRegisterFolder)
{
    TestAppDir app;
    // Filled with other values so the test shows the first show replaces the tables.
    AnimationNumbers = {99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    AppWindows windows;
    windows.mainFrm()->show();
    EXPECT_EQ(windows.mainFrm()->windowTitle(),
              QString::fromUtf8("Orvane 2.0 Pro – Program editor"));
    EXPECT_EQ(windows.mainFrm()->lbl4->text(), "Orvane 2.0 Pro");
    EXPECT_TRUE(QFileInfo(app.path("Register")).isDir());
    // The shipped catalogue: 18 listed animations, the first 14 in the random play, and
    // unlisted lines up to the one an upgrade package replaces by default (25).
    EXPECT_EQ(AnimationNumbers, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                           13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(RandomAnimationIDs,
              (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(windows.mainFrm()->ComboBox1->count(), 25);
    EXPECT_TRUE(app.prompts.shown.empty());
}

TEST(MainWindow, RegisterFolderThatCannotBeCreatedStopsTheStartSteps)
{
    TestAppDir app(false);
    // A plain file named Register blocks the folder, so one message names the native path and the
    // timer and tables are never set up.
    app.write("Register", "a file where the folder should be");
    AnimationNumbers.clear();
    TMainFrm w;
    w.show();
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].text,
              "Cannot Create " + QDir::toNativeSeparators(app.path("Register")));
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(AnimationNumbers.empty());
}

TEST(MainWindow, InstalledCopyStartsInItsUserFolderAndWritesNothingBesideTheExecutable)
{
    TestAppDir app;
    app.install();
    // Entries of the program folder before start, compared at the end to prove nothing was written
    // beside the executable.
    const QStringList shipped = QDir(app.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    AppWindows windows;
    windows.mainFrm()->show();
    EXPECT_TRUE(app.prompts.shown.empty());
    EXPECT_TRUE(QFileInfo(app.user("Register")).isDir());
    EXPECT_TRUE(windows.mainFrm()->Timer1->isActive());
    EXPECT_EQ(windows.mainFrm()->ComboBox1->count(), 25); // the installed catalogue

    // The language window's OK saves the configuration in the user's folder.
    windows.mainFrm()->Language1->trigger();
    auto* language = windows.languageWnd();
    ASSERT_TRUE(language->isVisible());
    // OK saves the configuration; the file must appear under the user folder.
    QTest::mouseClick(language->Button1, Qt::LeftButton);
    EXPECT_TRUE(app.prompts.shown.empty());
    EXPECT_TRUE(QFileInfo(app.user("CrossConfig.ini")).isFile());
    EXPECT_EQ(QDir(app.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), shipped);
}

TEST(MainWindow, UserFolderThatCannotBeCreatedIsNamedInTheMessage)
{
    TestAppDir app(false);
    app.install();
    // A file where the per-user folder should be.
    QDir().mkpath(QFileInfo(app.user()).path());
    {
        // Closed at the end of the block, leaving an empty file in place of the user folder.
        QFile blocker(app.user());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    AnimationNumbers.clear();
    TMainFrm w;
    w.show();
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_EQ(app.prompts.shown[0].text,
              "Cannot Create " + QDir::toNativeSeparators(app.user("Register")));
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(AnimationNumbers.empty());
    // The Register folder is not created in the program folder in its place.
    EXPECT_FALSE(QFileInfo::exists(app.path("Register")));
}

TEST(MainWindow, MissingCatalogueIsReportedAndTablesStayEmpty)
{
    TestAppDir app;
    // No folder exists for this language, so its Animation.txt is missing and the one message
    // names that file.
    app.config.LanguageValue = "Klingon";
    AnimationNumbers.clear();
    RandomAnimationIDs = {1};
    TMainFrm w;
    w.show();
    ASSERT_EQ(app.prompts.shown.size(), 1u);
    EXPECT_TRUE(app.prompts.shown[0].text.contains("Animation.txt"));
    EXPECT_TRUE(AnimationNumbers.empty());
}

TEST(AboutWindow, ShowsThePanelOfTheLanguageSizedToIt)
{
    TestAppDir app;
    TfrmAboutWnd about;
    for (const char* l : {"ITALIANO", "English", "Nederlands", "FRANCAIS"}) {
        // Names are matched ignoring case through builtInLanguage; exactly the chosen panel is
        // visible, the width stays 759 and the height fits the panel.
        about.choosePanel(l);
        const BuiltInLanguage chosen = builtInLanguage(l);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(about.panel(BuiltInLanguage(i))->isHidden(), i != int(chosen)) << l;
        EXPECT_GE(about.height(), about.panel(chosen)->sizeHint().height());
        EXPECT_EQ(about.width(), 759);
    }
    const QSize before = about.size();
    // A language without a panel leaves the window's size unchanged.
    about.choosePanel("Deutsch");
    EXPECT_EQ(about.size(), before);
}

// Every window renders; with ORVANE_GRAB_DIR set, each is saved there to be looked at.
TEST(Windows, EveryWindowRendersInEveryLanguage)
{
    TestAppDir app;
    AppWindows windows;
    for (const char* language : {"ENGLISH", "FRANCAIS", "NEDERLANDS", "ITALIANO"}) {
        app.config.LanguageValue = language;
        windows.SetLanguage(language);
        for (QWidget* w : windows.all()) {
            w->show();
            // Lets pending layout and paint events run before grabbing.
            QApplication::processEvents();
            const QImage img = w->grab().toImage();
            EXPECT_FALSE(img.isNull()) << w->objectName().toStdString();
            if (qEnvironmentVariableIsSet("ORVANE_GRAB_DIR"))
                img.save(qEnvironmentVariable("ORVANE_GRAB_DIR") + "/" + w->objectName() + "-" +
                         language + ".png");
            w->hide();
        }
    }
}

TEST(MainWindow, WindowTitlesAreTheCaptionsAlone)
{
    // A display name set on the application is appended to every title by X11 and Windows.
    configureApplication();
    // Equality holds when configureApplication leaves the display name at Qt's default, the
    // application name.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
}

TEST(MainWindow, ClosingTheMainWindowEndsTheProgramWithOtherWindowsOpen)
{
    TestAppDir app;
    AppWindows windows;
    int ended = 0;
    // Counts the end-of-program call instead of quitting the test process.
    windows.endProgram = [&] { ++ended; };
    windows.mainFrm()->show();
    windows.aboutWnd()->show();
    windows.languageWnd()->show();
    // Exit must call endProgram once and hide every window, including the about and language
    // windows shown beforehand.
    windows.mainFrm()->actExit1->trigger();
    EXPECT_FALSE(windows.mainFrm()->isVisible());
    EXPECT_EQ(ended, 1);
    for (QWidget* w : windows.all())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}
