#pragma once
// hidapi's C functions over the simulated transmitter, for running the hidapi backend itself
// in a test. Reads block on a queue per handle, as hidraw's do, and fail once the device is
// pulled out. Writes are handed to the simulator's own thread (it is a user-interface object)
// and return at once, as a report taken by the kernel does.
//
// The shim watches how it is called: like hidapi 0.13 it replaces a handle's error text in
// every read and write, and the process-wide text in init, enumerate and open, without a lock,
// and it counts every moment two threads are inside the functions of one handle, or inside the
// process-wide ones, at once. Either is a fault of the caller.
#include <QByteArray>
#include <cstdint>

class SimTransmitter;

namespace HidapiShim {
// Every hid_* call goes to this simulator from now on (nullptr detaches). Counters and modes
// start afresh.
void attach(SimTransmitter* sim);

int openHandles();
int initCalls();
int exitCalls();

// Moments two threads were inside hid_* calls of one handle at once.
int handleOverlaps();
// Moments two threads were inside the process-wide calls (init, exit, enumerate, free,
// open, the global error) at once.
int processOverlaps();
// Calls that used the simulator from another thread than its own.
int simCallsOffItsThread();

// hid_write calls: all, those made on the simulator's (the user-interface) thread, those
// blocked in a stall right now, and those that failed.
int writes();
int writesOnSimThread();
int stalledNow();
int failedWrites();
// hid_read_timeout calls so far.
int reads();
// hid_write calls that succeeded and have returned, and when the last one returned (steady
// clock, nanoseconds).
int writesDone();
std::int64_t lastWriteDoneNs();

// Every write from now on blocks for up to `ms`, then fails, as a transmitter that stays
// plugged in but takes no reports. 0 ends the stall: the writes blocked now fail at once.
// Pulling the device out ends its blocked writes too.
void stallWrites(int ms);
// Opening this path fails, as without access rights to the node, until allowed again.
void refuseOpen(const QByteArray& path, bool refuse);
} // namespace HidapiShim
