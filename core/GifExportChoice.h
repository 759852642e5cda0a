#pragma once
// What a user chooses when the preview is saved as a GIF, from the window or the command line:
// the sizes offered and the file proposed.
#include <QString>
#include <array>

namespace GifExportChoice {

// Every dot of the preview becomes scale x scale pixels; the first is the default.
inline constexpr std::array<int, 3> Scales = {2, 3, 4};
inline constexpr int DefaultScale = Scales[0];

constexpr bool isScale(int scale)
{
    for (const int s : Scales)
        if (s == scale)
            return true;
    return false;
}

// The place of a scale in Scales (0 for one that is not there), and back (the default for a
// place out of range).
int indexOfScale(int scale);
int scaleAt(int index);

// The file the save dialog proposes: beside the program file and named after it when the
// program came from a file; otherwise "program.gif" in the folder given.
QString defaultFileName(const QString& programFile, const QString& folder);

} // namespace GifExportChoice
