#pragma once
// --export-gif on the command line: a program file saved as a GIF without a window, with the
// configuration and the animation catalogue read as the program reads them when it starts.
#include "core/Prompter.h"
#include "core/StartOptions.h"
#include <QString>

struct GifExportCommandResult
{
    int exitStatus = 0;
    // One line: why nothing was written (status not 0), or what was.
    QString message;
};

// Runs the export the options ask for (parsed without error). Needs an application object;
// messages on the way (a bad catalogue) go through the prompter.
GifExportCommandResult exportGifCommand(const StartOptions& options);

// The prompter of a run without windows: every message a line on stderr; questions are
// answered No.
class ConsolePrompter final : public Prompter
{
public:
    void message(const QString& text, const QString& caption, PromptIcon icon) override;
    bool question(const QString& text, const QString& caption, bool defaultYes) override;
};
