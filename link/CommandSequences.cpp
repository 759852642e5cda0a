/*
 * Builds the command sequences sent to the crosses. Each step makes a payload with DataDecode from
 * the process-wide state of that moment and hands it to a CommandSender; LinkSender frames it with
 * Decode and writes it through the device link. One Outcome is shared by all steps of a sequence:
 * after the first failure every later step returns false without sending, so callers write steps
 * in a row and check once. Targets arrive as a byte list of 10-character serials that
 * TargetSerials splits.
 */
#include "link/CommandSequences.h"
#include "core/AnimationTables.h"
#include "core/Prompter.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/DataDecode.h"
#include "link/DeviceLink.h"

bool LinkSender::send(TProgramSendCmd cmd, const ByteArray& payload, const std::string& serial,
                      bool showProgress)
{
    // The flag is reset before every frame, so it starts false for each command sent.
    AckReceived = false;
    const ByteArray frame = Decode(payload, cmd, TProgramSendDirection::TPC2Device, serial);
    // The frame length is narrowed to 16 bits for WriteToLed.
    return link_.WriteToLed(frame, std::uint16_t(frame.size()), showProgress);
}

namespace Sequences {

namespace {

using Cmd = TProgramSendCmd;

// Builds the payload from the process-wide state as it is now (the random-play choice may
// change during SendProgram) and sends it.
class Step
{
public:
    Step(CommandSender& sender, Outcome& outcome) : sender_(sender), outcome_(outcome) {}

