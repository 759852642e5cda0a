// The upgrade window against the simulated transmitter: the grid of enrolled crosses, the
// version query, a package opened (or refused), the upload ending in a restart request or in
// the failure message, and the Tools item that opens it.
#include "app/AppWindows.h"
#include "app/TMainFrm.h"
#include "core/SendState.h"
#include "link/DeviceLink.h"
#include "link/SimTransmitter.h"
#include "link/TfrmTipsWnd.h"
#include "link/TfrmUpgrade.h"
#include "link/UpgradeSequences.h"
#include "settings/CrossRegister.h"
#include "support/TestAppDir.h"
#include "support/UpgradePackageBuilder.h"
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Notes every message and whether the send sequence had ended when it was shown.
class WatchingPrompter final : public Prompter
{
public:
    // One message as shown, with whether SendBusy was set at that moment.
    struct Message
    {
        QString text;
        bool sendBusy;
    };
    std::vector<Message> messages;
    void message(const QString& text, const QString&, PromptIcon) override
    {
        // SendBusy is read when the message arrives, so a message shown while a send sequence runs
        // is recorded as busy.
        messages.push_back({text, SendBusy});
    }
    // Every question is answered no.
    bool question(const QString&, const QString&, bool) override { return false; }
    // The texts alone, in the order they were shown.
    QStringList texts() const
    {
        QStringList out;
        for (const Message& m : messages)
            out << m.text;
        return out;
    }
};

class UpgradeWindow : public ::testing::Test
{
protected:
    // The window's waits are zeroed, the restart is only counted, and the open dialog is replaced
    // by a function that records its starting folder and returns package, so clicks run straight
    // through.
    void SetUp() override
    {
        // QV is the master cross, and the simulator is plugged in before the link starts on it.
        app.config.MasterCrossValue = QStringLiteral("QV014-0001");
        qv = &sim.addCross("QV014-0001");
        km = &sim.addCross("KM010-0006");
        km->version = {0x00, 0x00, 0x01, 0x0A};
        sim.plug();
        windows.mainFrm()->startHid(sim);
        windows.mainFrm()->deviceLink()->setAckTimeout(20); // a silent cross's wait
        setPrompter(&prompts);
        // Both crosses are enrolled in the slave register, which the window's grid lists.
        enrol({"QV014-0001", "KM010-0006"});
        w = windows.upgradeWnd();
        w->firmwareSwitchMs = 0;
        w->finishMs = 0;
        w->restartProgram = [this] { ++restarts; };
        package = app.path("downloads/Orvane-2.0.cross");
        QDir().mkpath(app.path("downloads"));
        EXPECT_TRUE(TestPackages::standardPackage().write(package));
        w->dlgOpen1 = [this](const QString& folder) {
            startFolder = folder;
            return package;
        };
    }
    // Each serial gets its 1-based number and the same other fields; an ASSERT failure here leaves
    // only enrol, not the test.
    void enrol(const QStringList& serials)
    {
        RegisterFile::Rows rows;
        for (int i = 0; i < serials.size(); ++i)
            rows.append({QString::number(i + 1), serials[i], "0", "1", "0", "1"});
        ASSERT_TRUE(RegisterFile::save(CrossRegister::slaveFile(), rows));
    }
    // A missing item reads as an empty text.
    QString cell(int row, int col) const
    {
        const QTableWidgetItem* item = w->NextGrid1->item(row, col);
        return item ? item->text() : QString();
    }
    // The column's texts, top row first.
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 0; r < w->NextGrid1->rowCount(); ++r)
            out << cell(r, col);
        return out;
    }

    TestAppDir app;
    WatchingPrompter prompts;
    SimTransmitter sim; // outlives the windows
    AppWindows windows;
    SimTransmitter::Cross* qv = nullptr;
    SimTransmitter::Cross* km = nullptr;
    TfrmUpgrade* w = nullptr;
    QString package;
    QString startFolder;
    int restarts = 0;
};

} // namespace

