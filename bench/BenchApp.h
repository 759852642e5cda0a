#pragma once
// A temporary app folder holding copies of parts of the staged one (ORVANE_APP_DIR), with the
// program pointed at it, its questions recorded and its language English.
#include "core/AppPaths.h"
#include "core/Prompter.h"
#include "core/TIniCrossConfigOptions.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <initializer_list>

struct BenchApp
{
    // parts: folders of the app folder, such as "/language"; masterCross: the enrolled master
    // cross, if any (one keeps the enrolment window from opening).
    explicit BenchApp(std::initializer_list<const char*> parts, const QString& masterCross = {})
    {
        for (const char* part : parts)
            copyTree(QStringLiteral(ORVANE_APP_DIR) + QLatin1String(part),
                     dir.path() + QLatin1String(part));
        AppPaths::setAppDir(dir.path());
        setPrompter(&prompts);
        CrossConfig().LanguageValue = QStringLiteral("ENGLISH");
        if (!masterCross.isEmpty())
            CrossConfig().MasterCrossValue = masterCross;
    }

    QTemporaryDir dir;
    RecordingPrompter prompts;

private:
    static void copyTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = to + src.mid(from.size());
            QDir().mkpath(QFileInfo(dst).path());
            QFile::copy(src, dst);
        }
    }
};
