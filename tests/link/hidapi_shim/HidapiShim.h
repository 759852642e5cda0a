#pragma once
// hidapi's C functions over the simulated transmitter, for running the hidapi backend itself
// in a test. Reads block on a queue per handle, as hidraw's do, and fail once the device is
// pulled out.
class SimTransmitter;

namespace HidapiShim {
// Every hid_* call goes to this simulator from now on (nullptr detaches).
void attach(SimTransmitter* sim);
int openHandles();
int initCalls();
int exitCalls();
} // namespace HidapiShim
