#pragma once
// The program's command line. As delivered it reads none; these are ours: the simulated
// transmitter, and the help. "Restar", which the program passes to itself when it starts
// again after an upgrade, is accepted and changes nothing.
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
    // Why the command line was refused, for the user; empty when it was not.
    QString error;
};

// arguments: without the program's own name.
StartOptions parseStartOptions(const QStringList& arguments);
QString startOptionsHelp();

// The crosses a simulated program answers for: those named, otherwise the master serial (when
// it is a whole serial) and two more.
QList<QByteArray> simulatedCrosses(const StartOptions& options, const QString& masterSerial);

// What the program passes to itself when it starts again: "Restar", and for a simulated
// program the simulation with the crosses of this run, so the new instance stays simulated.
QStringList restartArguments(const StartOptions& options, const QList<QByteArray>& crossesInUse);
