#pragma once
// The animations of an unpacked upgrade package (AnimData/D/ in the package folder) and what
// installing one puts on the computer: its preview clips in the clip store and its line in
// each language's catalogue. Nothing is half-written: every file is replaced whole.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TIniOptionsUpAnmi;

namespace AnimationInstall {

// The number an animation folder stands for (its device number, clip name and catalogue
// number): decimal 0–255, written without sign, spaces or leading zeros.
std::optional<int> animationNumber(const QString& folderName);

struct Animation
{
    QString name;   // D, the folder's name
    int number = 0; // what it stands for
    QString folder; // the folder itself
};

struct Scan
{
    std::vector<Animation> animations; // in name order
    QStringList skipped;               // folder names that are not animation numbers
};

// The animation folders of a package folder.
Scan scan(const QString& packageFolder);

// AnimData/D/P/D.txtbin and AnimData/D/P/Config.ini for the crosses whose serial starts with P
// (names found without regard to case; a missing file keeps the name as given).
QString dataFile(const Animation& a, const QString& prefix);
QString settingsFile(const Animation& a, const QString& prefix);
bool hasDataFor(const Animation& a, const QString& prefix);

// What a package's animations say that will not be done as they ask, for the user before the
// upload: folders that are not animation numbers, line numbers below 1 and new lines that
// are not catalogue lines.
QStringList check(const QString& packageFolder);

// Why a FlashInfo.ini's line for a language will not be written; empty when it will be tried.
QString countryProblem(const TIniOptionsUpAnmi& info, const QString& language);

// Copies a clip into the store as <number>.swf in the given colour folder ("Green" or
// "White"), and also as <number>.gif, the name the clip player loads, when it is a GIF. Each
// file goes to a temporary name first and replaces the old one whole.
bool installClip(const QString& source, const QString& colour, int number, QString* error);

// Installs one animation on the computer: its green and white clips when the package has
// them, then the catalogue line of each language. Returns what was not done, for the user
// (the languages that kept their line and why, clips that could not be written).
QStringList installOnComputer(const Animation& a);

} // namespace AnimationInstall
