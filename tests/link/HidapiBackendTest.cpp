// The hidapi backend's own code end to end, over the hidapi shim and the simulated
// transmitter: reader threads, queued delivery, removal on a failed read, rescans.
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
    void TearDown() override { HidapiShim::attach(nullptr); }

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
            controller.start();
        }
        bool send(const ByteArray& frame)
        {
            SendSequence sequence(link);
            AckReceived = false;
            return link.WriteToLed(frame, std::uint16_t(frame.size()), false);
        }
        HidapiBackend backend;
        HidController controller{backend};
        DeviceLink link{&controller};
    };

    static HidapiBackend::Options quiet()
    {
        HidapiBackend::Options o;
        o.useUdev = false;
        o.pollIntervalMs = 0;
        o.readTimeoutMs = 20;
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
        EXPECT_TRUE(s.send(overFrame()));
        EXPECT_EQ(sim.frames.size(), 1u);
        EXPECT_EQ(s.link.log().size(), 2u); // sent, and the acknowledgement read by the thread

        // Pulled out after the first report of a two-report frame.
        s.link.setAckTimeout(50);
        sim.unplugAfterReports(first, 1);
        ByteArray longFrame = Decode(ByteArray(60, 0x11), TProgramSendCmd::TCmd_Program,
                                     TProgramSendDirection::TPC2Device, Cross0);
        EXPECT_FALSE(s.send(longFrame));
        EXPECT_EQ(s.link.CurrentHidDevice(), nullptr);
        EXPECT_EQ(s.backend.openDevices(), 0); // reader joined, handle closed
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
}
