#pragma once
// The program's command line. As delivered it reads none; these are ours: the simulated
// transmitter, a program file saved as a GIF without a window, and the help. "Restar", which
// the program passes to itself when it starts again after an upgrade, is accepted and changes
// nothing.
#include "core/GifExportChoice.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct StartOptions
{
    bool simulate = false;
    // The crosses that answer the simulated transmitter; empty: the defaults (see
    // simulatedCrosses).
    QList<QByteArray> simulatedSerials;
    bool help = false;
    bool restarted = false;
    // --export-gif PROGRAM OUT [--scale N] [--scene]: the preview of a program file saved as
    // a GIF, and the program ends. Set whenever the option is there, also when the rest of the
    // line is refused, so that no window opens for a mistyped export.
    bool exportGif = false;
    QString programFile;
    QString gifFile;
    int gifScale = GifExportChoice::DefaultScale;
    bool gifScene = false;
    // Why the command line was refused, for the user; empty when it was not.
    QString error;
};

// arguments: without the program's own name, and without Qt's own options (-platform ...),
// except for an export line, which takes none.
StartOptions parseStartOptions(const QStringList& arguments);
QString startOptionsHelp();

// The crosses a simulated program answers for: those named, otherwise the master serial (when
// it is a whole serial) and two more.
QList<QByteArray> simulatedCrosses(const StartOptions& options, const QString& masterSerial);

// What the program passes to itself when it starts again: "Restar", and for a simulated
// program the simulation with the crosses of this run, so the new instance stays simulated.
QStringList restartArguments(const StartOptions& options, const QList<QByteArray>& crossesInUse);
