#include "cross/GifExportTask.h"
#include <QThread>

GifExportTask::GifExportTask(QObject* parent) : QObject(parent) {}

GifExportTask::~GifExportTask()
{
    if (thread_) {
        cancel_ = true;
        thread_->wait();
    }
}

bool GifExportTask::start(GifExportJob job, const QString& fileName)
{
    if (thread_)
        return false;
    cancel_ = false;
    result_ = {};
    thread_.reset(QThread::create([this, exporter = exporter_, job = std::move(job), fileName] {
        int reported = -1;
        const GifExportProgress progress = [this, &reported](int done, int count) {
            if (done != reported) {
                reported = done;
                // Runs on the task's thread; dropped with the task if it goes first.
                QMetaObject::invokeMethod(
                    this, [this, done, count] { emit progressed(done, count); },
                    Qt::QueuedConnection);
            }
            return !cancel_.load();
        };
        // Read on the task's thread only after the worker has ended (workerEnded).
        result_ = exporter(job, fileName, progress);
    }));
    // Queued after every progress report the worker sent.
    connect(thread_.get(), &QThread::finished, this, &GifExportTask::workerEnded,
            Qt::QueuedConnection);
    thread_->start();
    return true;
}

void GifExportTask::cancel()
{
    cancel_ = true;
}

void GifExportTask::workerEnded()
{
    thread_->wait(); // finished() is sent just before the thread itself has ended
    thread_.reset();
    emit finished();
}
