/*
 * Builds a shared test bed for the transport: a SimTransmitter with one cross is plugged in, a
 * HidController watches it, and a DeviceLink gets the controller's arrival, removal and change
 * signals and reports to a RecordingView. The fixture's send() opens one SendSequence on its first
 * call and keeps it until endSequence() or TearDown, so several frames can share a sequence, as a
 * sender's would. settle() and the view's counters let a test observe device notifications and
 * what the link asked of the progress window.
 */
#pragma once
// A transport wired to the simulated transmitter, with one cross "00000-0000" behind it.
#include "core/MessageTexts.h"
#include "core/SendState.h"
#include "link/DeviceAnswers.h"
#include "link/DeviceLink.h"
#include "link/FrameCodec.h"
#include "link/HidController.h"
#include "link/SendProgressView.h"
#include "link/SimTransmitter.h"
#include "support/TestAppDir.h"
#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// Records what the transport asks of the progress window.
struct RecordingView : SendProgressView
{
    // showing follows showSending only; shown and sendDone count calls, and progress keeps every
    // percent in order, so a test can compare a whole run such as {20, 40, 100}.
    bool showing = false;
    int shown = 0;
    std::vector<int> progress;
    bool failed = false;
    int sendDone = 0;

    bool isShowing() const override { return showing; }
    void showSending() override
    {
        showing = true;
        ++shown;
    }
    void setProgress(int percent) override { progress.push_back(percent); }
    void showAnswerError() override { failed = true; }
    void WM_SENDDONE() override { ++sendDone; }
};

inline const std::string Cross0 = "00000-0000";

inline ByteArray overFrame(const std::string& serial = Cross0)
{
    // An empty payload gives an 18-byte frame, which is the length that tests pass when they call
    // WriteToLed directly.
    return Decode({}, TProgramSendCmd::TCmd_Over, TProgramSendDirection::TPC2Device, serial);
}

class LinkFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.config.MasterCrossValue = QStringLiteral("QV014-0001");
        MessageTexts::set(QStringLiteral("Sending"), QStringLiteral("Sending..."));
        MessageTexts::set(QStringLiteral("AnswerError"), QStringLiteral("No answer"));
        AckReceived = false;
        HardwareVersion = 0;
        // The signals are connected before controller.start(), so the arrival of the device
        // plugged in just above reaches the link.
        QObject::connect(&controller, &HidController::OnArrival, &link, &DeviceLink::HidCtlArrival);
        QObject::connect(&controller, &HidController::OnRemoval, &link, &DeviceLink::HidCtlRemoval);
        QObject::connect(&controller, &HidController::OnDeviceChange, &link,
                         &DeviceLink::HidCtlDeviceChange);
        link.setProgressView(&view);
        link.setAckTimeout(2000);
        sim.addCross(QByteArray::fromStdString(Cross0));
        path = sim.plug();
        controller.start();
    }
    void TearDown() override
    {
        sequence.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The sending recipe inside a sequence (begun by the first send): clear the flag,
    // WriteToLed.
    bool send(const ByteArray& frame, bool showTip = true)
    {
        if (!sequence)
            sequence.emplace(link);
        AckReceived = false;
        return link.WriteToLed(frame, std::uint16_t(frame.size()), showTip);
    }
    // Ends the sequence as a sender does after its last command.
    void endSequence() { sequence.reset(); }
    // Lets queued notifications (plug, unplug) reach the controller.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    int framesWritten() const { return int(sim.frames.size()); }

    TestAppDir app{false};
    // Members are built in declaration order: sim comes before the controller that takes it, and
    // the controller comes before the link that takes its address.
    SimTransmitter sim;
    HidController controller{sim};
    DeviceLink link{&controller};
    RecordingView view;
    QByteArray path;
    std::optional<SendSequence> sequence;
};
