/*
 * Runs a GIF export with no window. It loads the cross configuration and the animation catalogue
 * for the configured language, refuses a GIF path that is the program file itself, and opens the
 * program file. It then applies the file's settings to the configuration held in memory, captures
 * the entries into a job and writes the GIF. Every failure returns exit status 1 with a one-line
 * reason, and success returns 0 with the file name, frame count and length. ConsolePrompter writes
 * each prompter message to stderr and answers every question No, so nothing waits for a user.
 */
#include "app/GifExportCommand.h"
#include "core/AnimationCatalogue.h"
#include "core/ProgramFile.h"
#include "core/TIniCrossConfigOptions.h"
#include "cross/GifExport.h"
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {
// Replaces line breaks with spaces, so an error text from another part still fits the single line
// that the result message promises.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString quoted(const QString& fileName)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(fileName) + QLatin1Char('"');
}

// Canonical paths resolve links and relative parts, but they are empty for a file that does not
// exist, so they are compared only when both files exist. Otherwise the absolute paths are
// compared, which still catches one path that is not yet written but is typed in two ways.
bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}
} // namespace

GifExportCommandResult exportGifCommand(const StartOptions& options)
{
    // As the program starts: the configuration, then the catalogue of its language (which
    // says which clip an animation entry shows).
    CrossConfig().LoadFromFile(TIniCrossConfigOptions::defaultFileName());
    AnimationCatalogue::reportOnce(AnimationCatalogue::loadTables(CrossConfig().LanguageValue));

    // This check comes before the open, so the export never overwrites the program file it reads.
    if (sameFile(options.programFile, options.gifFile))
        return {1, QStringLiteral("the GIF would replace the program file %1")
                       .arg(quoted(options.programFile))};
    ProgramFile::OpenResult opened = ProgramFile::open(options.programFile);
    if (!opened)
        return {1, oneLine(opened.error.message())};
    if (opened.contents.entries.empty())
        return {1, QStringLiteral("%1 holds no entries: there is nothing to save")
                       .arg(quoted(options.programFile))};
    // As when the program is opened in the window: its settings in memory, never saved.
    if (opened.contents.settings)
        opened.contents.settings->applyTo(CrossConfig());

    // Only the scale and the scene come from the options; every other export setting keeps its
    // default.
    GifExportSettings settings;
    settings.scale = options.gifScale;
    settings.scene = options.gifScene;
    const GifExportResult r =
        exportGif(GifExportJob::capture(opened.contents.entries, settings), options.gifFile);
    if (!r.ok)
        return {1, oneLine(r.error)};
    // gifMs is in milliseconds and is shown as seconds with one decimal, so 12500 prints as "12.5
    // s".
    return {0, QStringLiteral("saved %1: %2 frames, %3 s")
                   .arg(quoted(options.gifFile))
                   .arg(r.frames)
                   .arg(double(r.gifMs) / 1000.0, 0, 'f', 1)};
}

void ConsolePrompter::message(const QString& text, const QString&, PromptIcon)
{
    std::fprintf(stderr, "orvane: %s\n", qPrintable(oneLine(text)));
}

// The question is shown through message() with the question icon. The result is always false
// whatever defaultYes says, so the caller takes its No path and never blocks.
bool ConsolePrompter::question(const QString& text, const QString& caption, bool)
{
    message(text, caption, PromptIcon::Question);
    return false;
}
