// The hidapi backend's own code end to end, over the hidapi shim and the simulated
// transmitter: one I/O thread per open device, queued delivery, removal on a failed read,
// rescans. Every test ends by checking that no two threads were ever inside the calls of one
// handle, or inside the process-wide calls, at once, and that no report was written on the
// user-interface thread.
#include "link/HidapiBackend.h"
#include "LinkFixture.h"
#include "hidapi_shim/HidapiShim.h"
#include <QDir>
#include <QTest>

namespace {

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

// Three reports long.
ByteArray longFrame()
{
    return Decode(ByteArray(150, 0x11), TProgramSendCmd::TCmd_Program,
                  TProgramSendDirection::TPC2Device, Cross0);
}

int sendLines(const MonitorLog& log)
{
    int n = 0;
    for (std::size_t i = 0; i < log.size(); ++i)
        n += log.line(i).startsWith(QStringLiteral("Send->>>>")) ? 1 : 0;
    return n;
}

class HidapiEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.config.MasterCrossValue = QStringLiteral("QV014-0001");
        HidapiShim::attach(&sim);
        sim.setNotifyChanges(
            false); // the backend finds changes by its rescan, not by the simulator
        sim.addCross(QByteArray::fromStdString(Cross0));
    }
    void TearDown() override
    {
        EXPECT_EQ(HidapiShim::handleOverlaps(), 0);
        EXPECT_EQ(HidapiShim::processOverlaps(), 0);
        EXPECT_EQ(HidapiShim::writesOnSimThread(), 0);
        EXPECT_EQ(HidapiShim::simCallsOffItsThread(), 0);
        HidapiShim::attach(nullptr);
    }

    struct Stack
    {
        explicit Stack(HidapiBackend::Options o) : backend(o)
        {
            QObject::connect(&controller, &HidController::OnArrival, &link,
                             &DeviceLink::HidCtlArrival);
            QObject::connect(&controller, &HidController::OnRemoval, &link,
                             &DeviceLink::HidCtlRemoval);
            QObject::connect(&controller, &HidController::OnDeviceChange, &link,
                             &DeviceLink::HidCtlDeviceChange);
            QObject::connect(&controller, &HidController::scanned, [this] { ++scans; });
            controller.start();
        }
        bool send(const ByteArray& frame)
        {
            SendSequence sequence(link);
            AckReceived = false;
            return link.WriteToLed(frame, std::uint16_t(frame.size()), false);
        }
        // Plugged in and found by a rescan, as after a udev event.
        bool plugAndFind(SimTransmitter& sim)
        {
            const QByteArray path = sim.plug();
            backend.rescan();
            return QTest::qWaitFor(
                [&] { return link.CurrentHidDevice() && link.CurrentHidDevice()->path() == path; },
                2000);
        }
        HidapiBackend backend;
        HidController controller{backend};
        DeviceLink link{&controller};
        int scans = 0;
    };

    static HidapiBackend::Options quiet()
    {
        HidapiBackend::Options o;
        o.useUdev = false;
        o.pollIntervalMs = 0;
        o.safetyPollMs = 0;
        return o;
    }

    TestAppDir app{false};
    SimTransmitter sim;
};

} // namespace

TEST_F(HidapiEndToEnd, PlugSendUnplugMidFrameReplugSendAgain)
{
    const int threadsBefore = threadCount();
    {
        Stack s(quiet());
        EXPECT_EQ(s.link.CurrentHidDevice(), nullptr);

        const QByteArray first = sim.plug();
        s.backend.rescan();
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.link.CurrentHidDevice() != nullptr; }, 2000));
        EXPECT_EQ(s.backend.openDevices(), 1);
        EXPECT_EQ(threadCount(), threadsBefore + 1); // the device's I/O thread
        EXPECT_TRUE(s.send(overFrame()));
        EXPECT_EQ(sim.frames.size(), 1u);
        EXPECT_EQ(s.link.log().size(), 2u); // sent, and the acknowledgement read by the thread

        // Pulled out after the first report of a two-report frame.
        s.link.setAckTimeout(50);
        sim.unplugAfterReports(first, 1);
        ByteArray twoReports = Decode(ByteArray(60, 0x11), TProgramSendCmd::TCmd_Program,
                                      TProgramSendDirection::TPC2Device, Cross0);
        EXPECT_FALSE(s.send(twoReports));
        EXPECT_EQ(s.link.CurrentHidDevice(), nullptr);
        EXPECT_EQ(s.backend.openDevices(), 0); // thread joined, handle closed
        EXPECT_EQ(HidapiShim::openHandles(), 0);

        sim.plug();
        s.backend.rescan();
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.link.CurrentHidDevice() != nullptr; }, 2000));
        s.link.setAckTimeout(2000);
        EXPECT_TRUE(s.send(overFrame()));
        EXPECT_EQ(HidapiShim::openHandles(), 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HidapiShim::openHandles(), 0);
    EXPECT_EQ(HidapiShim::initCalls(), HidapiShim::exitCalls());
    EXPECT_EQ(threadCount(), threadsBefore);
}

