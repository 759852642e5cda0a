// The controller's notifications: arrivals and removals first, then one change.
#include "link/HidController.h"
#include "link/SimTransmitter.h"
#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Each test records the controller's signals in `events` as short strings. A removal gets "
// plugged" appended when the device still reports being plugged in, so the expected lists show
// that removed devices report otherwise.
class Controller : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&controller, &HidController::OnArrival, [this](HidDevice* d) {
            events << "arrival " + QString::fromLatin1(d->path());
        });
        QObject::connect(&controller, &HidController::OnRemoval, [this](HidDevice* d) {
            events << "removal " + QString::fromLatin1(d->path()) +
                          (d->IsPluggedIn() ? " plugged" : "");
        });
        QObject::connect(&controller, &HidController::OnDeviceChange,
                         [this] { events << "change"; });
    }
    void TearDown() override
    {
        // Runs pending deferred deletions before the fixture's members are destroyed, so nothing
        // deleted later touches a controller or simulator that is already gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void settle()
    {
        // Several passes let events posted while handling earlier ones be delivered too.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // `sim` is declared before `controller`, which is built from it. So the simulator is
    // constructed first and destroyed last.
    SimTransmitter sim;
    HidController controller{sim};
    QStringList events;
};

} // namespace

TEST_F(Controller, StartReportsThePresentDevicesThenOneChange)
{
    sim.plugAt("a");
    sim.plugAt("b", QStringLiteral("LED Badge"));
    // `start` reports the plugged devices in plug order, then exactly one change. A second `start`
    // reports nothing new.
    controller.start();
    EXPECT_EQ(events, (QStringList{"arrival a", "arrival b", "change"}));
    settle(); // the plug notifications queued before start find nothing new
    EXPECT_EQ(events.size(), 3);
    controller.start();
    EXPECT_EQ(events.size(), 3);
}

TEST_F(Controller, StartWithNothingPluggedStillReportsTheChange)
{
    controller.start();
    EXPECT_EQ(events, QStringList{"change"});
}

TEST_F(Controller, LaterChangesReportRemovalsAndArrivalsBeforeTheChange)
{
    sim.plugAt("a");
    controller.start();
    events.clear();
    sim.setNotifyChanges(false); // one notification for both, as after a burst of udev events
    sim.unplug("a");
    sim.plugAt("c");
    // With notifications off, `rescan` is the only thing that compares the device set. Removals
    // are reported before arrivals, and one change follows both.
    controller.rescan();
    EXPECT_EQ(events, (QStringList{"removal a", "arrival c", "change"}));
    events.clear();
    controller.rescan();
    // A rescan that finds the same set emits nothing.
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Controller, CheckOutOpensByPathAndRemovalClosesIt)
{
    sim.plugAt("a");
    sim.plugAt("b");
    controller.start();
    HidDevice* b = controller.devices()[1];
    ASSERT_EQ(b->path(), "b");
    // `CheckOut` on an already open device still succeeds and opens only that device's path.
    EXPECT_TRUE(controller.CheckOut(b));
    EXPECT_TRUE(controller.CheckOut(b));
    EXPECT_FALSE(sim.isOpen("a"));
    EXPECT_TRUE(sim.isOpen("b"));
    EXPECT_TRUE(b->WriteReport(QByteArray(65, '\0')));
    events.clear();
    sim.unplug("b");
    settle();
    // deviceLost first, then the hotplug notice finds nothing more to report.
    EXPECT_EQ(events, (QStringList{"removal b", "change"}));
    // The removal closed the device's handle without any explicit close call.
    EXPECT_EQ(sim.openCount(), 0);
}

TEST_F(Controller, InputReportsReachOnlyOpenDevices)
{
    sim.plugAt("a");
    controller.start();
    HidDevice* a = controller.devices()[0];
    int got = 0;
    QObject::connect(a, &HidDevice::OnData,
                     [&](HidDevice* d, std::uint8_t id, const QByteArray& data) {
                         EXPECT_EQ(d, a);
                         EXPECT_EQ(id, 0);
                         // The 64 injected bytes arrive as data with report id 0.
                         EXPECT_EQ(data.size(), 64);
                         ++got;
                     });
    sim.inject("a", QByteArray(64, '\x11')); // not open: the simulator drops it
    controller.CheckOut(a);
    sim.inject("a", QByteArray(64, '\x11'));
    EXPECT_EQ(got, 0); // delivered through the event loop, never inside the call
    settle();
    EXPECT_EQ(got, 1);
}

TEST_F(Controller, DeviceReplacedAtTheSamePathIsANewDevice)
{
    sim.plugAt("a");
    controller.start();
    sim.setNotifyChanges(false);
    sim.unplug("a");
    sim.plugAt("a", QStringLiteral("LED Badge"));
    events.clear();
    controller.rescan();
    // A new device at an old path counts as a removal plus an arrival, and the list then holds the
    // new device with its own product name.
    EXPECT_EQ(events, (QStringList{"removal a", "arrival a", "change"}));
    EXPECT_EQ(controller.devices()[0]->ProductName(), "LED Badge");
}

TEST_F(Controller, EveryScanIsReported_AfterTheChangeWhenThereIsOne)
{
    // A device that could not be opened is tried again at each scan, changed or not.
    QObject::connect(&controller, &HidController::scanned, [this] { events << "scanned"; });
    sim.plugAt("a");
    controller.start();
    EXPECT_EQ(events, (QStringList{"arrival a", "change", "scanned"}));
    events.clear();
    controller.rescan();
    // `scanned` comes after every scan, even one with no change. When there is a change it comes
    // after the change notice.
    EXPECT_EQ(events, QStringList{"scanned"});
    events.clear();
    sim.setNotifyChanges(false);
    sim.plugAt("b");
    controller.rescan();
    EXPECT_EQ(events, (QStringList{"arrival b", "change", "scanned"}));
}
