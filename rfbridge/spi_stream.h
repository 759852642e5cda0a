/* The SPI byte stream that the bit-bang port plays to the transceiver.
 *
 * Every byte written is one state of the port's output lines. A buffer
 * holds one or more transactions; the chip hands back one sampled input
 * byte per byte written, which rfbDecode turns back into SPI bytes. */
#ifndef RFBRIDGE_SPI_STREAM_H
#define RFBRIDGE_SPI_STREAM_H

#include <stddef.h>
#include <stdint.h>

enum {
    RFB_PIN_MOSI = 0x01,
    RFB_PIN_CS = 0x02, /* active low */
    RFB_PIN_CLK = 0x04,
    RFB_PIN_MISO = 0x10,
    RFB_OUTPUT_MASK = 0x4F,

    RFB_BYTES_PER_SPI_BYTE = 24, /* 8 bits x (low, clock high, low) */
    RFB_START_BYTES = 5,
    RFB_GAP_BYTES = 8,
    RFB_END_BYTES = 3,

    /* The largest buffer we build: a 250-byte transmit chunk. */
    RFB_MAX_CHUNK = 250,
    RFB_MAX_BUFFER = 368 + RFB_BYTES_PER_SPI_BYTE * RFB_MAX_CHUNK
};

typedef struct RfbSpiBuffer
{
    uint8_t pinBase; /* idle state of the output lines for what follows */
    size_t len;
    int overflow; /* set instead of writing past the end */
    uint8_t bytes[RFB_MAX_BUFFER];
} RfbSpiBuffer;

void rfbSpiInit(RfbSpiBuffer* b, uint8_t pinBase);

/* Each of these appends one transaction; the first in a buffer is
 * preceded by the start sequence, later ones by a gap. */
void rfbSpiWrite(RfbSpiBuffer* b, uint8_t reg, uint8_t value);
void rfbSpiWriteBurst(RfbSpiBuffer* b, uint8_t reg, const uint8_t* data, size_t n);
void rfbSpiRead(RfbSpiBuffer* b, uint8_t reg, size_t n);

/* An extra between-transactions gap (an empty transaction). */
void rfbSpiGap(RfbSpiBuffer* b);

/* Chip select high: closes the buffer. */
void rfbSpiEnd(RfbSpiBuffer* b);

/* Number of result bytes a returned buffer of `len` bytes decodes to. */
size_t rfbDecodedCount(size_t len);

/* Decodes returned bytes in place: result byte k is built from the MISO
 * line of returned bytes 7 + 24k, 10 + 24k, ... 28 + 24k. Returns the
 * number of result bytes, now at the front of `buf`. */
size_t rfbDecode(uint8_t* buf, size_t len);

#endif
