#pragma once
// The command sequences sent to the crosses: the whole program with the settings, the clock,
// and the short sequences of the settings and enrolment windows. Each walks its targets over a
// CommandSender and stops at the first command that is not acknowledged; none of them begins
// or ends the send sequence itself: the caller runs it inside a SendSequence, which ends it on
// every way out.
#include "core/ProgramData.h"
#include "link/FrameCodec.h"
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

class DeviceLink;

// One command to one cross, the recipe of every sender: clear AckReceived, build the frame
// with direction TPC2Device, WriteToLed; true when the cross acknowledged.
class CommandSender
{
public:
    virtual ~CommandSender() = default;
    virtual bool send(TProgramSendCmd cmd, const ByteArray& payload, const std::string& serial,
                      bool showProgress) = 0;
};

// The sender of the program: frames through the device link.
class LinkSender final : public CommandSender
{
public:
    explicit LinkSender(DeviceLink& link) : link_(link) {}
    bool send(TProgramSendCmd cmd, const ByteArray& payload, const std::string& serial,
              bool showProgress) override;

private:
    DeviceLink& link_;
};

namespace Sequences {

// How a sequence went. A payload that cannot be built sends nothing more and says why.
struct Outcome
{
    bool ok = true;
    QString error; // for the user; empty unless a payload could not be built
};

// The serial sent as master when no master cross is used.
inline const std::string NoMasterSerial = "00000-0000";
// The address of a query to every cross in range.
inline const std::string EveryCross = "FFFFFFFFFF";

// The ten-character serials of a target list, in order; a trailing fragment is ignored.
std::vector<std::string> TargetSerials(const QByteArray& targetSerialList);

// Everything to every target: master serial, clock, brightness, working hours, power-off and
// power-on times, one frame per entry (ticked or not), the random-animation list and switch
// (asking "Is Random Animation Enabled?" first while undecided), and the end command.
// The entries are a copy taken when the send starts: the waits pump events, and nothing that
// happens meanwhile may change what is sent or free a record under it.
Outcome SendProgram(CommandSender& sender, const QByteArray& targets,
                    std::vector<TCrossProgramData> entries);
// The PC's clock to the master cross; its result is ignored.
Outcome SendClock(CommandSender& sender, const std::string& master);
// The brightness to each target, each acknowledged one followed by the end command.
Outcome SendBrightness(CommandSender& sender, const QByteArray& targets);
// The contour mode (ContourValue) to each target, each acknowledged one followed by the end
// command.
Outcome SendContour(CommandSender& sender, const QByteArray& targets, int contourValue);
// Working hours, power-off and power-on times to the master cross.
Outcome SendWorkingHours(CommandSender& sender, const std::string& master);
// The temperature correction to the master cross.
Outcome SendTempCorrect(CommandSender& sender, const std::string& master);
// Enrolment exchanges. The hardware-less serial succeeds without sending anything.
Outcome EnrolMaster(CommandSender& sender, const std::string& serial);
Outcome EnrolSlave(CommandSender& sender, const std::string& serial);
// The serial and software query to every cross, without the progress window; the answers
// reach only the monitor.
Outcome QuerySerials(CommandSender& sender);

} // namespace Sequences
