#pragma once
// An export on a worker thread, so that the window that started it stays live. The job is
// copied in and the worker reads nothing else; progress and the end come back as signals on
// the thread that made the task.
#include "cross/GifExport.h"
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

class GifExportTask : public QObject
{
    Q_OBJECT
public:
    explicit GifExportTask(QObject* parent = nullptr);
    // Cancels an export still running and waits for its worker: nothing outlives the task.
    ~GifExportTask() override;

    // false, and nothing starts, while an export runs.
    bool start(GifExportJob job, const QString& fileName);
    // The worker stops at its next progress report; finished() follows, the result cancelled.
    void cancel();
    bool running() const { return thread_ != nullptr; }
    // The last export's result, once finished() has been sent.
    const GifExportResult& result() const { return result_; }

    // What renders on the worker: exportGif, unless a test puts another in before start().
    using Exporter = std::function<GifExportResult(const GifExportJob&, const QString&,
                                                   const GifExportProgress&)>;
    void setExporter(Exporter exporter) { exporter_ = std::move(exporter); }

signals:
    // Entries played so far out of all; sent once per change, never after finished().
    void progressed(int entriesDone, int entryCount);
    void finished();

private:
    void workerEnded();

    Exporter exporter_ = exportGif;
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> cancel_{false};
    GifExportResult result_;
};
