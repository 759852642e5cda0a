#pragma once
// What the brightness, contour and temperature-correction windows show, store and send, kept
// apart from the windows: the level and picture rules, the save of the configuration, and the
// OK of each window (selection, then the sequence inside one send sequence).
#include "link/CommandSequences.h"
#include <QByteArray>
#include <cstdint>
#include <functional>

class DeviceLink;

namespace SettingsValues {

// Brightness buttons: tags 0 … 3 stand for the levels 0 … 3; the one of level 0 is hidden.
inline constexpr int BrightnessButtons = 4;

// The level the brightness window shows for a stored value: its low byte. A level without a
// button (0, or anything above 3) shows no button selected and is sent as it is.
std::uint8_t brightnessShown(std::int32_t stored);
// The picture of ImageList1 for the button with this tag while `level` is selected: the
// level's selected picture (tag) or its unselected one (tag + 4).
int brightnessPicture(int tag, int level);

// The item of the contour group shown for a stored value; -1 (none) for a value that is none
// of the three modes, which is then kept and sent as it is.
int contourShown(std::int32_t stored);

// Saves the whole configuration to CrossConfig.ini; a failure is shown through the prompter
// and leaves the old file whole. True when saved.
bool saveConfiguration();
// Stores the value and saves the configuration only when it differs from the stored one.
// True when the file was written.
bool storeIfChanged(std::int32_t& stored, std::int32_t value);

// How a modal settings window goes on after its OK.
enum class After {
    Close,    // modal result OK
    StayOpen, // nothing was sent; the window waits for the user
};

// A multi-target sequence (brightness, contour) to the serials of a target list.
using TargetsSequence =
    std::function<Sequences::Outcome(CommandSender& sender, const QByteArray& targets)>;

// The OK of the brightness and contour windows once the value is stored. While COMPLETE MY
// PROGRAM runs nothing is sent and the window closes. Otherwise the cross selection is shown
// (true when confirmed); when it is cancelled or leaves TargetSerialList without a serial, or
// another sequence runs, nothing is sent and the window stays open. Else the sequence runs to
// TargetSerialList inside one send sequence ended with WM_SENDDONE, and the window closes; a
// payload that could not be built is shown once the progress window is released.
After sendToSelectedCrosses(DeviceLink& link, CommandSender& sender,
                            const std::function<bool()>& selectCrosses,
                            const TargetsSequence& sequence);

// A sequence to the master cross (the temperature correction) inside one send sequence ended
// with WM_SENDDONE. False when another sequence runs and nothing was sent.
using MasterSequence =
    std::function<Sequences::Outcome(CommandSender& sender, const std::string& master)>;
bool sendToMaster(DeviceLink& link, CommandSender& sender, const MasterSequence& sequence);

} // namespace SettingsValues