TEST_F(HidapiEndToEnd, EveryCallOnAHandleComesFromItsOwnThread)
{
    // Long frames answered at once: the thread reads while frames are queued to it.
    Stack s(quiet());
    ASSERT_TRUE(s.plugAndFind(sim));
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(s.send(i % 2 ? longFrame() : overFrame()));
    EXPECT_EQ(sim.frames.size(), 20u);
    EXPECT_EQ(sim.reports.size(), 10u * 3 + 10u);
    EXPECT_EQ(HidapiShim::writes(), 40);
    EXPECT_EQ(HidapiShim::writesOnSimThread(), 0);
    EXPECT_EQ(HidapiShim::handleOverlaps(), 0);
    EXPECT_EQ(HidapiShim::processOverlaps(), 0);
}

TEST_F(HidapiEndToEnd, PulledOutWhileAFrameIsWrittenAndRead_ManyTimes)
{
    Stack s(quiet());
    s.link.setAckTimeout(5);
    const ByteArray frame = longFrame();
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(s.plugAndFind(sim));
        const QByteArray path = s.link.CurrentHidDevice()->path();
        // After one, two or all three reports of a frame (the answer then on its way to the
        // reader), or at some moment of the attempts.
        if (i % 4 < 3)
            sim.unplugAfterReports(path, i % 4 + 1);
        else
            QTimer::singleShot(i % 7, &sim, [this, path] { sim.unplug(path); });
        s.send(frame);           // acknowledged or not, depending on the moment
        if (sim.isPlugged(path)) // no whole frame got through before the attempts ended
            sim.unplug(path);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return s.backend.openDevices() == 0 && HidapiShim::openHandles() == 0; }, 2000));
        EXPECT_EQ(s.link.CurrentHidDevice(), nullptr);
        ASSERT_EQ(HidapiShim::handleOverlaps(), 0);
    }
}

TEST_F(HidapiEndToEnd, StalledWriteEndsItsAttemptsWithinTheBound)
{
    Stack s(quiet());
    ASSERT_TRUE(s.plugAndFind(sim));
    HidDevice* dev = s.link.CurrentHidDevice();
    int writeErrors = 0;
    QObject::connect(dev, &HidDevice::OnWriteError, [&] { ++writeErrors; });

    // The transmitter stays plugged in but takes no report for far longer than the send.
    s.link.setAckTimeout(50);
    HidapiShim::stallWrites(60000);
    EXPECT_FALSE(s.send(longFrame()));
    EXPECT_EQ(sendLines(s.link.log()), 5);
    // Each attempt ended by its bound while the first report of the first one was blocked;
    // the later attempts replaced each other in the queue.
    ASSERT_TRUE(QTest::qWaitFor([] { return HidapiShim::stalledNow() == 1; }, 2000));
    EXPECT_EQ(HidapiShim::writes(), 1);
    EXPECT_EQ(HidapiShim::writesOnSimThread(), 0);

    // It takes reports again: the blocked one fails, and nothing of the frame given up
    // follows it.
    const int readsBefore = HidapiShim::reads();
    HidapiShim::stallWrites(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return writeErrors == 1; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return HidapiShim::reads() > readsBefore; }, 2000));
    QCoreApplication::processEvents(); // reports handed to the simulator reach it
    EXPECT_EQ(HidapiShim::writes(), 1);
    EXPECT_TRUE(sim.reports.empty());

    s.link.setAckTimeout(2000);
    EXPECT_TRUE(s.send(overFrame()));
    EXPECT_EQ(sim.frames.size(), 1u);
    EXPECT_EQ(s.link.CurrentHidDevice(), dev);
}