TEST_F(UpgradeWindow, ShowingListsTheEnrolledCrossesTicked)
{
    w->show();
    EXPECT_EQ(w->windowTitle(), "UpGrade");
    EXPECT_EQ(w->size(), QSize(338, 371));
    EXPECT_EQ(w->GroupBox1->title(), "Step1");
    EXPECT_EQ(w->GroupBox2->title(), "Step2");
    EXPECT_EQ(w->btn1->text(), "CHECK MY CURRENT VERSION");
    EXPECT_EQ(w->btn2->text(), "UPGRADE MY VERSION ");
    EXPECT_EQ(w->btn3->text(), "LOAD");
    // The grid lists the enrolled serials in register order, each one ticked.
    EXPECT_EQ(column(TfrmUpgrade::ColSerial), (QStringList{"QV014-0001", "KM010-0006"}));
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(w->NextGrid1->item(r, TfrmUpgrade::ColTick)->checkState(), Qt::Checked);
    // Upgrading and loading stay disabled until versions are known and a package is opened.
    EXPECT_FALSE(w->btn2->isEnabled());
    EXPECT_FALSE(w->btn3->isEnabled());
    EXPECT_EQ(w->pb1->value(), 0);
    EXPECT_TRUE(w->Edit1->text().isEmpty());
}

TEST_F(UpgradeWindow, WholeUpgradeEndsInARestartRequest)
{
    w->show();
    w->btn1->click();
    // Current versions fill in from the crosses' answers, which enables btn2.
    EXPECT_EQ(column(TfrmUpgrade::ColCurrent), (QStringList{"1.5", "1.1"}));
    ASSERT_TRUE(w->btn2->isEnabled());
    w->btn2->click();
    // The open dialog starts at the app folder, and the chosen archive unpacks into UpGrade under
    // its base name.
    EXPECT_EQ(startFolder, app.path());
    EXPECT_EQ(w->Edit1->text(), package);
    EXPECT_EQ(w->packageFolder(), app.path("UpGrade/Orvane-2.0"));
    EXPECT_EQ(column(TfrmUpgrade::ColNew), (QStringList{"2.000", "2.000"}));
    ASSERT_TRUE(w->btn3->isEnabled());
    EXPECT_TRUE(prompts.messages.empty()) << prompts.texts().join('\n').toStdString();

    w->btn3->click();
    // Two messages, completion then the restart request, each shown after the send sequence had
    // ended.
    EXPECT_EQ(prompts.texts(), (QStringList{Upgrade::CompleteText, Upgrade::RestartText}));
    for (const auto& m : prompts.messages)
        EXPECT_FALSE(m.sendBusy); // shown once the progress window was released
    // The restart is asked for once, the bar is full and the window is hidden.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(w->pb1->value(), 100);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(qv->switched);
    EXPECT_TRUE(km->switched);
    EXPECT_EQ(km->animations.size(), 2u);
}

TEST_F(UpgradeWindow, AHostilePackageIsRefusedWithAMessageNamingItsEntry)
{
    w->show();
    w->btn1->click();
    w->btn2->click(); // a good package first: its versions show
    ASSERT_EQ(column(TfrmUpgrade::ColNew), (QStringList{"2.000", "2.000"}));
    // Only the packages named dot-dot and not-a-zip are tried, each after the good one has filled
    // in the new versions.
    for (const TestPackages::Hostile& h : TestPackages::hostilePackages()) {
        if (h.name != "dot-dot" && h.name != "not-a-zip")
            continue;
        SCOPED_TRACE(h.name.toStdString());
        prompts.messages.clear();
        package = app.path("downloads/" + h.name + ".cross");
        QFile f(package);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(h.bytes);
        f.close();
        w->btn2->click();
        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString text = prompts.messages[0].text;
        // The one message names the archive and, where the package has one, the refused entry.
        EXPECT_TRUE(text.contains(h.name + ".cross")) << text.toStdString();
        EXPECT_TRUE(h.refusedEntry.isEmpty() || text.contains(h.refusedEntry));
        // A refused package clears the new versions, disables loading and leaves nothing written
        // in the app folder or under UpGrade.
        EXPECT_EQ(column(TfrmUpgrade::ColNew), (QStringList{"", ""}));
        EXPECT_FALSE(w->btn3->isEnabled());
        EXPECT_FALSE(QFileInfo::exists(app.path("escaped.txt")));
        EXPECT_FALSE(QFileInfo::exists(app.path("UpGrade/" + h.name)));
    }
}

