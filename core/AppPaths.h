#pragma once
// Every file the program touches is found through here. A portable copy (any folder without
// the marker below, such as build/app) keeps everything in the app folder, the executable's
// folder. An installed copy ships the marker beside the executable; its app folder is then only
// read, and what the program writes goes to a per-user folder ($XDG_DATA_HOME/orvane, by
// default ~/.local/share/orvane). A file in the per-user folder stands in for the installed file
// of the same name from then on.
// Tests point the whole program at temporary folders with setAppDir and setUserDir.
#include <QDir>
#include <QString>
#include <QStringList>

namespace AppPaths {

// Shipped beside the executable by the package: the copy is installed.
inline constexpr char InstalledMarker[] = "orvane.installed";

QString appDir();
// An empty dir restores the executable's folder; returns the folder set before (empty: none).
QString setAppDir(const QString& dir);

bool isInstalled();

// Where the program writes: the per-user folder of an installed copy, the app folder of a
// portable one.
QString userDir();
// Sets the per-user folder an installed copy uses; empty restores $XDG_DATA_HOME/orvane.
// Returns the folder set before (empty: none).
QString setUserDir(const QString& dir);

// The parts are joined with '/'; a part may itself hold several components separated by '/' or
// '\'. Each component that does not exist as spelled is looked up without regard to case, so
// "language/English" finds the folder ENGLISH; components that exist in no spelling are kept
// as given (for files about to be created).

// A file or folder to read: the per-user one when it exists, else the installed one.
QString readPath(const QStringList& parts);
inline QString readPath(const QString& relative)
{
    return readPath(QStringList{relative});
}

// A file to write, in the per-user folder. In an installed copy its folder is made and, the
// first time, the installed file is copied there, so that a write that changes a few lines
// keeps all the others.
QString writePath(const QStringList& parts);
inline QString writePath(const QString& relative)
{
    return writePath(QStringList{relative});
}

// The place of a file or folder in the per-user folder; nothing is made or copied (a folder to
// write into, made by the caller, or a file written whole).
QString userPath(const QStringList& parts);
inline QString userPath(const QString& relative)
{
    return userPath(QStringList{relative});
}

// The entries of a folder in both places, each name once without regard to case (the per-user
// spelling first), sorted without regard to case.
QStringList list(const QStringList& parts, QDir::Filters filters,
                 const QStringList& nameFilters = {});

// The same lookup below any folder.
QString resolve(const QString& base, const QStringList& parts);

} // namespace AppPaths