    bool operator()(Cmd cmd, const std::string& serial, const DataDecodeArg& arg = {},
                    std::uint8_t programId = 0, bool showProgress = true)
    {
        if (!outcome_.ok)
            return false;
        const PayloadResult payload = DataDecode(arg, cmd, programId, processPayloadSources());
        if (!payload) {
            // A payload that cannot be built records its error and sends nothing; a non-empty
            // error thus tells this case apart from a send that failed.
            outcome_ = {false, payload.error};
            return false;
        }
        // A failed send sets only ok and leaves error empty.
        outcome_.ok = sender_.send(cmd, payload.payload, serial, showProgress);
        return outcome_.ok;
    }

private:
    CommandSender& sender_;
    Outcome& outcome_;
};

bool hardwareless(const std::string& serial)
{
    // The hardwareless master's serial gets no commands from EnrolMaster or EnrolSlave.
    return QString::fromStdString(serial) == DeviceLink::HardwarelessMasterSerial;
}

// The multi-target pattern of the brightness and contour windows: the command, and when it was
// acknowledged the end command, whose result is not looked at.
Outcome toEachTarget(CommandSender& sender, const QByteArray& targets, Cmd cmd,
                     std::uint8_t programId)
{
    Outcome outcome;
    Step step(sender, outcome);
    for (const std::string& serial : TargetSerials(targets)) {
        if (!step(cmd, serial, {}, programId))
            break;
        // The end command has its own Outcome, so a failed send does not stop the loop; only a
        // payload build error ends the function, returning that outcome.
        Outcome ignored;
        Step(sender, ignored)(Cmd::TCmd_Over, serial);
        if (!ignored.error.isEmpty())
            return ignored;
    }
    return outcome;
}

} // namespace

std::vector<std::string> TargetSerials(const QByteArray& targetSerialList)
{
    std::vector<std::string> serials;
    // Example: 25 bytes give serials at offsets 0 and 10; the last 5 bytes are dropped. An empty
    // list gives no serials, so the sequences send nothing.
    for (qsizetype at = 0; at + 10 <= targetSerialList.size(); at += 10)
        serials.push_back(targetSerialList.mid(at, 10).toStdString());
    return serials;
}

Outcome SendProgram(CommandSender& sender, const QByteArray& targets,
                    std::vector<TCrossProgramData> entries)
{
    Outcome outcome;
    Step step(sender, outcome);
    const TIniCrossConfigOptions& config = CrossConfig();
    for (const std::string& serial : TargetSerials(targets)) {
        DataDecodeArg master;
        // Serials are 8-bit text: one byte per character, as the enrolment typed them.
        master.serial = config.MasterCrossEnable ? config.MasterCrossValue.toLatin1().toStdString()
                                                 : NoMasterSerial;
        // Six setup commands in a row; after the first failure the rest are skipped, and the group
        // is checked once below.
        step(Cmd::TCmd_MasterSN, serial, master);
        step(Cmd::TCmd_SyncTime, serial);
        step(Cmd::TCmd_Nor_Bright, serial);
        step(Cmd::TCmd_Nor_WorkingHour, serial);
        step(Cmd::TCmd_Nor_PowerOffTime, serial);
        step(Cmd::TCmd_Nor_PowerOnTime, serial);
        if (!outcome.ok)
            break;
        // Entries are sent as program ids 1, 2, … (kept to 8 bits), stopping at the first failure.
        for (std::size_t i = 0; i < entries.size() && outcome.ok; ++i) {
            DataDecodeArg entry;
            entry.entry = &entries[i];
            step(Cmd::TCmd_Program, serial, entry, std::uint8_t(i + 1));
        }
        // Asked even when an entry was not acknowledged (a payload that cannot be built ends
        // the sequence at once), and once per program.
        if (RandomAnimationState == 0 && outcome.error.isEmpty())
            RandomAnimationState =
                prompter().question(QStringLiteral("Is Random Animation Enabled?"),
                                    QStringLiteral("Tip"), false)
                    ? 1
                    : 2;
        // Sent after the question, so their payloads read the stored answer; a state of 1 or 2
        // also means later targets are not asked again.
        step(Cmd::TCmd_RandomAnimationList, serial);
        step(Cmd::TCmd_RandomAnimationEnable, serial);
        if (!outcome.ok)
            break;
        Outcome ignored;
        // Unlike toEachTarget, even a build error of the end command is ignored here.
        Step(sender, ignored)(Cmd::TCmd_Over, serial);
    }
    return outcome;
}

Outcome SendClock(CommandSender& sender, const std::string& master)
{
    Outcome outcome;
    Step(sender, outcome)(Cmd::TCmd_SyncTime, master);
    if (outcome.error.isEmpty())
        outcome.ok = true; // the clock's own result is not looked at
    return outcome;
}

Outcome SendBrightness(CommandSender& sender, const QByteArray& targets)
{
    return toEachTarget(sender, targets, Cmd::TCmd_Nor_Bright, 0);
}

Outcome SendContour(CommandSender& sender, const QByteArray& targets, int contourValue)
{
    // The contour value travels in the programId slot, so it is cut to 8 bits.
    return toEachTarget(sender, targets, Cmd::TCom_Contour, std::uint8_t(contourValue));
}

Outcome SendWorkingHours(CommandSender& sender, const std::string& master)
{
    Outcome outcome;
    Step step(sender, outcome);
    step(Cmd::TCmd_Nor_WorkingHour, master);
    step(Cmd::TCmd_Nor_PowerOffTime, master);
    step(Cmd::TCmd_Nor_PowerOnTime, master);
    return outcome;
}

Outcome SendTempCorrect(CommandSender& sender, const std::string& master)
{
    Outcome outcome;
    Step(sender, outcome)(Cmd::TCmd_TempCorrect, master);
    return outcome;
}

Outcome EnrolMaster(CommandSender& sender, const std::string& serial)
{
    Outcome outcome;
    if (!hardwareless(serial))
        Step(sender, outcome)(Cmd::TCmd_SyncTime, serial);
    return outcome;
}

Outcome EnrolSlave(CommandSender& sender, const std::string& serial)
{
    Outcome outcome;
    if (hardwareless(serial))
        return outcome;
    Step step(sender, outcome);
    step(Cmd::TCmd_SyncTime, serial);
    step(Cmd::TCmd_Over, serial);
    return outcome;
}

Outcome QuerySerials(CommandSender& sender)
{
    Outcome outcome;
    // Addressed to EveryCross with the progress display turned off.
    Step(sender, outcome)(Cmd::TCmd_ShowSNAndSoftVersion, EveryCross, {}, 0, false);
    return outcome;
}

} // namespace Sequences
