// The main window's sequences against the simulated transmitter: COMPLETE MY PROGRAM to every
// chosen cross, a payload that cannot be built, and the clock of the Tools menu.
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/AnimationTables.h"
#include "core/MessageTexts.h"
#include "core/SendState.h"
#include "link/DeviceLink.h"
#include "link/SimTransmitter.h"
#include "link/TfrmTipsWnd.h"
#include "support/TestAppDir.h"
#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Answers questions from a queue and notes, for every message, whether a sequence was still
// running and whether the progress window's OK could be pressed.
class WatchingPrompter final : public Prompter
{
public:
    struct Message
    {
        QString text;
        PromptIcon icon;
        bool sendBusy;
        bool okEnabled;
    };
    std::deque<bool> answers;
    QStringList questions;
    std::vector<Message> messages;
    TfrmTipsWnd* tips = nullptr;

    void message(const QString& text, const QString&, PromptIcon icon) override
    {
        messages.push_back({text, icon, SendBusy, tips && tips->Button1->isEnabled()});
    }
    bool question(const QString& text, const QString&, bool) override
    {
        questions << text;
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
};

class MainWindowSend : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.config.MasterCrossValue = QStringLiteral("QV014-0001");
        for (const char* s : {"QV014-0001", "QV014-0002"})
            sim.addCross(s);
        sim.plug();
        w = windows.mainFrm();
        w->startHid(sim);
        // The brightness step has tests of its own; here it is confirmed at once.
        w->showBrightnessWndToComplete = [] { return true; };
        w->deviceLink()->setAckTimeout(20); // the bound of a silent cross's wait
        prompts.tips = windows.tipsWnd();
        setPrompter(&prompts);
        w->show();
        AnimationNumbers = {11, 12};
        AnimationParams = {21, 22};
        RandomAnimationState = 1;
    }
    void add(const TDataClass& entry) { ASSERT_TRUE(w->AddToList(entry)); }
    std::vector<std::pair<QByteArray, int>> framesSent() const
    {
        std::vector<std::pair<QByteArray, int>> out;
        for (const auto& f : sim.frames)
            out.emplace_back(f.serial, f.command);
        return out;
    }

    TestAppDir app;
    WatchingPrompter prompts;
    SimTransmitter sim; // outlives the windows
    AppWindows windows;
    TMainFrm* w = nullptr;
};

TDataClass textEntry(const QString& text)
{
    TDataClass e;
    e.ProgramStyle = TText1;
    e.ProgramName = QStringLiteral("Text.0");
    e.ProgramContent = text;
    e.ProgramSpeed = 3;
    e.ProgramDelay = 3;
    return e;
}

} // namespace

TEST_F(MainWindowSend, CompleteMyProgramSendsToEveryChosenCross)
{
    TargetSerialList = "QV014-0001QV014-0002";
    add(textEntry(QStringLiteral("OPEN")));
    add(textEntry(QStringLiteral("CLOSED")));
    prompts.answers = {false, true}; // not saved, sent
    w->btnlist6->click();

    EXPECT_EQ(prompts.questions, (QStringList{MessageTexts::text(QStringLiteral("Savehint")),
                                              MessageTexts::text(QStringLiteral("Sendhint"))}));
    std::vector<std::pair<QByteArray, int>> expected;
    for (const QByteArray serial : {"QV014-0001", "QV014-0002"})
        for (int cmd : {0xC9, 0xC1, 0xC2, 0xC4, 0xC7, 0xC6, 0xC8, 0xC8, 0xCE, 0xCF, 0xD7})
            expected.emplace_back(serial, cmd);
    EXPECT_EQ(framesSent(), expected);
    EXPECT_EQ(sim.frames[7].payload.mid(30), QByteArray("CLOSED"));
    EXPECT_TRUE(windows.tipsWnd()->isVisible());
    EXPECT_TRUE(windows.tipsWnd()->Button1->isEnabled());
    EXPECT_FALSE(SendBusy);
    EXPECT_FALSE(CompletingProgram);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(MainWindowSend, PayloadThatCannotBeBuiltIsShownWithTheProgressWindowReleased)
{
    TargetSerialList = "QV014-0001QV014-0002";
    add(textEntry(QStringLiteral("OPEN")));
    TDataClass animation;
    animation.ProgramStyle = TAnimation;
    animation.ProgramName = QStringLiteral("7"); // the catalogue lists two
    animation.ProgramContent = QStringLiteral("Heart");
    add(animation);
    w->SendProgram();

    // The settings and the first entry went to the first cross; nothing after the bad entry.
    ASSERT_EQ(sim.frames.size(), 7u);
    EXPECT_EQ(sim.frames.back().command, 0xC8);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const auto& m = prompts.messages[0];
    EXPECT_TRUE(m.text.contains(QLatin1String("animation catalogue"))) << m.text.toStdString();
    EXPECT_EQ(m.icon, PromptIcon::Error);
    EXPECT_FALSE(m.sendBusy); // shown once the sequence had ended
    EXPECT_TRUE(m.okEnabled);
    EXPECT_FALSE(w->SendRunning());
    windows.tipsWnd()->Button1->click();
    EXPECT_FALSE(windows.tipsWnd()->isVisible());
}

TEST_F(MainWindowSend, ClockFromTheToolsMenuGoesToTheMasterCross)
{
    struct Case
    {
        SimTransmitter::Reply reply;
        int frames;
        bool answerError;
    };
    for (const Case c : {Case{SimTransmitter::Reply::Ack, 1, false},
                         Case{SimTransmitter::Reply::Silence, 5, true}}) {
        SCOPED_TRACE(c.frames);
        sim.frames.clear();
        sim.cross("QV014-0001")->reply = c.reply;
        w->actSetTime1->trigger();
        ASSERT_EQ(sim.frames.size(), std::size_t(c.frames));
        for (const auto& f : sim.frames) {
            EXPECT_EQ(f.serial, "QV014-0001");
            EXPECT_EQ(f.command, 0xC1);
        }
        // Only the clock: no end command follows, and the progress window is released.
        EXPECT_EQ(windows.tipsWnd()->Panel1->isVisible(), c.answerError);
        EXPECT_TRUE(windows.tipsWnd()->Button1->isEnabled());
        EXPECT_FALSE(SendBusy);
        windows.tipsWnd()->Button1->click();
    }
}

TEST_F(MainWindowSend, NothingStartsWhileASequenceRuns)
{
    TargetSerialList = "QV014-0001";
    add(textEntry(QStringLiteral("OPEN")));
    SendSequence running(*w->deviceLink());
    ASSERT_TRUE(running.started());
    w->SendProgram();
    w->actSetTime1->trigger();
    EXPECT_TRUE(sim.frames.empty());
}
