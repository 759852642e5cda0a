// WriteToLed, WriteData and WaitForAck against the simulated transmitter.
#include "LinkFixture.h"
#include "link/MonitorLog.h"
#include <stdexcept>

namespace {

// A frame of exactly `size` bytes after stuffing: a payload of zeros, its last byte varied
// until the CRC needs no stuffing.
ByteArray frameOfSize(std::size_t size)
{
    // A frame with no payload is 18 bytes, so below 19 there is no room for the byte that is
    // varied. The payload takes size - 18 bytes, for example 46 for a 64-byte frame.
    if (size < 19)
        return {};
    // Up to 256 values of the last byte are tried. If every one makes the frame longer through
    // stuffing, the result is empty and the caller's size check fails.
    for (int v = 0; v < 256; ++v) {
        ByteArray payload(size - 18, 0x00);
        payload.back() = std::uint8_t(v);
        ByteArray f = Decode(payload, TProgramSendCmd::TCmd_Program,
                             TProgramSendDirection::TPC2Device, Cross0);
        if (f.size() == size)
            return f;
    }
    return {};
}

QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray out;
    for (int v : b)
        out.append(char(v));
    return out;
}

} // namespace

using Transport = LinkFixture;

TEST_F(Transport, FindsTheTransmitterAndOpensItOnce)
{
    ASSERT_NE(link.CurrentHidDevice(), nullptr);
    EXPECT_EQ(link.CurrentHidDevice()->path(), path);
    EXPECT_TRUE(sim.isOpen(path));
    // A rescan and a change notification for the same device do not open it again, so the open
    // count stays at 1.
    controller.rescan();
    link.HidCtlDeviceChange();
    EXPECT_EQ(sim.openCount(), 1);
}

TEST_F(Transport, AcknowledgedFrameReturnsTrueAtOnceAndLogsOneLinePerAttempt)
{
    const ByteArray frame = overFrame();
    ASSERT_TRUE(send(frame));
    ASSERT_EQ(sim.frames.size(), 1u);
    EXPECT_TRUE(sim.frames[0].crcOk);
    EXPECT_EQ(sim.frames[0].command, 0xD7);
    // One acknowledged attempt shows the window once and moves the bar straight to 100.
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(view.progress, std::vector<int>{100});
    // The send line, then the answer as received.
    ASSERT_EQ(link.log().size(), 2u);
    EXPECT_EQ(link.log().line(0),
              "Send->>>>7E 01 30 30 30 30 30 2D 30 30 30 30 D7 00 00 24 9D 7E ");
    EXPECT_TRUE(link.log().line(1).startsWith("7E 02 30 30 30 30 30 2D 30 30 30 30 D7 00 01 00 "));
    // 191 characters is what 64 bytes written as two hex digits joined by single spaces would
    // give.
    EXPECT_EQ(link.log().line(1).size(), 64 * 3 - 1);
}

TEST_F(Transport, HardwarelessMasterSerialWritesNothingAndSucceeds)
{
    // With this master serial no report is written and a silent cross does not matter. Each frame
    // still logs its send line, and no answer line.
    app.config.MasterCrossValue = DeviceLink::HardwarelessMasterSerial;
    sim.cross(QByteArray::fromStdString(Cross0))->reply = SimTransmitter::Reply::Silence;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(send(overFrame()));
    EXPECT_TRUE(sim.reports.empty());
    EXPECT_EQ(link.log().size(), 3u);
    for (std::size_t i = 0; i < link.log().size(); ++i)
        EXPECT_TRUE(link.log().line(i).startsWith("Send->>>>7E 01 "));
}

TEST_F(Transport, FramesAreCutInto65ByteReportsWithZeroFill)
{
    struct Case
    {
        std::size_t frameSize;
        std::size_t reports;
    } cases[] = {{64, 1}, {65, 2}, {128, 2}, {129, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSize);
        // Reports are cleared for each case, so the count covers only this frame.
        sim.reports.clear();
        const ByteArray frame = frameOfSize(c.frameSize);
        ASSERT_EQ(frame.size(), c.frameSize);
        ASSERT_TRUE(send(frame));
        ASSERT_EQ(sim.reports.size(), c.reports);
        QByteArray joined;
        for (const auto& [p, report] : sim.reports) {
            ASSERT_EQ(report.size(), 65);
            EXPECT_EQ(report[0], '\0'); // report id
            joined += report.mid(1);
        }
        EXPECT_EQ(joined.left(int(c.frameSize)),
                  QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size())));
        EXPECT_EQ(joined.mid(int(c.frameSize)),
                  QByteArray(int(c.reports * 64 - c.frameSize), '\0'));
    }
}

