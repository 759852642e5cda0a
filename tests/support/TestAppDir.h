#pragma once
// A temporary app folder holding a copy of the shipped data, with the whole program pointed
// at it and a fresh configuration, prompter and message texts for the test's lifetime; every
// process-wide value is put back afterwards.
#include "support/ProcessStateGuard.h"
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

private:
    ProcessStateGuard guard_; // first made, last undone

public:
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
