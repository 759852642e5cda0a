/* The radio: register sequences for opening, sending and receiving, and the
 * transfer of bit-bang buffers through the driver. */
#define RFBRIDGE_BUILDING
#include "rfbridge.h"

#include "ft_driver.h"
#include "rfbridge_internal.h"
#include "spi_stream.h"

#include <string.h>

/* Transceiver registers (LoRa map). */
enum {
    REG_FIFO = 0x00,
    REG_OP_MODE = 0x01,
    REG_FIFO_ADDR_PTR = 0x0D,
    REG_FIFO_TX_BASE = 0x0E,
    REG_FIFO_RX_BASE = 0x0F,
    REG_FIFO_RX_CURRENT = 0x10,
    REG_IRQ_FLAGS = 0x12,
    REG_RX_NB_BYTES = 0x13,
    REG_MODEM_CONFIG2 = 0x1E,
    REG_PAYLOAD_LENGTH = 0x22,
    REG_FIFO_RX_BYTE_ADDR = 0x25,
    REG_VERSION = 0x42
};

enum {
    MODE_MASK = 0x07,
    MODE_RX_CONTINUOUS = 0x05,
    OP_LORA_SLEEP = 0x88,
    OP_LORA_STANDBY = 0x89,
    OP_LORA_TX = 0x8B,
    OP_LORA_RX_CONTINUOUS = 0x8D,

    IRQ_ALL = 0xFF,
    IRQ_TX_DONE = 0x08,
    IRQ_PAYLOAD_CRC_ERROR = 0x20,
    IRQ_RX_DONE = 0x40,

    CHIP_VERSION = 0x12,

    /* D6 low while a packet is loaded and sent, D3 low while one is read. */
    PIN_BASE_IDLE = 0x48,
    PIN_BASE_TRANSMIT = 0x08,
    PIN_BASE_READ_PACKET = 0x40,

    STATUS_FIRST = REG_OP_MODE,
    STATUS_COUNT = REG_FIFO_RX_BYTE_ADDR - REG_OP_MODE + 1,
    PACKET_RESULT_OFFSET = 6
};

static struct
{
    FtDriver driver;
    FT_HANDLE device;
    FT_DWORD deviceCount;
    uint8_t radioError;
    uint8_t pinBase;
    uint8_t spreadingFactor;
    uint8_t shadow[0x80];
} g;

static unsigned retryPauseMs = RFB_RETRY_PAUSE_MS;
static unsigned roundSleepMs = RFB_ROUND_SLEEP_MS;

void rfbSetTiming(unsigned retryPause, unsigned roundSleep)
{
    retryPauseMs = retryPause;
    roundSleepMs = roundSleep;
}

void rfbResetState(void)
{
    memset(&g, 0, sizeof g);
}

static void fail(void)
{
    g.radioError = 1;
}

/* Writes the buffer and collects exactly as many returned bytes, then
 * decodes them in place. Returns the number of result bytes, 0 on failure
 * (with RadioError set). */
static size_t transfer(RfbSpiBuffer* b)
{
    FT_DWORD total = (FT_DWORD)b->len;
    FT_DWORD written = 0;
    FT_DWORD got = 0;

    if (b->overflow || !g.device) {
        fail();
        return 0;
    }
    /* A short write would leave us waiting for bytes that never come. */
    if (g.driver.write(g.device, b->bytes, total, &written) != FT_OK || written != total) {
        fail();
        return 0;
    }
    for (int round = 0; round < RFB_TRANSFER_ROUNDS; ++round) {
        FT_DWORD rx = 0, tx = 0, event = 0;
        if (g.driver.getStatus(g.device, &rx, &tx, &event) != FT_OK || rx > total - got) {
            fail();
            return 0;
        }
        if (tx == 0 && rx > 0) {
            FT_DWORD n = 0;
            if (g.driver.read(g.device, b->bytes + got, rx, &n) != FT_OK || n > rx) {
                fail();
                return 0;
            }
            got += n;
            /* rx never exceeds what is missing, so a full count means the
             * queue was drained too. */
            if (got == total)
                return rfbDecode(b->bytes, b->len);
        }
        rfbSleepMs(roundSleepMs);
    }
    fail();
    return 0;
}

static void writeReg(RfbSpiBuffer* b, uint8_t reg, uint8_t value)
{
    rfbSpiWrite(b, reg, value);
    g.shadow[reg] = value;
}

static uint8_t readReg(uint8_t reg)
{
    RfbSpiBuffer b;
    rfbSpiInit(&b, g.pinBase);
    rfbSpiRead(&b, reg, 1);
    rfbSpiEnd(&b);
    if (transfer(&b) < 2)
        return 0;
    g.shadow[reg] = b.bytes[1];
    return b.bytes[1];
}

