/*
 * Models the transceiver at pin level: each host output state goes to chipDriveLines, which tracks
 * chip-select and clock edges, shifts MOSI in and MISO out, and hands each completed byte to
 * byteDone. The first byte of a transaction sets direction and address; later bytes go to
 * writeRegister or count as reads, stepping the address except on the FIFO. Mode writes capture
 * transmissions from the FIFO and set the receive write pointer, and a chip-select fall lands one
 * queued packet. chipPowerOn sets registers and SPI state before use; results are logged in the
 * Device.
 */
#include "sx1276_model.h"

#include <algorithm>

namespace ftsim {
namespace {

constexpr uint8_t kRegFifo = 0x00;
constexpr uint8_t kRegOpMode = 0x01;
constexpr uint8_t kRegFifoAddrPtr = 0x0D;
constexpr uint8_t kRegFifoTxBase = 0x0E;
constexpr uint8_t kRegFifoRxBase = 0x0F;
constexpr uint8_t kRegFifoRxCurrent = 0x10;
constexpr uint8_t kRegIrqFlags = 0x12;
constexpr uint8_t kRegRxNbBytes = 0x13;
constexpr uint8_t kRegPayloadLength = 0x22;
constexpr uint8_t kRegFifoRxByteAddr = 0x25;
constexpr uint8_t kRegVersion = 0x42;

constexpr uint8_t kModeStandby = 1;
constexpr uint8_t kModeTx = 3;
constexpr uint8_t kModeRxContinuous = 5;

constexpr uint8_t kIrqTxDone = 0x08;
constexpr uint8_t kIrqValidHeader = 0x10;
constexpr uint8_t kIrqCrcError = 0x20;
constexpr uint8_t kIrqRxDone = 0x40;

// A transmission that never ends: negative but not -1, so it differs from idle, and readRegister
// only counts down values above 0.
constexpr int kTxNever = -2;

uint8_t mode(const Device& d)
{
    return d.regs[kRegOpMode] & 0x07;
}

// Ends a transmission as the chip would: TxDone set and the mode dropped to standby with the upper
// bits kept, so 0x8B becomes 0x89.
void finishTransmission(Device& d)
{
    d.txPollsLeft = -1;
    d.regs[kRegIrqFlags] |= kIrqTxDone;
    d.regs[kRegOpMode] = static_cast<uint8_t>((d.regs[kRegOpMode] & ~0x07) | kModeStandby);
}

void setOpMode(Device& d, uint8_t value)
{
    uint8_t before = mode(d);
    d.regs[kRegOpMode] = value;
    uint8_t now = mode(d);
    // Switching to any mode other than TX cancels a pending countdown.
    if (now != kModeTx)
        d.txPollsLeft = -1;
    if (now == kModeTx && before != kModeTx) {
        Transmission t;
        t.linesAtStart = d.spi.lines;
        // The FIFO index wraps through uint8_t, so with the power-on transmit base 0x80 a 200-byte
        // payload continues past 0xFF at 0x00.
        for (int i = 0; i < d.regs[kRegPayloadLength]; ++i)
            t.payload.push_back(d.fifo[static_cast<uint8_t>(d.regs[kRegFifoTxBase] + i)]);
        d.sent.push_back(std::move(t));
        // txDonePolls 0 finishes at once; a negative value never finishes.
        if (d.cfg.txDonePolls == 0)
            finishTransmission(d);
        else
            d.txPollsLeft = d.cfg.txDonePolls < 0 ? kTxNever : d.cfg.txDonePolls;
    }
    // Only entering continuous receive resets the write pointer to the receive base; staying in it
    // lets successive packets follow each other.
    if (now == kModeRxContinuous && before != kModeRxContinuous)
        d.rxWritePtr = d.regs[kRegFifoRxBase];
}

void writeRegister(Device& d, uint8_t reg, uint8_t value)
{
    d.regWrites.push_back({reg, value});
    switch (reg) {
    case kRegFifo:
        // The address pointer is a uint8_t register, so it wraps from 0xFF to 0x00 over the
        // 256-byte FIFO.
        d.fifo[d.regs[kRegFifoAddrPtr]++] = value;
        break;
    case kRegIrqFlags: // a flag clears when 1 is written to it
        // Flags 0x58 with 0x40 written leave 0x18; writing 0xFF clears them all.
        d.regs[kRegIrqFlags] &= static_cast<uint8_t>(~value);
        break;
    case kRegOpMode:
        setOpMode(d, value);
        break;
    // Still logged in regWrites above, but the stored value is kept.
    case kRegVersion:
    case kRegFifoRxCurrent:
    case kRegRxNbBytes:
    case kRegFifoRxByteAddr:
        break; // read-only
    default:
        d.regs[reg] = value;
    }
}

// The value shifted out for a read of `reg`. A read of the flags is one
// status poll of a transmission in progress.
uint8_t readRegister(Device& d, uint8_t reg)
{
    // Does not advance the pointer; byteDone does that once the byte has been clocked out.
    if (reg == kRegFifo)
        return d.fifo[d.regs[kRegFifoAddrPtr]];
    // Each flag read is one poll, and the poll that reaches 0 finishes first, so with txDonePolls
    // 5 the fifth read already shows TxDone.
    if (reg == kRegIrqFlags && d.txPollsLeft > 0 && --d.txPollsLeft == 0)
        finishTransmission(d);
    return d.regs[reg];
}

// A packet on the air lands when the radio listens and the last one has
// been taken (RxDone clear), as in continuous receive.
void receiveFromAir(Device& d)
{
    // One packet per chip-select fall, and only while RxDone is clear, so the next packet waits
    // until the host clears the flag.
    if (d.airwaves.empty() || mode(d) != kModeRxContinuous || (d.regs[kRegIrqFlags] & kIrqRxDone))
        return;
    Packet p = std::move(d.airwaves.front());
    d.airwaves.pop_front();
    // The payload goes in at the running pointer, wrapping at 256; RxCurrent, RxNbBytes and the
    // address after it tell the host where it sits.
    uint8_t start = d.rxWritePtr;
    for (uint8_t b : p.payload)
        d.fifo[d.rxWritePtr++] = b;
    d.regs[kRegFifoRxCurrent] = start;
    d.regs[kRegRxNbBytes] = static_cast<uint8_t>(p.payload.size());
    d.regs[kRegFifoRxByteAddr] = d.rxWritePtr;
    d.regs[kRegIrqFlags] |= kIrqRxDone | kIrqValidHeader | (p.crcError ? kIrqCrcError : 0);
}

void byteDone(Device& d)
{
    SpiState& s = d.spi;
    if (s.byteIndex == 0) {
        // First byte of a transaction: bit 7 set means write, the low seven bits are the start
        // address; a read gets its log entry now with count 0.
        s.writing = (s.shiftIn & 0x80) != 0;
        s.address = s.shiftIn & 0x7F;
        if (!s.writing)
            d.regReads.push_back({s.address, 0});
    } else {
        if (s.writing) {
            writeRegister(d, s.address, s.shiftIn);
        } else {
            // A read byte has already been shifted out, so it is only counted; on the FIFO the
            // pointer then moves so a burst walks through it.
            ++d.regReads.back().count;
            if (s.address == kRegFifo)
                ++d.regs[kRegFifoAddrPtr];
        }
        // Bursts step through the registers but stay on the FIFO.
        if (s.address != kRegFifo)
            s.address = (s.address + 1) & 0x7F;
    }
    ++s.byteIndex;
    s.shiftIn = 0;
    // Preloads the next byte's value, so a single read of 0x12 counts as a poll when its address
    // byte completes; during writes MISO shifts out zeros.
    s.shiftOut = s.writing ? 0 : readRegister(d, s.address);
}

} // namespace

void chipPowerOn(Device& d)
{
    std::fill(std::begin(d.regs), std::end(d.regs), uint8_t{0});
    // Power-on values: mode 0x09, which is standby, transmit base 0x80, payload length 1, and the
    // configured version at 0x42; everything else, the receive base included, is 0.
    d.regs[kRegOpMode] = 0x09;
    d.regs[kRegFifoTxBase] = 0x80;
    d.regs[kRegPayloadLength] = 0x01;
    d.regs[kRegVersion] = d.cfg.version;
    d.txPollsLeft = -1;
    d.spi = SpiState{};
}

void chipDriveLines(Device& d, uint8_t lines)
{
    SpiState& s = d.spi;
    uint8_t before = s.lines;
    s.lines = lines;
    // Edges come from comparing with the previous state, so driving the same lines twice does
    // nothing.
    bool csFell = (before & kLineCs) && !(lines & kLineCs);
    bool csRose = !(before & kLineCs) && (lines & kLineCs);
    // A rising select ends the transaction and drops any partly shifted byte.
    if (csRose) {
        s.selected = false;
        s.miso = false;
        return;
    }
    if (csFell) {
        // The packet lands before the first byte, so a status read in the same transaction already
        // sees it.
        receiveFromAir(d);
        s.selected = true;
        s.bitCount = 0;
        s.byteIndex = 0;
        s.shiftIn = 0;
        s.shiftOut = 0; // nothing useful while the address goes in
        s.miso = false;
        return;
    }
    if (!s.selected)
        return;
    bool rising = !(before & kLineClk) && (lines & kLineClk);
    bool falling = (before & kLineClk) && !(lines & kLineClk);
    if (rising) {
        // MOSI is sampled on the rising clock edge, most significant bit first.
        s.shiftIn = static_cast<uint8_t>((s.shiftIn << 1) | (lines & kLineMosi));
        ++s.bitCount;
    } else if (falling) {
        // On the falling edge after the eighth bit the byte is handled and the count restarts, so
        // the next byte's top bit goes out.
        if (s.bitCount == 8) {
            byteDone(d);
            s.bitCount = 0;
        }
        // MISO shows the bit the host samples next: bitCount 0 gives bit 7, bitCount 3 gives bit
        // 4.
        s.miso = (s.shiftOut >> (7 - s.bitCount)) & 1;
    }
}

} // namespace ftsim
