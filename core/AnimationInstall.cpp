/*
 * Finds the numbered animation folders of an unpacked package, reports what will not be done as
 * asked, and installs each animation's clips and catalogue lines on the computer. scan feeds both
 * check and installOnComputer. Each animation's FlashInfo.ini gives the catalogue line number and
 * each language's new line; countryProblem vets these for check, and CatalogueUpdate writes them
 * during the install. Clips pass through installClip and writeWhole, whose QSaveFile replaces a
 * file only after its whole content is written.
 */
#include "core/AnimationInstall.h"
#include "core/AppPaths.h"
#include "core/CatalogueUpdate.h"
#include "core/TIniOptionsUpAnmi.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace AnimationInstall {

namespace {

QString animDataFolder(const QString& packageFolder)
{
    // Every path here is resolved without regard to case, so a differently cased AnimData or flash
    // folder is still found.
    return AppPaths::resolve(packageFolder, {QStringLiteral("AnimData")});
}

QString flashFile(const Animation& a, const QString& file)
{
    return AppPaths::resolve(a.folder, {QStringLiteral("flash"), file});
}

QString infoFile(const Animation& a)
{
    return flashFile(a, QStringLiteral("FlashInfo.ini"));
}

bool isGif(const QByteArray& bytes)
{
    // Tests the six-byte GIF signature of either version, not the file name.
    return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
}

bool writeWhole(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QSaveFile out(fileName);
    // QSaveFile writes a temporary file, and commit renames it over the target. A short write or a
    // failed commit leaves the old file untouched.
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1 cannot be written (%2)")
                     .arg(QDir::toNativeSeparators(fileName), out.errorString());
    return false;
}

} // namespace

std::optional<int> animationNumber(const QString& folderName)
{
    // At most three characters, so "255" is the longest valid name.
    if (folderName.isEmpty() || folderName.size() > 3)
        return std::nullopt;
    for (QChar c : folderName)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // A leading zero would let "007" and "7" name the same animation; only "0" itself may start
    // with 0.
    if (folderName.size() > 1 && folderName.at(0) == QLatin1Char('0'))
        return std::nullopt;
    const int n = folderName.toInt();
    // Three digits can still reach 999, so "300" is refused here.
    if (n > 255)
        return std::nullopt;
    return n;
}

Scan scan(const QString& packageFolder)
{
    Scan s;
    const QDir dir(animDataFolder(packageFolder));
    if (!dir.exists())
        return s;
    // Hidden folders are listed too, becoming animations or skipped names. QDir::Name gives text
    // order, for example "10" before "9".
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (const std::optional<int> n = animationNumber(name))
            s.animations.push_back({name, *n, dir.filePath(name)});
        else
            s.skipped << name;
    }
    return s;
}

QString dataFile(const Animation& a, const QString& prefix)
{
    return AppPaths::resolve(a.folder, {prefix, a.name + QStringLiteral(".txtbin")});
}

QString settingsFile(const Animation& a, const QString& prefix)
{
    return AppPaths::resolve(a.folder, {prefix, QStringLiteral("Config.ini")});
}

bool hasDataFor(const Animation& a, const QString& prefix)
{
    // A prefix with a separator in it would reach another folder of the package.
    if (prefix.isEmpty() || prefix.contains(QLatin1Char('/')) ||
        prefix.contains(QLatin1Char('\\')) || prefix.startsWith(QLatin1Char('.')))
        return false;
    // A folder of that name does not count; only a file does.
    return QFileInfo(dataFile(a, prefix)).isFile();
}

QString countryProblem(const TIniOptionsUpAnmi& info, const QString& language)
{
    // This is checked before the country line, so a bad number is the only reason given for every
    // language.
    if (info.ConfigLine < 1)
        return QStringLiteral("FlashInfo.ini names line %1, and lines count from 1")
            .arg(info.ConfigLine);
    const QString problem = CatalogueUpdate::lineProblem(info.country(language));
    if (!problem.isEmpty())
        return QStringLiteral("its new line \"%1\" is not a catalogue line: %2")
            .arg(info.country(language), problem);
    return {};
}

