#pragma once
// Every file the program touches lives under the app folder (the executable's folder).
// Tests point the whole program at a temporary folder with setAppDir.
#include <QString>
#include <QStringList>

namespace AppPaths {

QString appDir();
// An empty dir restores the executable's folder; returns the folder set before (empty: none).
QString setAppDir(const QString& dir);

// Joins the app folder and the given parts with '/'. A part may itself hold several
// components separated by '/' or '\'. Each component that does not exist as spelled is
// looked up without regard to case, so "language/English" finds the folder ENGLISH;
// components that exist in no spelling are kept as given (for files about to be created).
QString path(const QStringList& parts);
inline QString path(const QString& relative)
{
    return path(QStringList{relative});
}

// The same lookup below any folder.
QString resolve(const QString& base, const QStringList& parts);

} // namespace AppPaths
