#pragma once
// The payload of every device command, built from the configuration, a program entry, the
// animation tables, the random-play choice and the local time. The builders are pure: they read
// only what they are given and never write it. A builder that cannot build its payload says
// why, and no frame must be sent for it.
#include "core/ProgramData.h"
#include "link/FrameCodec.h"
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

class TIniCrossConfigOptions;

struct PayloadResult
{
    bool ok = true;
    ByteArray payload;
    QString error; // for the user: names the configuration key and value, or the entry
    explicit operator bool() const { return ok; }

    static PayloadResult success(ByteArray bytes) { return {true, std::move(bytes), {}}; }
    static PayloadResult failure(QString message) { return {false, {}, std::move(message)}; }
};

// Position k (from 1) of each table belongs to the catalogue's k-th listed animation.
struct AnimationTables
{
    const std::vector<std::uint8_t>& numbers; // device animation numbers
    const std::vector<std::uint8_t>& params;  // parameter bytes of the white clips
};

// One builder per command.
PayloadResult SyncTimePayload(const QDateTime& now);
PayloadResult NorBrightPayload(const TIniCrossConfigOptions& config);
PayloadResult SpeBrightPayload(const TIniCrossConfigOptions& config);
PayloadResult NorWorkingHourPayload(const TIniCrossConfigOptions& config);
PayloadResult SpeWorkingHourPayload(const TIniCrossConfigOptions& config);
PayloadResult NorPowerOnTimePayload(const TIniCrossConfigOptions& config);
PayloadResult NorPowerOffTimePayload(const TIniCrossConfigOptions& config);
// ProgramID: the entry's position in the program list, from 1.
PayloadResult ProgramPayload(const TCrossProgramData& entry, std::uint8_t ProgramID,
                             const AnimationTables& tables);
PayloadResult MasterSNPayload(const std::string& serial);
PayloadResult TempCorrectPayload(const TIniCrossConfigOptions& config);
PayloadResult ContourPayload(std::uint8_t ProgramID);
PayloadResult RandomAnimationListPayload(const std::vector<std::uint8_t>& ids);
PayloadResult RandomAnimationEnablePayload(std::uint8_t randomAnimationState);

// One chunk of a firmware image (TCmd_TransportFirmware): MastFlog, the chunk's byte offset in
// the image (big-endian), then its bytes.
ByteArray TransportFirmwarePayload(std::uint8_t MastFlog, std::uint32_t offset,
                                   const std::uint8_t* data, std::size_t length);
// One chunk of an animation (TCmd_TransportAnmiFrame): AnmiID, the constant 13 12 06 8D,
// StaticFrame, MirrorID (low 16 bits each), the animation's size and the chunk's byte offset
// (big-endian), then its bytes.
ByteArray TransportAnmiFramePayload(std::uint16_t AnmiID, std::uint16_t StaticFrame,
                                    std::uint16_t MirrorID, std::uint32_t totalSize,
                                    std::uint32_t offset, const std::uint8_t* data,
                                    std::size_t length);

// Everything the builders read besides the command argument.
struct PayloadSources
{
    const TIniCrossConfigOptions& config;
    const std::vector<std::uint8_t>& animationNumbers;
    const std::vector<std::uint8_t>& animationParams;
    const std::vector<std::uint8_t>& randomAnimationIDs;
    std::uint8_t randomAnimationState;
    QDateTime now;
};

// The process-wide configuration, tables and random-play choice, and appClock().now().
PayloadSources processPayloadSources();

// The command argument; each command reads at most one of these.
struct DataDecodeArg
{
    const TCrossProgramData* entry = nullptr; // TCmd_Program
    std::string serial;                       // TCmd_MasterSN
    ByteArray bytes;                          // TCmd_TransportFirmware, returned unchanged
};

// The dispatcher: the payload of Cmd. TCmd_none and TCmd_TransportAnmiFrame give an empty
// payload (the upload builds its animation chunks itself). ProgramID is read by TCmd_Program,
// TCmd_ShowHardVersion, TCmd_UpgradeFirmware and TCom_Contour.
PayloadResult DataDecode(const DataDecodeArg& PData, TProgramSendCmd Cmd, std::uint8_t ProgramID,
                         const PayloadSources& sources);