QStringList check(const QString& packageFolder)
{
    QStringList notes;
    const Scan s = scan(packageFolder);
    for (const QString& name : s.skipped)
        notes << QStringLiteral("AnimData/%1 is not an animation number from 0 to 255; it will "
                                "not be installed.")
                     .arg(name);
    for (const Animation& a : s.animations) {
        TIniOptionsUpAnmi info;
        info.LoadFromFile(infoFile(a));
        // A bad line number fails every language alike, so one note covers the whole animation.
        if (info.ConfigLine < 1) {
            // With a bad line number, countryProblem returns before it looks at the language, so
            // an empty language is enough.
            notes << QStringLiteral("Animation %1: %2; no catalogue line will be replaced.")
                         .arg(a.name, countryProblem(info, QString()));
            continue;
        }
        QStringList kept;
        QString why;
        for (const QString& l : TIniOptionsUpAnmi::languages()) {
            const QString problem = countryProblem(info, l);
            if (problem.isEmpty())
                continue;
            kept << l;
            // Only the last problem is kept. It is quoted only when exactly one language fails;
            // otherwise a general reason is given.
            why = problem;
        }
        if (!kept.isEmpty())
            notes << QStringLiteral("Animation %1: %2 will keep line %3 of the catalogue (%4).")
                         .arg(a.name, kept.join(QStringLiteral(", ")))
                         .arg(info.ConfigLine)
                         .arg(kept.size() == 1 ? why
                                               : QStringLiteral("the new lines are not "
                                                                "catalogue lines"));
    }
    return notes;
}

bool installClip(const QString& source, const QString& colour, int number, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 cannot be read (%2)")
                         .arg(QDir::toNativeSeparators(source), in.errorString());
        return false;
    }
    const QByteArray bytes = in.readAll();
    // userPath puts the clips in the per-user store when the program is installed, and beside the
    // program otherwise.
    const QString store =
        AppPaths::userPath({QStringLiteral("videos"), QStringLiteral("Animation"), colour});
    if (!QDir().mkpath(store)) {
        if (error)
            *error = QStringLiteral("the folder %1 cannot be created")
                         .arg(QDir::toNativeSeparators(store));
        return false;
    }
    // With number 12 and colour Green, this gives .../Green/12, then 12.swf and 12.gif.
    const QString base = store + QLatin1Char('/') + QString::number(number);
    // The .swf is written first; when that fails, no .gif is tried.
    if (!writeWhole(base + QStringLiteral(".swf"), bytes, error))
        return false;
    // The player shows <number>.gif; the package names its clips .swf whatever they hold.
    return !isGif(bytes) || writeWhole(base + QStringLiteral(".gif"), bytes, error);
}

QStringList installOnComputer(const Animation& a)
{
    QStringList notes;
    for (const char* colour : {"Green", "White"}) {
        const QString source = flashFile(a, a.name + QLatin1Char('_') + QLatin1String(colour) +
                                                QStringLiteral(".swf"));
        // A package without a clip of this colour gets no note; only failed copies do.
        if (!QFileInfo(source).isFile())
            continue;
        QString error;
        if (!installClip(source, QLatin1String(colour), a.number, &error))
            notes << QStringLiteral("Animation %1: the %2 clip was not installed: %3.")
                         .arg(a.name, QString::fromLatin1(colour).toLower(), error);
    }

    TIniOptionsUpAnmi info;
    info.LoadFromFile(infoFile(a));
    for (const QString& l : TIniOptionsUpAnmi::languages()) {
        // Read where the program reads it; a changed catalogue goes to the user's folder.
        const QStringList catalogue{QStringLiteral("language"), l, QStringLiteral("Animation.txt")};
        const CatalogueUpdate::Result r =
            CatalogueUpdate::replaceLineInFile(AppPaths::readPath(catalogue), info.ConfigLine,
                                               info.country(l), AppPaths::userPath(catalogue));
        // Only Replaced and Unchanged count as done. Any other status becomes a note with the
        // language, the line number and r.detail.
        if (r.status == CatalogueUpdate::Status::Replaced ||
            r.status == CatalogueUpdate::Status::Unchanged)
            continue;
        notes << QStringLiteral("Animation %1: %2 kept line %3 of its catalogue: %4.")
                     .arg(a.name, l)
                     .arg(info.ConfigLine)
                     .arg(r.detail);
    }
    return notes;
}

} // namespace AnimationInstall
