#include "core/AppPaths.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace {
QString& overrideDir()
{
    static QString dir;
    return dir;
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

QString path(const QStringList& parts)
{
    return resolve(appDir(), parts);
}

} // namespace AppPaths
