#include "cross/GifExport.h"
#include "core/AnimationTables.h"
#include "core/AppPaths.h"

QString previewScenePicture()
{
    return AppPaths::readPath(QStringLiteral("pictures/preview_scene.png"));
}

GifExportJob GifExportJob::capture(const std::vector<TCrossProgramData>& entries,
                                   GifExportSettings settings)
{
    GifExportJob job;
    job.plan = ProgramSequencer(ProgramSequencer::fromCopy(entries, AnimationNumbers)).plan();
    job.startTime = appClock().now();
    job.separators = localeSeparators();
    job.settings = settings;
    if (settings.scene)
        job.scene = QImage(previewScenePicture());
    return job;
}

GifExportResult exportGif(const GifExportJob&, const QString&, const GifExportProgress&)
{
    GifExportResult r;
    r.error = QStringLiteral("not yet");
    return r;
}
