#pragma once
// A temporary app folder holding a copy of the shipped data, with the whole program pointed
// at it and a fresh configuration, prompter and message texts for the test's lifetime; every
// process-wide value is put back afterwards. A portable copy unless the test makes it an
// installed one.
#include "support/ProcessStateGuard.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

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
    // Makes the folder an installed copy: the package's marker beside the executable, and a
    // per-user folder of its own that does not exist yet, as on a first start.
    void install()
    {
        write(QLatin1String(AppPaths::InstalledMarker), "installed\n");
        user_ = std::make_unique<QTemporaryDir>();
        AppPaths::setUserDir(user_->filePath(QStringLiteral("orvane")));
    }
    // A path in the per-user folder (install() first).
    QString user(const QString& rel = {}) const
    {
        const QString root = user_->filePath(QStringLiteral("orvane"));
        return rel.isEmpty() ? root : root + QLatin1Char('/') + rel;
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
    std::unique_ptr<QTemporaryDir> user_;
};