/* Back to continuous receive, whatever the radio was doing. */
static void rearmReceive(void)
{
    RfbSpiBuffer b;
    rfbSpiInit(&b, g.pinBase);
    writeReg(&b, REG_IRQ_FLAGS, IRQ_ALL);
    writeReg(&b, REG_OP_MODE, OP_LORA_STANDBY);
    writeReg(&b, REG_FIFO_ADDR_PTR, g.shadow[REG_FIFO_RX_BYTE_ADDR]);
    writeReg(&b, REG_FIFO_RX_BASE, 0x00);
    writeReg(&b, REG_OP_MODE, OP_LORA_RX_CONTINUOUS);
    rfbSpiEnd(&b);
    transfer(&b);
}

/* 433.12 MHz, 250 kHz, 4/5, explicit header, CRC on, preamble 8. The mode
 * register goes to sleep first: the LoRa bit can only change there. */
/* clang-format off */
static const uint8_t kRadioConfig[][2] = {
    {REG_OP_MODE, OP_LORA_SLEEP},
    {0x06, 0x6C}, {0x07, 0x47}, {0x08, 0xAE},
    {0x09, 0xFB},
    {0x0B, 0x3B},
    {0x0C, 0x20},
    {0x11, 0x00},
    {REG_IRQ_FLAGS, 0x00},
    {0x1D, 0x82},
    {REG_MODEM_CONFIG2, 0x00}, /* spreading factor, filled in below */
    {0x1F, 0x64},
    {0x20, 0x00}, {0x21, 0x08},
    {REG_PAYLOAD_LENGTH, 0x01},
    {0x23, RFB_MAX_CHUNK},
    {0x24, 0x00},
    {0x26, 0x00},
    {0x4B, 0x09},
    {0x61, 0x19}, {0x62, 0x0C}, {0x63, 0x4B}, {0x64, 0xCC},
    {0x70, 0xD0},
    {REG_OP_MODE, OP_LORA_STANDBY},
};
/* clang-format on */

static uint8_t configureRadio(void)
{
    RfbSpiBuffer b;

    if (readReg(REG_VERSION) != CHIP_VERSION)
        fail();
    /* Nothing is written to a chip we do not recognise. */
    if (g.radioError)
        return g.radioError;

    rfbSpiInit(&b, g.pinBase);
    writeReg(&b, REG_OP_MODE, (uint8_t)(g.shadow[REG_OP_MODE] & 0xF8));
    for (size_t i = 0; i < sizeof kRadioConfig / sizeof kRadioConfig[0]; ++i) {
        uint8_t reg = kRadioConfig[i][0];
        uint8_t value = kRadioConfig[i][1];
        if (reg == REG_MODEM_CONFIG2)
            value = (uint8_t)(g.spreadingFactor * 16 + 4);
        writeReg(&b, reg, value);
    }
    rfbSpiEnd(&b);
    transfer(&b);

    readReg(REG_FIFO_RX_BYTE_ADDR);
    return g.radioError;
}

/* Resets and closes the device and unloads the driver; forgets both. */
static void releaseDevice(void)
{
    if (g.device) {
        g.driver.resetPort(g.device);
        g.driver.close(g.device);
    }
    g.device = NULL;
    g.deviceCount = 0;
    ftDriverUnload(&g.driver);
}

uint8_t RFBRIDGE_CALL Wireless_Initialize(void)
{
    memset(&g.driver, 0, sizeof g.driver);
    g.device = NULL;
    g.deviceCount = 0;
    g.radioError = 0;
    return 0;
}

uint8_t RFBRIDGE_CALL Wireless_Open(void)
{
    /* A device still held from an earlier Open would refuse a second open. */
    releaseDevice();
    g.spreadingFactor = 7;
    g.pinBase = PIN_BASE_IDLE;

    for (int attempt = 0; attempt < RFB_OPEN_ATTEMPTS; ++attempt) {
        FT_DWORD count = 0;

        g.device = NULL;
        g.deviceCount = 0;
        g.radioError = 0;
        if (!ftDriverLoad(&g.driver))
            continue;
        if (g.driver.listDevices(&count, NULL, FT_LIST_NUMBER_ONLY) != FT_OK) {
            ftDriverUnload(&g.driver);
            continue;
        }
        g.deviceCount = count;

        for (FT_DWORD i = 0; i < count && i < RFB_MAX_DEVICES; ++i) {
            FT_HANDLE h = NULL;
            if (g.driver.open((int)i, &h) != FT_OK)
                break;
            if (g.driver.setBitMode(h, RFB_OUTPUT_MASK, FT_BITMODE_SYNC_BITBANG) != FT_OK ||
                g.driver.setBaudRate(h, RFB_BAUD_RATE) != FT_OK) {
                g.driver.close(h);
                break;
            }
            g.device = h;
            /* Each device is judged on its own, not on the one before. */
            g.radioError = 0;
            if (configureRadio() == 0)
                return 0;
            g.driver.resetPort(h);
            g.driver.close(h);
            g.device = NULL;
        }

        ftDriverUnload(&g.driver);
        if (attempt + 1 < RFB_OPEN_ATTEMPTS)
            rfbSleepMs(retryPauseMs);
    }
    return 1;
}

