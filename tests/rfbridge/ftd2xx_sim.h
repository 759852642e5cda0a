// The simulated USB bit-bang driver that rfbridge's tests load in place of
// the vendor's library. Behind its port sits a model of the LoRa
// transceiver (register file, FIFO, modes, interrupt flags).
//
// The test and the library under test reach the same instance: the test
// dlopen()s the simulator by the same name and asks for ftsim_control().
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ftsim {

struct DeviceConfig
{
    uint8_t version = 0x12; // what register 0x42 reads
    int txDonePolls = 1;    // reads of 0x12 after TX starts before TxDone shows; < 0: never
    bool openFails = false;
    bool bitModeFails = false;
    int writesBeforeStall = -1; // FT_Write calls answered before returned bytes stop; < 0: never
    int statusCallsBeforeFail = -1; // FT_GetStatus calls that succeed before one fails
    int txBusyStatusCalls = 0; // status calls after each write that report a busy transmit queue
    std::size_t rxChunk = 0;   // returned bytes made visible per status call; 0: all
    int writesBeforeExtraByte = -1; // FT_Write calls answered before a spurious byte follows each
};

struct RegWrite
{
    uint8_t reg;
    uint8_t value;
    bool operator==(const RegWrite&) const = default;
};

struct RegRead
{
    uint8_t reg;
    int count; // bytes clocked out in this transaction
    bool operator==(const RegRead&) const = default;
};

struct Transmission
{
    std::vector<uint8_t> payload;
    uint8_t linesAtStart; // output lines when the TX mode was written
};

struct Packet
{
    std::vector<uint8_t> payload;
    bool crcError;
};

// Pin-level SPI slave state.
struct SpiState
{
    uint8_t lines = 0xFF; // last output state driven by the host
    bool selected = false;
    int bitCount = 0;
    int byteIndex = 0;
    uint8_t shiftIn = 0;
    uint8_t shiftOut = 0;
    uint8_t address = 0;
    bool writing = false;
    bool miso = false;
};

struct Device
{
    DeviceConfig cfg;
    bool open = false;
    // Transceiver.
    uint8_t regs[0x80] = {};
    uint8_t fifo[0x100] = {};
    int txPollsLeft = -1; // >= 0 while a transmission is on the air
    uint8_t rxWritePtr = 0;
    SpiState spi;
    // Driver side.
    std::vector<uint8_t> returned; // bytes the host has yet to read
    int writeCalls = 0;
    int statusCalls = 0;
    int busyLeft = 0;
    // What happened.
    std::vector<RegWrite> regWrites; // FIFO bytes appear as writes to 0x00
    std::vector<RegRead> regReads;   // one entry per read transaction
    std::vector<Transmission> sent;
    std::deque<Packet> airwaves; // packets waiting to be received
};

struct DriverCall
{
    std::string name; // "FT_Open", "FT_Write", ...
    long arg = 0;     // index, byte count or baud rate, where one is useful
    int device = -1;
};

class Control
{
public:
    virtual ~Control() = default;
    virtual void reset() = 0; // no devices, empty logs
    virtual int addDevice(const DeviceConfig& cfg) = 0;
    virtual Device& device(int index) = 0;
    virtual int deviceCount() = 0;
    virtual void setListFails(bool fails) = 0;
    virtual void queuePacket(int device, std::vector<uint8_t> payload, bool crcError) = 0;
    virtual std::vector<DriverCall>& calls() = 0;
    virtual std::vector<std::vector<uint8_t>>& writes() = 0; // every FT_Write buffer
    virtual int badHandleCalls() = 0;                        // calls on closed or unknown handles
};

} // namespace ftsim

extern "C" ftsim::Control* ftsim_control();
