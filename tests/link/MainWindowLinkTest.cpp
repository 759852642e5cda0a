// The main window's side of the transport: device handlers, refusals while a sequence runs,
// closing only after it, and the monitor shortcut.
#include "LinkFixture.h"
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/SendState.h"
#include "link/TfrmDataMonitorWnd.h"
#include "link/TfrmTipsWnd.h"
#include "ui/ApplyLanguage.h"
#include <QAction>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

class MainWindowLink : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.config.MasterCrossValue = QStringLiteral("QV014-0001");
        // A 40 ms reply delay keeps the send waiting long enough for the 10 ms timers in the tests
        // to act during it.
        sim.addCross(QByteArray::fromStdString(Cross0)).delayMs = 40;
        path = sim.plug();
        w = windows.mainFrm();
        w->startHid(sim);
        w->deviceLink()->setAckTimeout(2000);
        TDataClass entry;
        entry.ProgramStyle = TText1;
        entry.ProgramContent = QStringLiteral("HELLO");
        // Two identical entries are added, so a deletion shows as the count falling from 2 to 1.
        w->AddToList(entry);
        w->AddToList(entry);
        w->show();
    }
    void TearDown() override
    {
        sequence.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // One frame of a sequence begun by the first send and ended by endSequence().
    bool send()
    {
        if (!sequence)
            sequence.emplace(*w->deviceLink());
        AckReceived = false;
        const ByteArray frame = overFrame();
        // Goes through the main window's WriteToLed rather than the link's, so the window's own
        // handling of the send is exercised.
        return w->WriteToLed(frame, std::uint16_t(frame.size()), true);
    }
    void endSequence() { sequence.reset(); }

    TestAppDir app;
    SimTransmitter sim; // outlives the windows
    QByteArray path;
    AppWindows windows;
    TMainFrm* w = nullptr;
    std::optional<SendSequence> sequence;
};

} // namespace

TEST_F(MainWindowLink, OpensTheTransmitterAndSendsThroughIt)
{
    ASSERT_NE(w->CurrentHidDevice(), nullptr);
    // startHid found and opened the transmitter plugged in during SetUp.
    EXPECT_EQ(w->CurrentHidDevice()->path(), path);
    EXPECT_TRUE(send());
    EXPECT_TRUE(windows.tipsWnd()->isVisible());
    endSequence();
    EXPECT_FALSE(SendBusy);
    EXPECT_EQ(sim.frames.size(), 1u);
}

TEST_F(MainWindowLink, ListControlsStayInertWhileASequenceRuns)
{
    w->chklst1->setCurrentRow(0);
    int countDuring = -1;
    QTimer::singleShot(10, [&] {
        QTest::mouseClick(w->btnlist[1], Qt::LeftButton); // delete the selected entry
        countDuring = w->programList().count();
    });
    EXPECT_TRUE(send());
    // The delete click made during the wait is ignored; the same click after the sequence removes
    // the entry.
    EXPECT_EQ(countDuring, 2);
    endSequence();
    QTest::mouseClick(w->btnlist[1], Qt::LeftButton);
    EXPECT_EQ(w->programList().count(), 1);
}

TEST_F(MainWindowLink, ClosingWaitsForTheRunningSequence)
{
    bool closedDuring = true;
    QTimer::singleShot(10, [&] { closedDuring = w->close(); });
    EXPECT_TRUE(send());
    // close() during the wait is refused, and processing events alone does not close the window;
    // it closes only after the sequence ends and queued events run.
    EXPECT_FALSE(closedDuring);
    EXPECT_TRUE(w->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible()); // the sequence has not ended yet
    endSequence();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowLink, ExitWhileIdleClosesAtOnce)
{
    // With no sequence running, Exit closes the window without waiting.
    w->actExit1->trigger();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowLink, ControlShiftMOpensTheMonitor)
{
    EXPECT_EQ(w->actMonitor1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    // The shortcut only reaches an active window, so the test waits for activation before pressing
    // the keys.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(windows.dataMonitorWnd()->isVisible());
}

TEST_F(MainWindowLink, UnpluggedTransmitterIsDropped)
{
    sim.unplug(path);
    // Three rounds of events let the removal notification reach the main window, which then drops
    // the device and leaves no handle open.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(w->CurrentHidDevice(), nullptr);
    EXPECT_EQ(sim.openCount(), 0);
}

TEST_F(MainWindowLink, WindowsCarryTheirLanguageKeys)
{
    // Each window exposes these language keys, compared in this order.
    EXPECT_EQ(languageKeysOf(windows.tipsWnd()),
              (QStringList{"frmTipsWnd.Caption", "frmTipsWnd.Label1.Caption",
                           "frmTipsWnd.Button1.Caption", "frmTipsWnd.Button1.Hint"}));
    EXPECT_EQ(languageKeysOf(windows.dataMonitorWnd()), QStringList{"frmDataMonitorWnd.Caption"});
}
