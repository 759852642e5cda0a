/* Hooks for the library's own tests. Not exported from the shared
 * library: only code linking the objects directly can reach them. */
#ifndef RFBRIDGE_INTERNAL_H
#define RFBRIDGE_INTERNAL_H

#ifdef __cplusplus
extern "C" {
#endif

enum {
    RFB_OPEN_ATTEMPTS = 20,
    RFB_MAX_DEVICES = 10,
    RFB_BAUD_RATE = 250000,
    RFB_TRANSFER_ROUNDS = 1000,
    RFB_TX_POLLS = 1000,
    RFB_RETRY_PAUSE_MS = 200,
    RFB_ROUND_SLEEP_MS = 1
};

/* Shortens the pause between open attempts and the sleep of a transfer
 * round, so failure paths run quickly under test. */
void rfbSetTiming(unsigned retryPauseMs, unsigned roundSleepMs);

/* Everything back to load time, shadow registers included. Does not
 * close or unload anything. */
void rfbResetState(void);

#ifdef __cplusplus
}
#endif

#endif
