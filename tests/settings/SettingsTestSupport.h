#pragma once
// What the settings tests share: files read back, the frames the simulated transmitter
// received, and a transport wired to it for the window tests.
#include "core/TIniCrossConfigOptions.h"
#include "link/LinkFixture.h"
#include "support/TestFiles.h"
#include <QFile>
#include <ostream>
#include <utility>
#include <vector>

// (serial, command) of every frame the transmitter received.
inline std::vector<std::pair<QByteArray, int>> framesSent(const SimTransmitter& sim)
{
    std::vector<std::pair<QByteArray, int>> out;
    for (const SimTransmitter::Frame& f : sim.frames)
        out.emplace_back(f.serial, f.command);
    return out;
}
inline std::pair<QByteArray, int> frame(const QString& serial, TProgramSendCmd cmd)
{
    return {serial.toLatin1(), GetCmd2Byte(cmd)};
}

// What reached the crosses: serial, command and payload of each frame.
struct Sent
{
    QByteArray serial;
    std::uint8_t command;
    QByteArray payload;
    bool operator==(const Sent&) const = default;
};
inline void PrintTo(const Sent& s, std::ostream* os)
{
    *os << s.serial.constData() << " " << std::hex << int(s.command) << " ["
        << s.payload.toHex(' ').constData() << "]";
}

// The settings windows against the simulated transmitter: the given crosses answer at once,
// a silent one fails fast, and the master cross is set in the configuration.
class SimulatedCrossesTest : public ::testing::Test
{
protected:
    SimulatedCrossesTest(QByteArray master, std::vector<QByteArray> crosses)
        : master_(std::move(master)), crosses_(std::move(crosses))
    {
    }
    void SetUp() override
    {
        app.config.MasterCrossValue = QString::fromLatin1(master_);
        QObject::connect(&controller, &HidController::OnArrival, &link, &DeviceLink::HidCtlArrival);
        QObject::connect(&controller, &HidController::OnRemoval, &link, &DeviceLink::HidCtlRemoval);
        QObject::connect(&controller, &HidController::OnDeviceChange, &link,
                         &DeviceLink::HidCtlDeviceChange);
        link.setProgressView(&view);
        link.setAckTimeout(30);
        for (const QByteArray& s : crosses_)
            sim.addCross(s);
        sim.plug();
        controller.start();
        ASSERT_NE(link.CurrentHidDevice(), nullptr);
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<Sent> sent() const
    {
        std::vector<Sent> out;
        for (const SimTransmitter::Frame& f : sim.frames)
            out.push_back({f.serial, f.command, f.payload});
        return out;
    }
    // The configuration as saved to disk.
    TIniCrossConfigOptions savedConfig() const
    {
        TIniCrossConfigOptions saved;
        saved.LoadFromFile(TIniCrossConfigOptions::defaultFileName());
        return saved;
    }

    QByteArray master_;
    std::vector<QByteArray> crosses_;
    TestAppDir app{false};
    SimTransmitter sim;
    HidController controller{sim};
    DeviceLink link{&controller};
    RecordingView view;
};