TEST_F(HidapiEndToEnd, AFailedReportDropsTheRestOfItsFrameButNotTheNextFrame)
{
    // Frames queued while the first report of the first frame is blocked; it then fails.
    struct Case
    {
        const char* name;
        std::vector<int> frames;       // reports per frame, in the order written
        std::vector<QByteArray> reach; // first data byte of each report reaching the device
        int writes;
    } cases[] = {
        {"one frame: the rest is dropped", {3}, {}, 1},
        {"a new frame replaces the unwritten rest", {3, 2}, {"\x02", "\x02"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HidapiShim::attach(&sim);
        Stack s(quiet());
        ASSERT_TRUE(s.plugAndFind(sim));
        HidDevice* dev = s.link.CurrentHidDevice();
        int writeErrors = 0;
        QObject::connect(dev, &HidDevice::OnWriteError, [&] { ++writeErrors; });

        HidapiShim::stallWrites(60000);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            QList<QByteArray> reports;
            for (int r = 0; r < c.frames[f]; ++r) {
                QByteArray report(65, '\0');
                report[1] = char(f + 1);
                reports << report;
            }
            EXPECT_TRUE(dev->WriteReports(reports));
            if (f == 0) {
                ASSERT_TRUE(QTest::qWaitFor([] { return HidapiShim::stalledNow() == 1; }, 2000));
            }
        }
        const int readsBefore = HidapiShim::reads();
        HidapiShim::stallWrites(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return writeErrors == 1; }, 2000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return HidapiShim::reads() > readsBefore; }, 2000));
        QCoreApplication::processEvents();
        EXPECT_EQ(HidapiShim::writes(), c.writes);
        std::vector<QByteArray> reached;
        for (const auto& [path, report] : sim.reports)
            reached.push_back(report.mid(1, 1));
        EXPECT_EQ(reached, c.reach);
        sim.reports.clear();
    }
}

TEST_F(HidapiEndToEnd, TransmitterThatCouldNotBeOpenedOpensAtTheNextEventWithoutAReplug)
{
    // The monitor if this machine has one: its activation rescans whatever it read.
    HidapiBackend::Options o = quiet();
    o.useUdev = true;
    Stack s(o);
    const QByteArray path = sim.plug();
    HidapiShim::refuseOpen(path, true); // no access rights to the node yet
    s.backend.onUdevActivity();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller.devices().size() == 1u; }, 2000));
    EXPECT_EQ(s.link.CurrentHidDevice(), nullptr);
    ASSERT_EQ(s.link.log().size(), 1u);
    EXPECT_EQ(s.link.log().line(0),
              "Transmitter " + QString::fromLatin1(path) +
                  " found but it cannot be opened (Failed to open a device with path: "
                  "Permission denied)");

    // Tried again at every event, though the set of devices stays the same; said once.
    const int scans = s.scans;
    s.backend.onUdevActivity();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.scans == scans + 1; }, 2000));
    EXPECT_EQ(s.link.CurrentHidDevice(), nullptr);
    EXPECT_EQ(s.link.log().size(), 1u);

    // The rule installed and triggered: a "change" event, no replug.
    HidapiShim::refuseOpen(path, false);
    s.backend.onUdevActivity();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.link.CurrentHidDevice() != nullptr; }, 2000));
    EXPECT_EQ(s.link.CurrentHidDevice()->path(), path);
    EXPECT_TRUE(s.send(overFrame()));
}

TEST_F(HidapiEndToEnd, PollingFindsArrivalsAndRemovalsWithoutUdev)
{
    HidapiBackend::Options o = quiet();
    o.pollIntervalMs = 20;
    Stack s(o);
    EXPECT_TRUE(s.backend.polls());
    const QByteArray path = sim.plug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.link.CurrentHidDevice() != nullptr; }, 2000));
    sim.unplug(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.link.CurrentHidDevice() == nullptr; }, 2000));
    EXPECT_EQ(s.backend.openDevices(), 0);
}

TEST_F(HidapiEndToEnd, SafetyPollBesideTheMonitorFindsWhatItNeverDelivered)
{
    // The simulator's plugs make no udev event: a monitor that never delivers.
    HidapiBackend::Options o = quiet();
    o.useUdev = true;
    o.pollIntervalMs = 20;
    o.safetyPollMs = 30;
    Stack s(o);
    EXPECT_EQ(s.backend.pollInterval(), s.backend.watchesUdev() ? 30 : 20);
    sim.plug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.link.CurrentHidDevice() != nullptr; }, 2000));
}

TEST_F(HidapiEndToEnd, OnlyTheTransmitterIsOpened)
{
    Stack s(quiet());
    const QByteArray badge = sim.plug(QStringLiteral("LED Badge"));
    sim.plug(QStringLiteral("VESPERLAMP"), 0x0483, 0x5751); // another product id: not even listed
    s.backend.rescan();
    // The controller takes the change from the event loop and hands it on in the same pass.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.controller.devices().size() == 1u; }, 2000));
    EXPECT_EQ(s.link.CurrentHidDevice(), nullptr);
    EXPECT_FALSE(sim.isOpen(badge));
    EXPECT_EQ(HidapiShim::openHandles(), 0);
}

TEST_F(HidapiEndToEnd, HotplugIsWatchedOneWayOrAnother)
{
    HidapiBackend::Options o;
    Stack s(o);
    EXPECT_TRUE(s.backend.watchesUdev() || s.backend.polls());
    EXPECT_EQ(s.backend.pollInterval(), s.backend.watchesUdev() ? 3000 : 500);
}
