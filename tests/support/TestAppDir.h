#pragma once
// A temporary app folder holding a copy of the shipped data, with the whole program pointed
// at it and a fresh configuration and prompter for the test's lifetime.
#include "core/AppPaths.h"
#include "core/MessageTexts.h"
#include "core/Prompter.h"
#include "core/TIniCrossConfigOptions.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

class TestAppDir
{
public:
    explicit TestAppDir(bool withData = true)
    {
        if (withData)
            copyTree(QStringLiteral(ORVANE_DATA_DIR), dir_.path());
        AppPaths::setAppDir(dir_.path());
        setCrossConfigInstance(&config);
        setPrompter(&prompts);
        MessageTexts::clear();
    }
    ~TestAppDir()
    {
        AppPaths::setAppDir(QString());
        setCrossConfigInstance(nullptr);
        setPrompter(nullptr);
        MessageTexts::clear();
    }
    QString path(const QString& rel = {}) const
    {
        return rel.isEmpty() ? dir_.path() : dir_.filePath(rel);
    }
    void write(const QString& rel, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(rel)).path());
        QFile f(path(rel));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

    TIniCrossConfigOptions config;
    RecordingPrompter prompts;

private:
    static void copyTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = to + src.mid(from.size());
            QDir().mkpath(QFileInfo(dst).path());
            QFile::copy(src, dst);
        }
    }
    QTemporaryDir dir_;
};
