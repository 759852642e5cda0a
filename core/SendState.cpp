/*
 * Defines the shared send state; the list starts empty and every flag false.
 */
#include "core/SendState.h"

QByteArray TargetSerialList;
bool AckReceived = false;
std::mutex AckMutex;
bool SendBusy = false;
bool CompletingProgram = false;