TEST_F(Transport, AcknowledgementInTheThirdAttemptEndsTheRetries)
{
    link.setAckTimeout(40);
    // The script gives one reply per frame, in order: two silences, then an acknowledgement.
    sim.cross(QByteArray::fromStdString(Cross0))->script = {
        SimTransmitter::Reply::Silence, SimTransmitter::Reply::Silence, SimTransmitter::Reply::Ack};
    EXPECT_TRUE(send(overFrame()));
    EXPECT_EQ(framesWritten(), 3);
    // Each unanswered attempt adds 20 to the bar, and the acknowledged one sets it to 100.
    EXPECT_EQ(view.progress, (std::vector<int>{20, 40, 100}));
    EXPECT_FALSE(view.failed);
}

TEST_F(Transport, FiveUnansweredAttemptsFail)
{
    link.setAckTimeout(20);
    sim.cross(QByteArray::fromStdString(Cross0))->reply = SimTransmitter::Reply::Silence;
    EXPECT_FALSE(send(overFrame()));
    // All five attempts go unanswered, the bar ends at 100 and the error is shown. The five log
    // lines are send lines only, since no answer came.
    EXPECT_EQ(framesWritten(), 5);
    EXPECT_EQ(view.progress, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_TRUE(view.failed);
    EXPECT_TRUE(SendBusy); // until the sequence sends WM_SENDDONE
    endSequence();
    EXPECT_FALSE(SendBusy);
    EXPECT_EQ(link.log().size(), 5u);
}

TEST_F(Transport, AnswersThatDoNotAcknowledgeAreRetried)
{
    // Each reply is followed by an acknowledgement on the next attempt.
    const SimTransmitter::Reply replies[] = {
        SimTransmitter::Reply::Nak, SimTransmitter::Reply::AckThenNak,
        SimTransmitter::Reply::Garbled, SimTransmitter::Reply::Short};
    link.setAckTimeout(60);
    for (SimTransmitter::Reply r : replies) {
        SCOPED_TRACE(int(r));
        // Frames are cleared for each reply kind, so each case shows exactly one retry.
        sim.frames.clear();
        sim.cross(QByteArray::fromStdString(Cross0))->script = {r, SimTransmitter::Reply::Ack};
        EXPECT_TRUE(send(overFrame()));
        EXPECT_EQ(framesWritten(), 2);
    }
}

TEST_F(Transport, LateAcknowledgementWithinTheBoundCounts)
{
    // A 30 ms delay inside a 500 ms bound is accepted on the first attempt.
    link.setAckTimeout(500);
    sim.cross(QByteArray::fromStdString(Cross0))->delayMs = 30;
    EXPECT_TRUE(send(overFrame()));
    EXPECT_EQ(framesWritten(), 1);
}

TEST_F(Transport, NoDeviceWritesNothingAndFails)
{
    link.setAckTimeout(10);
    sim.unplug(path);
    settle();
    EXPECT_EQ(link.CurrentHidDevice(), nullptr);
    // With no device nothing reaches the simulator, but all five attempts are still logged; the 10
    // ms bound keeps them short.
    EXPECT_FALSE(send(overFrame()));
    EXPECT_TRUE(sim.reports.empty());
    EXPECT_EQ(link.log().size(), 5u);
}

TEST_F(Transport, DeviceWithAnotherProductStringIsIgnored)
{
    sim.unplug(path);
    settle();
    // The product string given to plug() makes the device ignored: the controller lists it, but
    // the link neither opens it nor takes it as current.
    const QByteArray badge = sim.plug(QStringLiteral("LED Badge"));
    settle();
    EXPECT_EQ(link.CurrentHidDevice(), nullptr);
    EXPECT_FALSE(sim.isOpen(badge));
    // Even if its reports reached the handler, they would not be logged.
    HidDevice* dev = controller.devices().front();
    ASSERT_EQ(dev->path(), badge);
    // Feeding an acknowledgement from that device straight into ReceiveData neither logs it nor
    // sets AckReceived.
    link.ReceiveData(
        dev, 0,
        SimTransmitter::toReports(SimTransmitter::answerFrame("00000-0000", 0xD7, bytes({0})))[0]);
    EXPECT_EQ(link.log().size(), 0u);
    {
        std::lock_guard<std::mutex> lock(AckMutex);
        EXPECT_FALSE(AckReceived);
    }
}

TEST_F(Transport, SecondMatchingDeviceLeavingDoesNotDropTheOneInUse)
{
    const QByteArray other = sim.plug();
    settle();
    HidDevice* inUse = link.CurrentHidDevice();
    ASSERT_NE(inUse, nullptr);
    const QByteArray keep = inUse->path();
    // Unplugs whichever of the two devices is not in use, whichever one the link chose.
    sim.unplug(keep == path ? other : path);
    settle();
    ASSERT_NE(link.CurrentHidDevice(), nullptr);
    EXPECT_EQ(link.CurrentHidDevice()->path(), keep);
    EXPECT_TRUE(send(overFrame()));
}

TEST_F(Transport, TransmitterInUsePulledOutDuringTheWait_TheOtherOneTakesTheRetry)
{
    const QByteArray other = sim.plug();
    settle();
    ASSERT_NE(link.CurrentHidDevice(), nullptr);
    // With two matching devices the newest is taken and the older one stays closed.
    ASSERT_EQ(link.CurrentHidDevice()->path(), other); // the newest arrival
    EXPECT_FALSE(sim.isOpen(path));

    link.setAckTimeout(200);
    // The device in use vanishes with the first frame, and the retry goes to the remaining one. So
    // the bar reads 20 then 100, and only one handle is open afterwards.
    sim.unplugOnNextFrame(other);
    EXPECT_TRUE(send(overFrame()));
    EXPECT_EQ(view.progress, (std::vector<int>{20, 100}));
    ASSERT_NE(link.CurrentHidDevice(), nullptr);
    EXPECT_EQ(link.CurrentHidDevice()->path(), path);
    EXPECT_EQ(sim.frames.back().path, path);
    endSequence();
    EXPECT_TRUE(send(overFrame()));
    EXPECT_EQ(sim.openCount(), 1);
}

TEST_F(Transport, SecondTransmitterArrivingDuringTheWaitLeavesTheFrameAlone)
{
    link.setAckTimeout(1000);
    sim.cross(QByteArray::fromStdString(Cross0))->delayMs = 60;
    QByteArray second;
    // The second transmitter arrives 10 ms into a 60 ms wait. The frame is answered through the
    // device it was written to, and the newcomer is not opened.
    QTimer::singleShot(10, [&] { second = sim.plug(); });
    EXPECT_TRUE(send(overFrame()));
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(framesWritten(), 1); // answered through the device it was written to
    EXPECT_EQ(view.progress, std::vector<int>{100});
    EXPECT_EQ(link.CurrentHidDevice()->path(), path);
    EXPECT_TRUE(sim.isOpen(path));
    EXPECT_FALSE(sim.isOpen(second));
    endSequence();

    // Kept after the sequence too; the newcomer is taken once the one in use goes.
    settle();
    EXPECT_EQ(link.CurrentHidDevice()->path(), path);
    // The link switches to the newcomer only when the device in use leaves.
    sim.unplug(path);
    settle();
    ASSERT_NE(link.CurrentHidDevice(), nullptr);
    EXPECT_EQ(link.CurrentHidDevice()->path(), second);
    EXPECT_TRUE(send(overFrame()));
}

TEST_F(Transport, UnpluggedMidFrameFailsCleanlyAndTheNextSendWorks)
{
    link.setAckTimeout(20);
    // The device is taken away after one report of a 100-byte frame, which needs two (100 > 64).
    // The send fails, the device is dropped and no handle stays open.
    sim.unplugAfterReports(path, 1);
    EXPECT_FALSE(send(frameOfSize(100))); // two reports: the transmitter goes after the first
    EXPECT_EQ(link.CurrentHidDevice(), nullptr);
    EXPECT_EQ(sim.openCount(), 0);
    endSequence();

    // settle() picks up a fresh plug, and the next send succeeds with a 2000 ms bound.
    const QByteArray again = sim.plug();
    settle();
    ASSERT_NE(link.CurrentHidDevice(), nullptr);
    EXPECT_EQ(link.CurrentHidDevice()->path(), again);
    link.setAckTimeout(2000);
    EXPECT_TRUE(send(overFrame()));
    EXPECT_EQ(sim.openCount(), 1);
}

TEST_F(Transport, UnpluggedDuringTheWaitAndReplugged_TheRetryGetsThrough)
{
    link.setAckTimeout(200);
    sim.unplugOnNextFrame(path);
    QByteArray again;
    // The replug at 20 ms falls inside the 200 ms bound, so the retry is written to the new path;
    // the swallowed first frame is not counted.
    QTimer::singleShot(20, [&] { again = sim.plug(); });
    EXPECT_TRUE(send(overFrame()));
    EXPECT_EQ(framesWritten(), 1); // the first frame was swallowed by the unplug
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(sim.frames.back().path, again);
    EXPECT_EQ(view.progress, (std::vector<int>{20, 100}));
    EXPECT_EQ(sim.openCount(), 1);
}

TEST_F(Transport, SecondSequenceDuringTheWaitIsRefused)
{
    link.setAckTimeout(1000);
    sim.cross(QByteArray::fromStdString(Cross0))->delayMs = 60;
    bool nested = true;
    int nestedRuns = 0;
    // Fires 10 ms into a 60 ms wait, and nestedRuns confirms that the link processes events while
    // it waits.
    QTimer::singleShot(10, [&] {
        ++nestedRuns;
        EXPECT_TRUE(link.sequenceRunning());
        // What a click during the wait would do if its control did not refuse it: its
        // sequence does not start, and a frame written anyway is refused.
        SendSequence second(link);
        EXPECT_FALSE(second.started());
        nested = link.WriteToLed(overFrame(), 18, true);
    });
    EXPECT_TRUE(send(overFrame()));
    EXPECT_EQ(nestedRuns, 1);
    EXPECT_FALSE(nested);
    EXPECT_EQ(framesWritten(), 1);
    EXPECT_TRUE(SendBusy); // the refused sequence did not end this one
    // The refused SendSequence leaves SendBusy set and sends no WM_SENDDONE when it is destroyed.
    EXPECT_EQ(view.sendDone, 0);
    endSequence();
    EXPECT_FALSE(SendBusy);
}

TEST_F(Transport, QuitWaitsForTheRunningSequence)
{
    int allowed = 0;
    QObject::connect(&link, &DeviceLink::quitAllowed, [&] { ++allowed; });
    // While idle, requestQuit() returns true without emitting quitAllowed; the count stays at 0
    // until the sequence ends.
    EXPECT_TRUE(link.requestQuit());

    link.setAckTimeout(1000);
    sim.cross(QByteArray::fromStdString(Cross0))->delayMs = 40;
    bool askedDuringWait = true;
    QTimer::singleShot(5, [&] { askedDuringWait = link.requestQuit(); });
    EXPECT_TRUE(send(overFrame()));
    EXPECT_FALSE(askedDuringWait);
    settle();
    EXPECT_EQ(allowed, 0); // SendBusy: the sequence is not over yet
    endSequence();
    settle();
    // After the sequence ends and events run, quitAllowed is emitted once.
    EXPECT_EQ(allowed, 1);
}

TEST_F(Transport, MonitorLogKeepsTheNewestLines)
{
    // With a capacity of 3, five appends leave "2", "3" and "4"; totalAppended still counts all
    // five.
    MonitorLog log(3);
    for (int i = 0; i < 5; ++i)
        log.append(QString::number(i));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.line(0), "2");
    EXPECT_EQ(log.last(), "4");
    EXPECT_EQ(log.totalAppended(), 5u);
    // A default DeviceLink keeps 100000 lines, the same limit the monitor window uses.
    EXPECT_EQ(DeviceLink().log().capacity(), 100000u);
}

