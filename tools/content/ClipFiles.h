#pragma once
// The clip store of the app folder: videos/Animation/{Green,White}/<n>.gif for every shipped
// animation, checked against the catalogues that name them.
#include <QString>

// Draws and writes every clip in both colours, reads each back to make sure it plays as drawn,
// and checks that the four catalogues agree with each other and with the clips. False with
// the reason in error when anything is amiss.
bool writeCrossClips(const QString& root, QString* error);

// Contact sheets of the clips written under root, for a person to look at: clips.png (a row of
// moments of every clip, green then white) and clip_<n>.png and clip_<n>_white.png (every
// frame of a clip, the first again at the end to judge the loop), written into folder.
bool writeClipSheets(const QString& root, const QString& folder);