TEST_F(UpgradeWindow, ACrossThatStopsAnsweringMidImageEndsWithTheFailureAndNothingMore)
{
    w->show();
    w->btn1->click();
    w->btn2->click();
    // Frames from the query and the package step are counted out.
    const std::size_t before = sim.frames.size();
    qv->script = {SimTransmitter::Reply::Ack}; // the first chunk, then silence
    qv->reply = SimTransmitter::Reply::Silence;
    w->btn3->click();
    EXPECT_EQ(prompts.texts(), QStringList{Upgrade::FailedText});
    EXPECT_FALSE(prompts.messages[0].sendBusy);
    // The first chunk, then three calls of five attempts at the second, and no further frame.
    EXPECT_EQ(sim.frames.size() - before, 1u + 3u * 5u); // the second chunk's calls, no more
    EXPECT_EQ(sim.frames.back().command, 0xD4);
    EXPECT_TRUE(km->firmware.isEmpty());
    EXPECT_EQ(restarts, 0);
    // The window stays open with no restart, and the tips window's Button1 is enabled.
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(windows.tipsWnd()->Button1->isEnabled());
}

TEST_F(UpgradeWindow, PackageNotesAndTheLatestVersion)
{
    TestPackages::Builder b = TestPackages::standardPackage();
    // An extra entry named abc under AnimData, which the window notes in a message while still
    // loading the package.
    b.file("AnimData/abc/QV0/abc.txtbin", "x");
    ASSERT_TRUE(b.write(package));
    qv->version = {0x00, 0x00, 0x03, 0x00};
    km->version = {0x00, 0x00, 0x02, 0x00};
    w->show();
    // KM is unticked before the query, so its current version stays empty.
    w->NextGrid1->item(1, TfrmUpgrade::ColTick)->setCheckState(Qt::Unchecked);
    w->btn1->click();
    // QV reports 3, above the package's 2.000, so nothing is left to upgrade.
    EXPECT_EQ(column(TfrmUpgrade::ColCurrent), (QStringList{"3", ""}));
    w->btn2->click();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("AnimData/abc"));
    prompts.messages.clear();
    const std::size_t before = sim.frames.size();
    w->btn3->click();
    EXPECT_EQ(prompts.texts(), QStringList{Upgrade::LatestText});
    // No frame is sent, and the bar goes straight to 100.
    EXPECT_EQ(sim.frames.size(), before);
    EXPECT_EQ(w->pb1->value(), 100);
    EXPECT_EQ(restarts, 0);
}

// Tools > UPGRADE opens the window modally; a completed upgrade ends the program, which then
// starts itself again. The window is not translated.
TEST(UpgradeWiring, ToolsItemOpensTheWindowAndACompletedUpgradeRestarts)
{
    TestAppDir app;
    app.config.MasterCrossValue = QStringLiteral("24613-5790"); // no hardware: all acknowledged
    WatchingPrompter prompts;
    setPrompter(&prompts);
    RegisterFile::save(CrossRegister::slaveFile(), {{"1", "QV014-0001", "0", "1", "0", "1"}});
    const QString package = app.path("Orvane-2.0.cross");
    ASSERT_TRUE(TestPackages::standardPackage().write(package));

    AppWindows windows;
    TMainFrm* main = windows.mainFrm();
    int ended = 0;
    // endProgram is counted instead of ending the process.
    windows.endProgram = [&] { ++ended; };
    // The upgrade window is not among the windows the app lists.
    for (QWidget* win : windows.all())
        EXPECT_NE(win, windows.upgradeWnd());
    TfrmUpgrade* w = windows.upgradeWnd();
    w->firmwareSwitchMs = 0;
    w->finishMs = 0;
    w->dlgOpen1 = [&](const QString&) { return package; };
    main->show();
    bool wasModal = false;
    // The clicks are queued for the first turn of an event loop, which is the one running while
    // the window is open, so they have run by the time trigger returns.
    QTimer::singleShot(0, [&] {
        // Modal to the main window alone: the progress window stays in reach to be closed.
        wasModal = w->isVisible() && w->windowModality() == Qt::WindowModal &&
                   w->windowHandle()->transientParent() == main->windowHandle();
        w->btn1->click();
        w->btn2->click();
        w->btn3->click();
    });
    main->actUpgrade1->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(prompts.texts(), (QStringList{Upgrade::CompleteText, Upgrade::RestartText}));
    // The completed upgrade sets the main window's restart flag.
    EXPECT_TRUE(main->RestartProgram);
    QCoreApplication::processEvents(); // the main window closes once the upgrade window has
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ended, 1);
}
