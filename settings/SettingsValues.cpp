/*
 * Carries out the show, store and send rules of the brightness, contour and temperature-correction
 * windows. The level and picture functions only map values. storeIfChanged writes through
 * saveConfiguration. The two send functions hold a SendSequence on the link only while the
 * sequence runs, and show its error after that sequence has ended.
 */
#include "settings/SettingsValues.h"
#include "core/Prompter.h"
#include "core/SendState.h"
#include "core/TIniCrossConfigOptions.h"
#include "link/DeviceLink.h"

namespace SettingsValues {

namespace {
void showError(const Sequences::Outcome& outcome)
{
    if (!outcome.error.isEmpty())
        prompter().message(outcome.error, {}, PromptIcon::Error);
}
} // namespace

std::uint8_t brightnessShown(std::int32_t stored)
{
    // Only the low byte counts: a stored 0x0102 shows level 2.
    return std::uint8_t(stored & 0xFF);
}

int brightnessPicture(int tag, int level)
{
    // For example, with level 2 selected, button 2 shows picture 2 and button 1 shows picture 5.
    return tag == level ? tag : tag + BrightnessButtons;
}

int contourShown(std::int32_t stored)
{
    // Any value outside 0 to 2, such as 3 or -5, gives -1.
    return stored >= 0 && stored <= 2 ? int(stored) : -1;
}

bool saveConfiguration()
{
    const ConfigSaveResult saved = CrossConfig().SaveToFile(TIniCrossConfigOptions::saveFileName());
    if (!saved.ok)
        prompter().message(saved.error, {}, PromptIcon::Error);
    return saved.ok;
}

bool storeIfChanged(std::int32_t& stored, std::int32_t value)
{
    if (stored == value)
        return false;
    stored = value;
    // Written only when the value actually changed, so an unchanged OK leaves the file untouched.
    saveConfiguration();
    return true;
}

After sendToSelectedCrosses(DeviceLink& link, CommandSender& sender,
                            const std::function<bool()>& selectCrosses,
                            const TargetsSequence& sequence)
{
    // Checked before the selection, so during COMPLETE MY PROGRAM no selection window appears.
    if (CompletingProgram)
        return After::Close; // the program transmission sends the value with the rest
    // A missing selection function counts as a cancelled selection.
    if (!selectCrosses || !selectCrosses() || !CrossesChosen())
        return After::StayOpen;
    Sequences::Outcome outcome;
    {
        // Begun only now: a cancelled selection has nothing to end.
        SendSequence running(link);
        if (!running.started())
            return After::StayOpen;
        outcome = sequence(sender, TargetSerialList);
    }
    // By now the block has ended and the SendSequence has been destroyed, so the message follows
    // the end of the sequence.
    showError(outcome);
    return After::Close;
}

bool sendToMaster(DeviceLink& link, CommandSender& sender, const MasterSequence& sequence)
{
    Sequences::Outcome outcome;
    {
        SendSequence running(link);
        if (!running.started())
            return false;
        // The master serial is read from the configuration at the moment the sequence starts.
        outcome = sequence(sender, CrossConfig().MasterCrossValue.toStdString());
    }
    showError(outcome);
    return true;
}

} // namespace SettingsValues