TEST_F(Transport, SequenceEndsOnEveryWayOutOfTheSender)
{
    // Ends with WM_SENDDONE when the sender returns, after a failure or by an exception; a
    // cancelled selection ends it without.
    sim.cross(QByteArray::fromStdString(Cross0))->reply = SimTransmitter::Reply::Silence;
    link.setAckTimeout(5);
    // The early return destroys the SendSequence, which clears SendBusy and sends WM_SENDDONE; the
    // failure view stays showing.
    const auto failingSender = [&] {
        SendSequence s(link);
        EXPECT_TRUE(s.started());
        EXPECT_TRUE(SendBusy);
        if (!link.WriteToLed(overFrame(), 18, true))
            return; // the first failed command ends the sequence
        ADD_FAILURE() << "a silent cross acknowledged";
    };
    failingSender();
    EXPECT_FALSE(SendBusy);
    EXPECT_FALSE(link.sequenceRunning());
    EXPECT_EQ(view.sendDone, 1);
    EXPECT_TRUE(view.failed);
    EXPECT_TRUE(view.showing); // the failure stays in view

    try {
        SendSequence s(link);
        // The SendSequence destroyed during unwinding also sends WM_SENDDONE.
        throw std::runtime_error("payload");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(link.sequenceRunning());
    EXPECT_EQ(view.sendDone, 2);

    {
        SendSequence s(link);
        s.endWithoutSendDone(); // the cross selection was cancelled: nothing was sent
    }
    EXPECT_FALSE(SendBusy);
    EXPECT_EQ(view.sendDone, 2);
    // Only the failing sender wrote frames: its five attempts.
    EXPECT_EQ(framesWritten(), 5);
}
