#include "core/AppPaths.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <utility>

namespace {
QString& overrideDir()
{
    static QString dir;
    return dir;
}

QString& overrideUserDir()
{
    static QString dir;
    return dir;
}

// The per-user folder of an installed copy.
QString installedUserDir()
{
    if (!overrideUserDir().isEmpty())
        return overrideUserDir();
    // $XDG_DATA_HOME, or ~/.local/share when it is not set.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/orvane"));
}

// The per-user place of `installed` (parts already resolved below the app folder `root`),
// spelled as the installed copy spells it, so that a per-user file takes the name of the file
// it stands in for. The app folder's lookup is not done twice.
QString ownPath(const QString& root, const QString& installed)
{
    return AppPaths::resolve(installedUserDir(), {installed.mid(root.size() + 1)});
}
} // namespace

namespace AppPaths {

QString appDir()
{
    if (!overrideDir().isEmpty())
        return overrideDir();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString setAppDir(const QString& dir)
{
    return std::exchange(overrideDir(), QDir::cleanPath(dir));
}

bool isInstalled()
{
    // A file the package ships, not a test of whether the folder is writable: root may write
    // anywhere and still runs an installed copy.
    return QFileInfo(appDir() + QLatin1Char('/') + QLatin1String(InstalledMarker)).isFile();
}

QString userDir()
{
    return isInstalled() ? installedUserDir() : appDir();
}

QString setUserDir(const QString& dir)
{
    return std::exchange(overrideUserDir(), dir.isEmpty() ? QString() : QDir::cleanPath(dir));
}

QString resolve(const QString& base, const QStringList& parts)
{
    QString result = base;
    for (const QString& part : parts) {
        const QStringList components = QString(part)
                                           .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                           .split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& c : components) {
            const QString exact = result + QLatin1Char('/') + c;
            if (QFileInfo::exists(exact)) {
                result = exact;
                continue;
            }
            QString found;
            const QStringList entries = QDir(result).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& e : entries) {
                if (e.compare(c, Qt::CaseInsensitive) == 0) {
                    found = e;
                    break;
                }
            }
            result += QLatin1Char('/') + (found.isEmpty() ? c : found);
        }
    }
    return result;
}

QString readPath(const QStringList& parts)
{
    const QString root = appDir();
    const QString installed = resolve(root, parts);
    if (!isInstalled())
        return installed;
    const QString own = ownPath(root, installed);
    return QFileInfo::exists(own) ? own : installed;
}

QString writePath(const QStringList& parts)
{
    const QString root = appDir();
    const QString installed = resolve(root, parts);
    if (!isInstalled())
        return installed;
    const QString own = ownPath(root, installed);
    if (!QFileInfo::exists(own)) {
        QDir().mkpath(QFileInfo(own).path());
        // A failed copy leaves no file (QFile::copy fills a temporary one first): the write then
        // starts from nothing, or fails and says so.
        if (QFileInfo(installed).isFile() && QFile::copy(installed, own))
            QFile::setPermissions(own,
                                  QFile::permissions(own) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return own;
}

QString userPath(const QStringList& parts)
{
    const QString root = appDir();
    const QString installed = resolve(root, parts);
    return isInstalled() ? ownPath(root, installed) : installed;
}

QStringList list(const QStringList& parts, QDir::Filters filters, const QStringList& nameFilters)
{
    const QString root = appDir();
    const QString installed = resolve(root, parts);
    QStringList folders{installed};
    if (isInstalled())
        folders.prepend(ownPath(root, installed));
    QStringList names;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        QSet<QString> here;
        for (const QString& name :
             QDir(folder).entryList(nameFilters, filters | QDir::NoDotAndDotDot)) {
            const QString key = name.toCaseFolded();
            if (seen.contains(key))
                continue;
            here.insert(key);
            names << name;
        }
        seen.unite(here);
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace AppPaths
