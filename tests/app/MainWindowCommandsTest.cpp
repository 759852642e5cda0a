// CREATE A NEW PROGRAM up to the animation window, and the Tools items AllFunctions shows.
#include "app/TMainFrm.h"
#include "core/AnimationTables.h"
#include "core/MessageTexts.h"
#include "core/SendState.h"
#include "link/DeviceLink.h"
#include "support/TestAppDir.h"
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each test gets a main window whose cross selection, animation window and save hooks only count
// or record their calls; the selection hook writes chosen to TargetSerialList and returns
// confirmed.
class NewProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w.selectCrosses = [this] {
            ++selections;
            TargetSerialList = chosen;
            return confirmed;
        };
        w.showAnimationWnd = [this] { ++animationWindows; };
        w.saveData = [this](const QString& folder) { saved << folder; };
        // Starts at 1 so a test can see whether the command reset it.
        RandomAnimationState = 1;
    }
    void addEntries(int n)
    {
        TDataClass e;
        e.ProgramStyle = TTime;
        e.ProgramContent = QStringLiteral("Time");
        for (int i = 0; i < n; ++i)
            w.AddToList(e);
    }

    TestAppDir app{false};
    TMainFrm w;
    bool confirmed = true;
    // Ten characters, enough to count as a serial; the cases below use a nine-character one.
    QByteArray chosen = "QV014-0001";
    int selections = 0;
    int animationWindows = 0;
    QStringList saved;
};

} // namespace

TEST_F(NewProgram, ChosenCrossesOpenTheAnimationFunctionOnly)
{
    // Started at 2 to show that a confirmed selection resets it to 0 whatever its value.
    RandomAnimationState = 2;
    w.btn1->click();
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(w.Area_B->isEnabled());
    EXPECT_TRUE(w.btnfunc[1]->isEnabled());
    for (int i = 2; i <= 6; ++i)
        EXPECT_FALSE(w.btnfunc[i]->isEnabled()) << i;
    EXPECT_TRUE(app.prompts.shown.empty()); // an empty list asks nothing
    EXPECT_EQ(RandomAnimationState, 0);
    EXPECT_EQ(animationWindows, 1);
}

TEST_F(NewProgram, CancelledOrEmptySelectionStops)
{
    struct Case
    {
        const char* name;
        bool confirmed;
        QByteArray chosen;
        bool programAreaAfter;
    };
    // Cancelled: the program area is disabled, its entries kept. Confirmed with fewer than ten
    // characters: nothing changes.
    for (const Case& c : {Case{"cancelled", false, "QV014-0001", false},
                          Case{"no serial", true, "QV014-000", true}}) {
        // Each case builds its own window with its own hooks, so the fixture's counters stay
        // untouched.
        SCOPED_TRACE(c.name);
        TMainFrm fresh;
        int animations = 0;
        fresh.showAnimationWnd = [&] { ++animations; };
        fresh.selectCrosses = [&] {
            TargetSerialList = c.chosen;
            return c.confirmed;
        };
        TDataClass e;
        e.ProgramStyle = TTime;
        fresh.AddToList(e);
        RandomAnimationState = 1;
        fresh.btn1->click();
        EXPECT_EQ(fresh.Area_C->isEnabled(), c.programAreaAfter);
        EXPECT_EQ(fresh.programList().count(), 1);
        EXPECT_FALSE(fresh.Area_B->isEnabled());
        EXPECT_FALSE(fresh.btnfunc[1]->isEnabled());
        // A stopped command leaves the random-play state as it was.
        EXPECT_EQ(RandomAnimationState, 1);
        EXPECT_EQ(animations, 0);
        EXPECT_TRUE(app.prompts.shown.empty());
    }
}

TEST_F(NewProgram, WithoutTheSelectionWindowNothingIsChosen)
{
    // With no selection hook the command behaves as a cancel: the program area is disabled and the
    // animation window never opens.
    w.selectCrosses = nullptr;
    addEntries(1);
    w.btn1->click();
    EXPECT_FALSE(w.Area_C->isEnabled());
    EXPECT_FALSE(w.Area_B->isEnabled());
    EXPECT_EQ(animationWindows, 0);
}

TEST_F(NewProgram, AnExistingListIsOfferedForSavingThenForClearing)
{
    MessageTexts::set(QStringLiteral("SystemMSG"), QStringLiteral("Orvane"));
    MessageTexts::set(QStringLiteral("AskSavetext"), QStringLiteral("Save first?"));
    MessageTexts::set(QStringLiteral("DeleteALL"), QStringLiteral("Delete all?"));
    struct Case
    {
        bool save, clear;
        int entriesAfter;
    };
    // Answers go to the save question (default Yes) then the clear question (default No); saving
    // writes to the Data folder, and the animation window opens in every case.
    for (const Case c : {Case{true, true, 0}, Case{false, false, 3}, Case{false, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.save << c.clear);
        // Emptied first so each case begins with exactly three entries.
        w.ClearProgramList();
        addEntries(3);
        saved.clear();
        animationWindows = 0;
        app.prompts.shown.clear();
        app.prompts.answers = {c.save, c.clear};
        w.btn1->click();
        ASSERT_EQ(app.prompts.shown.size(), 2u);
        EXPECT_EQ(app.prompts.shown[0].text, "Save first?");
        EXPECT_EQ(app.prompts.shown[0].caption, "Orvane");
        EXPECT_TRUE(app.prompts.shown[0].defaultYes);
        EXPECT_EQ(app.prompts.shown[1].text, "Delete all?");
        EXPECT_FALSE(app.prompts.shown[1].defaultYes);
        EXPECT_EQ(saved, c.save ? QStringList{"Data"} : QStringList{});
        EXPECT_EQ(w.programList().count(), c.entriesAfter);
        EXPECT_EQ(animationWindows, 1);
    }
}

TEST_F(NewProgram, RefusedWhileASequenceRuns)
{
    // While a send sequence holds the device link, both the CREATE button handler and the
    // animation function button return before asking for crosses.
    SendSequence running(*w.deviceLink());
    ASSERT_TRUE(running.started());
    w.btn1Click();
    w.btnfunc1Click();
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(animationWindows, 0);
}

TEST(AllFunctions, ShowsTheHiddenToolsItems)
{
    TestAppDir app(false);
    TMainFrm w;
    // These five actions start hidden; the switch must make every Tools action visible.
    const QList<QAction*> hidden = {w.actContour1, w.actworkingHour1, w.actSetTime1, w.actPort1,
                                    w.actFAQ1};
    for (QAction* a : hidden)
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_FALSE(w.allFunctions());
    w.setAllFunctions(true);
    EXPECT_TRUE(w.allFunctions());
    for (QAction* a : w.Tools1->actions())
        EXPECT_TRUE(a->isVisible()) << a->objectName().toStdString();
    // The switch alone enables no function button: CREATE and OPEN A PROGRAM do.
    for (int i = 2; i <= 6; ++i)
        EXPECT_FALSE(w.btnfunc[i]->isEnabled());
}
