/*
 * The sending steps of the upgrade, written against a CommandSender. QueryVersions asks each
 * ticked cross for its hardware version and brackets the question with TCmd_Over. UploadUpgrade
 * walks the rows, and for each ticked cross whose package version is not lower it does four
 * things: sends the firmware in chunks with retries, orders the switch, pauses, and sends the
 * package's animations for that model. The first failure ends the whole run with no later cross
 * touched. Progress and pauses go through the optional callbacks in Pacing.
 */
#include "link/UpgradeSequences.h"
#include "core/AnimaIni.h"
#include "core/AnimationInstall.h"
#include "link/DataDecode.h"
#include "link/DeviceAnswers.h"
#include "settings/CrossRegister.h"
#include <cmath>

namespace Upgrade {

namespace {

using Cmd = TProgramSendCmd;

// The short commands of the upgrade: TCmd_Over (empty), TCmd_ShowHardVersion and
// TCmd_UpgradeFirmware (one byte, 0).
bool sendShort(CommandSender& sender, Cmd cmd, const std::string& serial)
{
    const ByteArray payload = cmd == Cmd::TCmd_Over ? ByteArray{} : ByteArray{0x00};
    return sender.send(cmd, payload, serial, true);
}

template <typename Send> bool withRetries(Send send)
{
    // Each chunk is tried up to CallsPerChunk times and stops at the first accepted send.
    for (int call = 0; call < CallsPerChunk; ++call)
        if (send())
            return true;
    return false;
}

void report(const Pacing& pacing, int percent)
{
    // An unset callback means no report and no pause, so callers may leave either empty.
    if (pacing.progress)
        pacing.progress(percent);
}

void pause(const Pacing& pacing, int ms)
{
    if (pacing.wait)
        pacing.wait(ms);
}

void addNotes(QStringList& notes, const QStringList& more)
{
    // Duplicate notes are dropped, keeping first-seen order across crosses and animations.
    for (const QString& n : more)
        if (!notes.contains(n))
            notes << n;
}

} // namespace

bool SendTransferFileFrame(CommandSender& sender, const UploadStaging& staging, std::size_t iFrame,
                           std::uint8_t MastFlog, const std::string& SN)
{
    // An index past the staged records sends nothing and counts as a failure.
    if (iFrame >= staging.UploadRecords.size())
        return false;
    const ByteArray payload = TransportFirmwarePayload(MastFlog, staging.chunkOffset(iFrame),
                                                       staging.UploadRecords[iFrame].FFArray.data(),
                                                       staging.chunkLength(iFrame));
    return sender.send(Cmd::TCmd_TransportFirmware, payload, SN, true);
}

bool SendTransferaAnmiFrame(CommandSender& sender, const UploadStaging& staging,
                            const std::string& Sn, std::size_t iFrame, std::uint32_t AnmiID,
                            std::uint32_t StaticFrame, std::uint32_t MirrorID)
{
    if (iFrame >= staging.UploadRecords.size())
        return false;
    const ByteArray payload = TransportAnmiFramePayload(
        std::uint16_t(AnmiID), std::uint16_t(StaticFrame), std::uint16_t(MirrorID),
        staging.UploadTotalSize, staging.chunkOffset(iFrame),
        staging.UploadRecords[iFrame].FFArray.data(), staging.chunkLength(iFrame));
    return sender.send(Cmd::TCmd_TransportAnmiFrame, payload, Sn, true);
}

std::string wireSerial(const QString& serial)
{
    return serial.toLatin1().toStdString();
}

QString modelPrefix(const QString& serial)
{
    // The model prefix is the first three characters; a shorter serial is used whole.
    return serial.left(3);
}

QStringList GridSerials()
{
    QStringList serials;
    // Register lines with too few columns or an empty serial are skipped.
    for (const QStringList& line : RegisterFile::load(CrossRegister::slaveFile()))
        if (line.size() > CrossRegister::ColSerial && !line.at(CrossRegister::ColSerial).isEmpty())
            serials << line.at(CrossRegister::ColSerial);
    return serials;
}

QString PackageVersionText(const QString& packageFolder, const QString& serial,
                           QChar decimalSeparator)
{
    const double version = FirmwareVersionOf(FindFirmwareImage(packageFolder, modelPrefix(serial)));
    // A zero version, meaning no usable image for the model, yields an empty NEW text.
    return version != 0 ? NewVersionText(version, decimalSeparator) : QString();
}

bool QueryVersions(CommandSender& sender, std::vector<Row>& rows, QChar decimalSeparator,
                   const std::function<void(std::size_t row)>& rowChanged)
{
    bool answered = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (!row.ticked)
            continue;
        const std::string serial = wireSerial(row.serial);
        // The result of this TCmd_Over is ignored; only the version question decides.
        sendShort(sender, Cmd::TCmd_Over, serial); // closes whatever the cross was doing
        // The version is cleared before asking, so a value left by an earlier cross cannot be
        // shown for this one.
        HardwareVersion = 0;
        // The first cross that does not answer ends the query for all later rows, but answered
        // stays true if an earlier cross replied.
        if (!sendShort(sender, Cmd::TCmd_ShowHardVersion, serial))
            break;
        answered = true;
        row.current = CurrentVersionText(HardwareVersion, decimalSeparator);
        if (rowChanged)
            rowChanged(i);
        sendShort(sender, Cmd::TCmd_Over, serial);
    }
    return answered;
}

