#pragma once
// The preview of a program saved as an animated GIF: the list played once, entry after entry,
// as the preview window plays it (the same ProgramSequencer decides what plays when), on a
// clock of its own, as fast as the frames can be made. No window and no widget: the export
// runs on a worker thread or without a display, beside the crosses on screen, and never
// touches what they read.
//
// Everything it reads is copied first, on the thread that owns the list and the tables
// (GifExportJob::capture); exportGif() then reads nothing else.
#include "core/Clock.h"
#include "core/GifExportChoice.h"
#include "cross/ProgramSequencer.h"
#include <QDateTime>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

struct GifExportSettings
{
    int scale = GifExportChoice::DefaultScale; // one of GifExportChoice::Scales
    bool scene = false; // the preview's picture of the pharmacy around the cross; else plain
};

struct GifExportJob
{
    std::vector<ProgramSequencer::Entry> plan; // every entry, as the preview plays it
    QDateTime startTime;                       // the time and date the cross shows at the start
    LocaleSeparators separators;
    QImage scene; // the preview's picture, when settings.scene
    GifExportSettings settings;

    // The entries with the catalogue tables and the settings as they are now: call it on the
    // thread that owns them.
    static GifExportJob capture(const std::vector<TCrossProgramData>& entries,
                                GifExportSettings settings);
};

struct GifExportResult
{
    bool ok = false;
    bool cancelled = false;
    QString error;     // why nothing was written (names the file where it concerns the file)
    int frames = 0;    // frames in the file
    qint64 bytes = 0;  // the file's size
    qint64 playMs = 0; // how long the program plays
    qint64 gifMs = 0;  // how long the GIF plays (frames shorter than a GIF shows are lengthened)
};

// Reports the entries played so far out of all; returning false cancels the export.
using GifExportProgress = std::function<bool(int entriesDone, int entryCount)>;

// Renders the job and writes it to fileName. The file appears whole on success; a failure or a
// cancel leaves an earlier file of that name as it was. Safe on any thread.
GifExportResult exportGif(const GifExportJob& job, const QString& fileName,
                          const GifExportProgress& progress = {});
