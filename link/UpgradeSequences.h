#pragma once
// The upgrade of crosses from an unpacked package: asking each cross for its hardware version,
// then, for each ticked cross whose new version is not lower, its firmware image in 251-byte
// chunks, the switch to it, and each animation of the package for its model in 238-byte
// chunks, installing the animations' clips and catalogue lines on the computer on the way.
// Plain code over a CommandSender: the caller runs it inside a SendSequence, which ends with
// WM_SENDDONE, and shows the outcome afterwards.
#include "link/CommandSequences.h"
#include "link/UploadFiles.h"
#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Upgrade {

// The cross starts again on its new firmware; nothing is sent to it meanwhile.
constexpr int FirmwareSwitchMs = 8000;
// After the last cross, before the sequence ends.
constexpr int FinishMs = 5000;
// Calls of the chunk sender per chunk, each with the transport's own attempts.
constexpr int CallsPerChunk = 3;

inline const QString FailedText = QStringLiteral("UPGRADE FAILED. PLEASE TRY AGAIN!");
inline const QString AnimationFailedText =
    QStringLiteral("UPGRADE ANIMATION FAILED. PLEASE TRY AGAIN!");
inline const QString LatestText = QStringLiteral("THE CURRENT VERSION IS THE LATEST VERSION . ");
inline const QString CompleteText = QStringLiteral("THE UPGRADE IS COMPLETE!");
inline const QString RestartText =
    QStringLiteral("TO TURN OFF THE SOFTWARE IN ORDER TO CONTINUE THE UPGRADE.");

// Record iFrame of the staged firmware image to SN.
bool SendTransferFileFrame(CommandSender& sender, const UploadStaging& staging, std::size_t iFrame,
                           std::uint8_t MastFlog, const std::string& SN);
// Record iFrame of the staged animation to Sn.
bool SendTransferaAnmiFrame(CommandSender& sender, const UploadStaging& staging,
                            const std::string& Sn, std::size_t iFrame, std::uint32_t AnmiID,
                            std::uint32_t StaticFrame, std::uint32_t MirrorID);

// One row of the upgrade grid.
struct Row
{
    bool ticked = true;
    QString serial;
    QString current; // the cross's version, as the grid shows it; empty until it answered
    QString next;    // the package's version for its model; empty when there is none
};

// The serial as sent: one byte per character, as enrolled.
std::string wireSerial(const QString& serial);
// P, the first three characters of a serial: the model its firmware and animations are for.
QString modelPrefix(const QString& serial);

// The serials of the upgrade grid's rows: those of the enrolled slave crosses, in the
// register's order; a line without a serial gives no row.
QStringList GridSerials();
// The package's version for the cross's model, as the grid shows it; empty when the package
// holds no firmware image with a version for that model.
QString PackageVersionText(const QString& packageFolder, const QString& serial,
                           QChar decimalSeparator);

// Asks each ticked row's cross for its hardware version, in order, until one does not answer;
// each answer goes into the row's current version (rowChanged is told which row). True when
// at least one cross answered.
bool QueryVersions(CommandSender& sender, std::vector<Row>& rows, QChar decimalSeparator,
                   const std::function<void(std::size_t row)>& rowChanged = {});

enum class Result {
    NothingTicked,   // nothing sent
    Latest,          // no cross needed the package
    Complete,        // every cross that needed it has it; the program starts again
    Failed,          // a firmware chunk or the switch went unanswered
    AnimationFailed, // an animation chunk went unanswered
};

struct Outcome
{
    Result result = Result::NothingTicked;
    int upgraded = 0;
    // What was not done as the package asked (catalogue lines kept, clips not written), for
    // the user; each said once.
    QStringList notes;
};

struct Pacing
{
    std::function<void(int percent)> progress; // pb1
    std::function<void(int ms)> wait;          // pauses that keep the windows live
    int firmwareSwitchMs = FirmwareSwitchMs;
    int finishMs = FinishMs;
};

// Installs, for one cross, each animation of the package that has data for its model: clips
// and catalogue lines on the computer, then the data to the cross. False when a chunk went
// unanswered (the rest is not sent).
bool InstallAnimations(CommandSender& sender, const QString& packageFolder, const QString& serial,
                       QStringList& notes);

// The upload of LOAD over the rows of the grid.
Outcome UploadUpgrade(CommandSender& sender, const std::vector<Row>& rows,
                      const QString& packageFolder, QChar decimalSeparator, const Pacing& pacing);

} // namespace Upgrade
