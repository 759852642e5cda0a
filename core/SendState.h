#pragma once
// The state a send sequence shares across the program. Touched on the user-interface thread
// only, except AckReceived, which is guarded by AckMutex.
#include <QByteArray>
#include <mutex>

// Serials of the crosses chosen as targets, ten characters each, no separators.
extern QByteArray TargetSerialList;
// At least one cross is chosen: the list holds one whole serial.
inline bool CrossesChosen()
{
    return TargetSerialList.size() >= 10;
}

extern bool AckReceived;
extern std::mutex AckMutex;
extern bool SendBusy;
// Set only while COMPLETE MY PROGRAM shows the brightness window: settings windows then only
// store their values.
extern bool CompletingProgram;
