/*
 * Builds the bit-bang byte stream for SPI register transactions and decodes the samples the chip
 * returns. Callers initialise a buffer with the idle pin state and append reads and writes, each
 * opened by chip select going high and then low. They close it with rfbSpiEnd, send it, and pass
 * what comes back to rfbDecode. Space is checked once per transaction, so a transaction that does
 * not fit is left out whole and sets an overflow flag that refuses everything after it.
 */
#include "spi_stream.h"

#include <string.h>

void rfbSpiInit(RfbSpiBuffer* b, uint8_t pinBase)
{
    b->pinBase = pinBase;
    b->len = 0;
    b->overflow = 0;
}

static int reserve(RfbSpiBuffer* b, size_t n)
{
    /* The subtraction form cannot wrap, because len never exceeds the array size. */
    if (b->overflow || n > sizeof b->bytes - b->len) {
        b->overflow = 1;
        return 0;
    }
    return 1;
}

static void fill(RfbSpiBuffer* b, uint8_t value, size_t n)
{
    memset(b->bytes + b->len, value, n);
    b->len += n;
}

static void selectHighThenLow(RfbSpiBuffer* b, size_t high)
{
    fill(b, (uint8_t)(b->pinBase | RFB_PIN_CS), high);
    fill(b, b->pinBase, 2);
}

/* Start of a transaction: the opening sequence or the gap after the
 * previous one. */
static int begin(RfbSpiBuffer* b, size_t spiBytes)
{
    /* Example: a single-register write as the first transaction reserves 5 + 2 × 24 = 53 bytes:
       three with chip select high, two with it low, then 48 of clocking. */
    size_t lead = b->len == 0 ? RFB_START_BYTES : RFB_GAP_BYTES;
    if (!reserve(b, lead + spiBytes * RFB_BYTES_PER_SPI_BYTE))
        return 0;
    selectHighThenLow(b, lead - 2);
    return 1;
}

static void clockByte(RfbSpiBuffer* b, uint8_t value)
{
    uint8_t* p = b->bytes + b->len;
    for (int bit = 7; bit >= 0; --bit) {
        uint8_t v = (uint8_t)(b->pinBase | ((value >> bit) & 1u));
        *p++ = v;
        *p++ = (uint8_t)(v | RFB_PIN_CLK);
        *p++ = v;
    }
    b->len += RFB_BYTES_PER_SPI_BYTE;
}

void rfbSpiWrite(RfbSpiBuffer* b, uint8_t reg, uint8_t value)
{
    rfbSpiWriteBurst(b, reg, &value, 1);
}

void rfbSpiWriteBurst(RfbSpiBuffer* b, uint8_t reg, const uint8_t* data, size_t n)
{
    if (!begin(b, 1 + n))
        return;
    /* Bit 7 of the address byte marks a write; rfbSpiRead clears it and clocks out zeros while the
       chip answers. */
    clockByte(b, (uint8_t)(reg | 0x80u));
    for (size_t i = 0; i < n; ++i)
        clockByte(b, data[i]);
}

void rfbSpiRead(RfbSpiBuffer* b, uint8_t reg, size_t n)
{
    if (!begin(b, 1 + n))
        return;
    clockByte(b, (uint8_t)(reg & 0x7Fu));
    for (size_t i = 0; i < n; ++i)
        clockByte(b, 0x00);
}

void rfbSpiGap(RfbSpiBuffer* b)
{
    if (reserve(b, RFB_GAP_BYTES))
        selectHighThenLow(b, RFB_GAP_BYTES - 2);
}

void rfbSpiEnd(RfbSpiBuffer* b)
{
    if (reserve(b, RFB_END_BYTES))
        fill(b, (uint8_t)(b->pinBase | RFB_PIN_CS), RFB_END_BYTES);
}

size_t rfbDecodedCount(size_t len)
{
    /* k counts while 7 + 24k < len - 3 */
    if (len <= 10)
        return 0;
    /* Example: one read of one register plus rfbSpiEnd returns 5 + 48 + 3 = 56 bytes, giving (56 −
       11) / 24 + 1 = 2 results: the byte during the address, then the register value. */
    return (len - 11) / RFB_BYTES_PER_SPI_BYTE + 1;
}

size_t rfbDecode(uint8_t* buf, size_t len)
{
    size_t count = rfbDecodedCount(len);
    for (size_t k = 0; k < count; ++k) {
        size_t at = 7 + RFB_BYTES_PER_SPI_BYTE * k;
        uint8_t v = 0;
        for (int bit = 0; bit < 8; ++bit, at += 3) {
            /* The sample positions assume the buffer began with the 5-byte start sequence; a
               sample past the end reads as 0. */
            int high = at < len && (buf[at] & RFB_PIN_MISO);
            v = (uint8_t)((v << 1) | (high ? 1u : 0u));
        }
        buf[k] = v; /* k < 7 + 24k: never overwrites bytes still to read */
    }
    return count;
}
