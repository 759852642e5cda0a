/* rfbridge: send and receive LoRa radio packets through a USB bit-bang stick.
 *
 * Plain C ABI, five entry points. Every call returns one byte: 0 = good,
 * 1 = failed. All state is process-wide and unlocked: call from one thread.
 *
 * Lifecycle: Wireless_Initialize (optional) -> Wireless_Open -> any number
 * of Wireless_Send / Wireless_Receive -> Wireless_Close. After a send or
 * receive fails, call Wireless_Open again: it drops the old device and
 * configures the radio afresh.
 */
#ifndef RFBRIDGE_H
#define RFBRIDGE_H

#include <stdint.h>

#if defined(_WIN32)
#define RFBRIDGE_CALL __stdcall /* no effect on x64 */
#if defined(RFBRIDGE_BUILDING)
#define RFBRIDGE_API __declspec(dllexport)
#else
#define RFBRIDGE_API __declspec(dllimport)
#endif
#else
#define RFBRIDGE_CALL
#if defined(RFBRIDGE_BUILDING)
#define RFBRIDGE_API __attribute__((visibility("default")))
#else
#define RFBRIDGE_API
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Forgets the driver, the device and the error flag without closing
 * anything. Returns 0. Meant for the start of a host, not after Open. */
RFBRIDGE_API uint8_t RFBRIDGE_CALL Wireless_Initialize(void);

/* Finds the stick, checks the transceiver and configures it (433.12 MHz,
 * SF7, 250 kHz, CRC on). Tries for about four seconds. 0 = ready. */
RFBRIDGE_API uint8_t RFBRIDGE_CALL Wireless_Open(void);

/* Resets and closes the device and unloads the driver. 0 = closed,
 * 1 = nothing was open. */
RFBRIDGE_API uint8_t RFBRIDGE_CALL Wireless_Close(void);

/* Transmits `length` bytes as radio packets of at most 250 bytes each,
 * then returns the radio to continuous receive. 0 = sent. `data` may be
 * null only when `length` is 0. */
RFBRIDGE_API uint8_t RFBRIDGE_CALL Wireless_Send(const uint8_t* data, uint16_t length);

/* Polls for one received packet. `data` must hold 255 bytes. `*length` is
 * set to the packet's size, 0 when none was waiting or it failed its CRC.
 * 0 = no error. */
RFBRIDGE_API uint8_t RFBRIDGE_CALL Wireless_Receive(uint8_t* data, uint16_t* length);

#ifdef __cplusplus
}
#endif

#endif