uint8_t RFBRIDGE_CALL Wireless_Close(void)
{
    if (!g.device) {
        ftDriverUnload(&g.driver);
        return 1;
    }
    releaseDevice();
    return 0;
}

static void waitTransmitDone(void)
{
    for (int poll = 0; poll < RFB_TX_POLLS; ++poll) {
        uint8_t flags = readReg(REG_IRQ_FLAGS);
        if (g.radioError || (flags & IRQ_TX_DONE))
            return;
    }
    fail();
}

uint8_t RFBRIDGE_CALL Wireless_Send(const uint8_t* data, uint16_t length)
{
    if ((!data && length) || !g.device)
        return 1;
    g.pinBase = PIN_BASE_TRANSMIT;
    if (g.radioError)
        return g.radioError;

    /* A chunk after a failed one is not sent: the host sees the error and
     * must open again anyway. */
    for (size_t sent = 0; sent < length && !g.radioError;) {
        size_t n = length - sent < RFB_MAX_CHUNK ? length - sent : RFB_MAX_CHUNK;
        RfbSpiBuffer b;
        rfbSpiInit(&b, g.pinBase);
        writeReg(&b, REG_IRQ_FLAGS, IRQ_ALL);
        writeReg(&b, REG_OP_MODE, OP_LORA_STANDBY);
        writeReg(&b, REG_FIFO_TX_BASE, 0x00);
        writeReg(&b, REG_FIFO_ADDR_PTR, 0x00);
        writeReg(&b, REG_PAYLOAD_LENGTH, (uint8_t)n);
        rfbSpiWriteBurst(&b, REG_FIFO, data + sent, n);
        writeReg(&b, REG_OP_MODE, OP_LORA_TX);
        rfbSpiEnd(&b);
        transfer(&b);
        if (!g.radioError)
            waitTransmitDone();
        sent += n;
    }

    g.pinBase = PIN_BASE_IDLE;
    rearmReceive();
    return g.radioError;
}

uint8_t RFBRIDGE_CALL Wireless_Receive(uint8_t* data, uint16_t* length)
{
    RfbSpiBuffer b;
    uint8_t flags, count;

    if (!data || !length)
        return 1;
    *length = 0;
    if (g.radioError)
        return g.radioError;
    if (!g.device)
        return 1;

    rfbSpiInit(&b, g.pinBase);
    rfbSpiRead(&b, STATUS_FIRST, STATUS_COUNT);
    rfbSpiEnd(&b);
    if (transfer(&b) < 1 + STATUS_COUNT)
        return g.radioError; /* garbage must not reach the shadows */
    memcpy(&g.shadow[STATUS_FIRST], &b.bytes[1], STATUS_COUNT);

    if ((g.shadow[REG_OP_MODE] & MODE_MASK) != MODE_RX_CONTINUOUS) {
        rearmReceive();
        return g.radioError;
    }
    flags = g.shadow[REG_IRQ_FLAGS];
    if (!(flags & IRQ_RX_DONE))
        return 0;

    /* The count register is 8 bits wide, so the packet always fits the
     * caller's 255 bytes. */
    count = g.shadow[REG_RX_NB_BYTES];
    g.pinBase = PIN_BASE_READ_PACKET;
    rfbSpiInit(&b, g.pinBase);
    writeReg(&b, REG_IRQ_FLAGS, IRQ_ALL);
    writeReg(&b, REG_FIFO_ADDR_PTR, g.shadow[REG_FIFO_RX_CURRENT]);
    rfbSpiGap(&b); /* puts the packet at result byte 6 */
    rfbSpiRead(&b, REG_FIFO, count);
    g.pinBase = PIN_BASE_IDLE;
    b.pinBase = g.pinBase;
    rfbSpiEnd(&b);
    if (transfer(&b) < (size_t)PACKET_RESULT_OFFSET + count)
        return g.radioError;

    if (!(flags & IRQ_PAYLOAD_CRC_ERROR)) {
        memcpy(data, b.bytes + PACKET_RESULT_OFFSET, count);
        *length = count;
    }
    return g.radioError;
}