bool InstallAnimations(CommandSender& sender, const QString& packageFolder, const QString& serial,
                       QStringList& notes)
{
    const QString prefix = modelPrefix(serial);
    const std::string sn = wireSerial(serial);
    for (const AnimationInstall::Animation& a : AnimationInstall::scan(packageFolder).animations) {
        if (!AnimationInstall::hasDataFor(a, prefix))
            continue; // not for this model: not even its clips
        // The animation is installed on the computer before its cross data is read, so it is
        // installed even when that data cannot be sent.
        addNotes(notes, AnimationInstall::installOnComputer(a));
        UploadStaging staging;
        if (!LoadRecords(AnimationInstall::dataFile(a, prefix), AnimationChunkSize, staging)) {
            addNotes(notes, {QStringLiteral("Animation %1: its data for %2 cannot be read; it "
                                            "was not sent.")
                                 .arg(a.name, prefix)});
            continue;
        }
        TAnmiIniOptions settings;
        settings.LoadFromFile(AnimationInstall::settingsFile(a, prefix));
        // A chunk that fails after all retries abandons the remaining animations and reports
        // failure.
        for (std::size_t k = 0; k < staging.UploadRecords.size(); ++k)
            if (!withRetries([&] {
                    return SendTransferaAnmiFrame(sender, staging, sn, k, std::uint32_t(a.number),
                                                  settings.settingStaticFrame(),
                                                  settings.settingMirrorID());
                }))
                return false;
    }
    return true;
}

Outcome UploadUpgrade(CommandSender& sender, const std::vector<Row>& rows,
                      const QString& packageFolder, QChar decimalSeparator, const Pacing& pacing)
{
    Outcome out;
    report(pacing, 0);
    bool anyTicked = false;
    for (const Row& r : rows)
        anyTicked = anyTicked || r.ticked;
    if (!anyTicked)
        return out;

    // Each row gets a share of 2h percent, with the first half for its firmware chunks. For
    // example, 4 rows give h = (100 / 4) / 2 = 12.
    const int h = (100 / int(rows.size())) / 2;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        if (!row.ticked || row.current.isEmpty() || row.next.isEmpty() ||
            !NewVersionNotLower(row.current, row.next, decimalSeparator)) {
            // A skipped row moves the bar to the end of its share: with h = 12, row 0 reports 24.
            report(pacing, h * (int(r) + 2));
            continue;
        }
        ++out.upgraded;
        const std::string serial = wireSerial(row.serial);
        UploadStaging staging;
        // An image that went missing since it was shown must not leave the cross switching to
        // nothing (or to the image of the row before).
        bool ok = LoadFirmware(packageFolder, modelPrefix(row.serial), staging) != 0 &&
                  !staging.UploadRecords.empty();
        const std::size_t count = staging.UploadRecords.size();
        for (std::size_t k = 0; ok && k < count; ++k) {
            report(pacing,
                   int(std::trunc(double(h) / double(count) * double(k + 1))) + 2 * h * int(r));
            ok = withRetries([&] { return SendTransferFileFrame(sender, staging, k, 0, serial); });
        }
        if (ok)
            ok = sendShort(sender, Cmd::TCmd_UpgradeFirmware, serial);
        if (!ok) {
            out.result = Result::Failed;
            return out;
        }
        // The pause lets the cross switch firmware before the exchange is closed and the
        // animations follow.
        pause(pacing, pacing.firmwareSwitchMs);
        sendShort(sender, Cmd::TCmd_Over, serial);
        if (!InstallAnimations(sender, packageFolder, row.serial, out.notes)) {
            out.result = Result::AnimationFailed;
            return out;
        }
        sendShort(sender, Cmd::TCmd_Over, serial);
    }
    pause(pacing, pacing.finishMs);
    // The run is Complete when any cross was sent firmware, and Latest when every ticked row was
    // skipped.
    out.result = out.upgraded > 0 ? Result::Complete : Result::Latest;
    return out;
}

} // namespace Upgrade
