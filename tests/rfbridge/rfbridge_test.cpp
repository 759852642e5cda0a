// rfbridge against the simulated driver and transceiver.
#include "rfbridge.h"
#include "rfbridge_internal.h"
#include "test_support.h"

#include <numeric>

namespace {

using ftsim::DeviceConfig;
using ftsim::RegRead;
using ftsim::RegWrite;

// Builds expected register writes from int pairs so the tables need no casts; each value is
// truncated to uint8_t, so 250 stays 250 but 256 would become 0.
std::vector<RegWrite> writes(std::initializer_list<std::pair<int, int>> list)
{
    std::vector<RegWrite> out;
    for (auto [reg, value] : list)
        out.push_back({static_cast<uint8_t>(reg), static_cast<uint8_t>(value)});
    return out;
}

void append(std::vector<RegWrite>& to, const std::vector<RegWrite>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// What Wireless_Open writes after the version check, in order.
// clang-format off
std::vector<RegWrite> configuration(uint8_t firstMode)
{
    // The first mode write is the mode register as last known with its low three bits (the mode)
    // cleared: 0x00 on a first open, 0x88 after a receive left 0x8D. The list ends with 0x89,
    // which the model reads as mode 1, standby.
    return writes({{0x01, firstMode}, {0x01, 0x88},
                   {0x06, 0x6C}, {0x07, 0x47}, {0x08, 0xAE},
                   {0x09, 0xFB}, {0x0B, 0x3B}, {0x0C, 0x20}, {0x11, 0x00}, {0x12, 0x00},
                   {0x1D, 0x82}, {0x1E, 0x74}, {0x1F, 0x64}, {0x20, 0x00}, {0x21, 0x08},
                   {0x22, 0x01}, {0x23, 0xFA}, {0x24, 0x00}, {0x26, 0x00}, {0x4B, 0x09},
                   {0x61, 0x19}, {0x62, 0x0C}, {0x63, 0x4B}, {0x64, 0xCC}, {0x70, 0xD0},
                   {0x01, 0x89}});
}
// clang-format on

std::vector<RegWrite> rearm(uint8_t rxByteAddr)
{
    // Clears every flag, goes to standby, points the FIFO address at rxByteAddr and the receive
    // base at 0, then writes 0x8D, mode 5, on entering which the model resets its receive write
    // pointer to that base.
    return writes({{0x12, 0xFF}, {0x01, 0x89}, {0x0D, rxByteAddr}, {0x0F, 0x00}, {0x01, 0x8D}});
}

std::vector<RegWrite> transmitChunk(const uint8_t* data, std::size_t n)
{
    // One chunk: flags cleared and standby, transmit base and FIFO pointer at 0, payload length n,
    // then n FIFO bytes (logged as writes to 0x00) and 0x8B, mode 3, at which the model copies n
    // bytes from the FIFO into a Transmission.
    auto out = writes(
        {{0x12, 0xFF}, {0x01, 0x89}, {0x0E, 0x00}, {0x0D, 0x00}, {0x22, static_cast<int>(n)}});
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({0x00, data[i]});
    out.push_back({0x01, 0x8B});
    return out;
}

// Deterministic bytes seed + 7i, wrapping at 256: seed 3 gives 3, 10, 17 and so on; 7 is odd, so
// any 256 consecutive values are all different.
std::vector<uint8_t> pattern(std::size_t n, uint8_t seed)
{
    std::vector<uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(seed + i * 7);
    return v;
}

class Rfbridge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(driver.loaded()) << "simulated driver not on LD_LIBRARY_PATH: " << dlerror();
        sim = driver.control();
        ASSERT_NE(sim, nullptr);
        // Simulator and library both keep state across tests, so each test starts with no devices,
        // empty logs and fresh library state, with both timing values at 0 so the twenty-attempt
        // open and the polling loops run quickly.
        sim->reset();
        rfbResetState();
        rfbSetTiming(0, 0);
    }
    void TearDown() override
    {
        Wireless_Close();
        rfbResetState();
        // Puts back the library's default timing for whatever runs next, after Close has released
        // any handle.
        rfbSetTiming(RFB_RETRY_PAUSE_MS, RFB_ROUND_SLEEP_MS);
        // Any driver call on a closed or unknown handle is counted; a nonzero count means the
        // library kept using a handle after giving it up.
        EXPECT_EQ(sim->badHandleCalls(), 0) << "a call went through a stale handle";
    }

    ftsim::Device& dev(int i = 0) { return sim->device(i); }

    // A healthy radio, opened, with the logs cleared.
    void openRadio(const DeviceConfig& cfg = {})
    {
        sim->addDevice(cfg);
        ASSERT_EQ(Wireless_Open(), 0);
        forgetHistory();
    }
    // Drops only the logs: register file, FIFO, mode and queued packets stay as they were, so a
    // test can open, forget, then check just what follows.
    void forgetHistory()
    {
        sim->calls().clear();
        sim->writes().clear();
        for (int i = 0; i < sim->deviceCount(); ++i) {
            dev(i).regWrites.clear();
            dev(i).regReads.clear();
            dev(i).sent.clear();
        }
    }
    std::vector<std::string> callNames()
    {
        std::vector<std::string> out;
        for (const auto& c : sim->calls())
            out.push_back(c.name);
        return out;
    }
    int count(const std::string& name)
    {
        int n = 0;
        for (const auto& c : sim->calls())
            n += c.name == name;
        return n;
    }
    // The buffer sizes identify transactions: 56 is one single-register read, 280 the five-write
    // re-arm, 6368 a full 250-byte chunk.
    std::vector<std::size_t> writeSizes()
    {
        std::vector<std::size_t> out;
        for (const auto& w : sim->writes())
            out.push_back(w.size());
        return out;
    }

    SimDriver driver;
    ftsim::Control* sim = nullptr;
};

TEST_F(Rfbridge, OpenChecksVersionThenWritesTheConfigurationAndReadsTheRxAddress)
{
    sim->addDevice({});
    ASSERT_EQ(Wireless_Open(), 0);

    std::vector<std::pair<std::string, long>> calls;
    for (const auto& c : sim->calls())
        calls.emplace_back(c.name, c.arg);
    // Each transfer is FT_Write, FT_GetStatus, then FT_Read of as many bytes as were written. 56
    // bytes is one single-register read: 5 start, 24 per byte for address and value, 3 end. 1456
    // is the 26 configuration writes: 5 + 26 × 48 + 25 gaps of 8 + 3.
    std::vector<std::pair<std::string, long>> expected = {
        {"FT_ListDevices", 0x80000000L},
        {"FT_Open", 0},
        {"FT_SetBitMode", 0x4F04},
        {"FT_SetBaudRate", 250000},
        {"FT_Write", 56},
        {"FT_GetStatus", 0},
        {"FT_Read", 56}, // version
        {"FT_Write", 1456},
        {"FT_GetStatus", 0},
        {"FT_Read", 1456}, // configuration, one buffer
        {"FT_Write", 56},
        {"FT_GetStatus", 0},
        {"FT_Read", 56}, // receive FIFO byte address
    };
    EXPECT_EQ(calls, expected);
    // Register 0x25 reads 0 on a freshly powered model, which is why later tests expect
    // rearm(0x00).
    EXPECT_EQ(dev().regReads, (std::vector<RegRead>{{0x42, 1}, {0x25, 1}}));
    // Nothing known of the mode register yet: sleep with all upper bits clear.
    EXPECT_EQ(dev().regWrites, configuration(0x00));
    // 0x89 is mode 1, standby, so no packet lands until something re-arms reception.
    EXPECT_EQ(dev().regs[0x01], 0x89);
}

TEST_F(Rfbridge, OpenAgainReleasesTheHeldDeviceAndKeepsTheKnownModeBits)
{
    openRadio();
    ASSERT_EQ(Wireless_Send(nullptr, 0), 0); // leaves the radio in continuous receive
    forgetHistory();

    ASSERT_EQ(Wireless_Open(), 0);
    auto names = callNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"FT_ResetPort", "FT_Close", "FT_ListDevices"}));
    EXPECT_EQ(dev().regWrites, configuration(0x88)); // 0x8D & 0xF8
}

TEST_F(Rfbridge, SendSplitsIntoChunksOf250ThenRearmsReception)
{
    openRadio();
    auto data = pattern(600, 3);
    ASSERT_EQ(Wireless_Send(data.data(), static_cast<uint16_t>(data.size())), 0);

    ASSERT_EQ(dev().sent.size(), 3u);
    // 600 bytes split as 250, 250 and 100; every chunk's FIFO fill starts again at address 0.
    std::size_t offsets[] = {0, 250, 500}, lengths[] = {250, 250, 100};
    std::vector<RegWrite> expected;
    for (int i = 0; i < 3; ++i) {
        std::vector<uint8_t> chunk(data.begin() + offsets[i],
                                   data.begin() + offsets[i] + lengths[i]);
        EXPECT_EQ(dev().sent[i].payload, chunk) << "chunk " << i;
        EXPECT_EQ(dev().sent[i].linesAtStart & 0x48, 0x08) << "D6 low, D3 high while sending";
        append(expected, transmitChunk(chunk.data(), chunk.size()));
    }
    append(expected, rearm(0x00));
    EXPECT_EQ(dev().regWrites, expected);
    // Each chunk is one buffer followed by one poll of the flags; then the re-arm.
    EXPECT_EQ(writeSizes(), (std::vector<std::size_t>{6368, 56, 6368, 56, 368 + 2400, 56, 280}));
    EXPECT_EQ(dev().regs[0x01], 0x8D);
    EXPECT_EQ(sim->writes().back()[0], 0x4A) << "re-arm at idle lines";
}

TEST_F(Rfbridge, SendPollsTheFlagsUntilTransmitDone)
{
    openRadio({.txDonePolls = 5});
    auto data = pattern(10, 1);
    ASSERT_EQ(Wireless_Send(data.data(), 10), 0);
    // With txDonePolls 5, TxDone appears on the fifth flag read, so 0x12 is read five times, one
    // byte each, and no other register is read.
    EXPECT_EQ(dev().regReads, std::vector<RegRead>(5, RegRead{0x12, 1}));
}

TEST_F(Rfbridge, SendOfNothingOnlyRearms)
{
    openRadio();
    EXPECT_EQ(Wireless_Send(pattern(4, 0).data(), 0), 0);
    // A non-null buffer with length 0 still sends nothing: one 280-byte re-arm buffer and no
    // Transmission.
    EXPECT_EQ(dev().regWrites, rearm(0x00));
    EXPECT_TRUE(dev().sent.empty());
    EXPECT_EQ(writeSizes(), std::vector<std::size_t>{280});
}

// Ways a send can fail; each leaves the error flag set until the next Open.
struct SendFault
{
    const char* name;
    DeviceConfig cfg;
};

class RfbridgeSendFault : public Rfbridge, public ::testing::WithParamInterface<SendFault>
{
};

TEST_P(RfbridgeSendFault, SetsStickyErrorThatStopsSendAndReceiveWithoutDriverCalls)
{
    // Open takes three writes and three status calls; the fault starts after.
    openRadio(GetParam().cfg);
    auto data = pattern(300, 9);
    // 300 bytes would be two chunks; every fault shows during the first chunk, so the second is
    // never loaded.
    EXPECT_EQ(Wireless_Send(data.data(), 300), 1);
    EXPECT_EQ(dev().sent.size(), 1u) << "no chunk after a failed one";

    sim->calls().clear();
    // With the error flag set, neither call reaches the driver, and Receive still sets the length
    // to 0.
    EXPECT_EQ(Wireless_Send(data.data(), 300), 1);
    uint8_t buf[255];
    uint16_t len = 99;
    EXPECT_EQ(Wireless_Receive(buf, &len), 1);
    EXPECT_EQ(len, 0);
    EXPECT_TRUE(sim->calls().empty());
}

// gtest names each instance after the case's name field, so a failure reports which fault was
// running.
INSTANTIATE_TEST_SUITE_P(
    Faults, RfbridgeSendFault,
    ::testing::Values(SendFault{"TransmitNeverDone", {.txDonePolls = -1}},
                      SendFault{"TransferNeverCompletes", {.writesBeforeStall = 3}},
                      SendFault{"StatusCallFails", {.statusCallsBeforeFail = 3}},
                      SendFault{"MoreBytesReturnedThanWritten", {.writesBeforeExtraByte = 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rfbridge, TransmitTimeoutStillRearmsAfterAThousandPolls)
{
    openRadio({.txDonePolls = -1});
    auto data = pattern(20, 2);
    EXPECT_EQ(Wireless_Send(data.data(), 20), 1);
    // With TxDone never set, the library gives up after exactly 1000 single-byte flag reads and
    // returns 1, yet its last five writes are still the re-arm.
    EXPECT_EQ(dev().regReads.size(), 1000u);
    std::vector<RegWrite> tail(dev().regWrites.end() - 5, dev().regWrites.end());
    EXPECT_EQ(tail, rearm(0x00));
}

TEST_F(Rfbridge, OpenRejectsAWrongVersionWithoutWritingToIt)
{
    sim->addDevice({.version = 0x22});
    EXPECT_EQ(Wireless_Open(), 1);

    // Each of the 20 attempts runs the nine calls below, closing the device again after the
    // version read, so the log holds exactly 20 × 9 = 180 names.
    EXPECT_EQ(count("FT_ListDevices"), 20);
    std::vector<std::string> attempt = {"FT_ListDevices", "FT_Open",      "FT_SetBitMode",
                                        "FT_SetBaudRate", "FT_Write",     "FT_GetStatus",
                                        "FT_Read",        "FT_ResetPort", "FT_Close"};
    auto names = callNames();
    ASSERT_EQ(names.size(), attempt.size() * 20);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 9), attempt);
    // No register of the wrong chip was written and it was left closed, so a later Close has
    // nothing to release.
    EXPECT_TRUE(dev().regWrites.empty());
    EXPECT_FALSE(dev().open);
    EXPECT_EQ(Wireless_Close(), 1) << "nothing left open";
}

TEST_F(Rfbridge, OpenSkipsAWrongDeviceAndTakesTheNext)
{
    sim->addDevice({.version = 0x22});
    sim->addDevice({});
    // Within one attempt a wrong version moves on to the next listed device, so a single listing
    // is enough.
    ASSERT_EQ(Wireless_Open(), 0);
    EXPECT_FALSE(dev(0).open);
    EXPECT_TRUE(dev(1).open);
    EXPECT_EQ(dev(1).regWrites, configuration(0x00));
    EXPECT_EQ(count("FT_ListDevices"), 1);
}

TEST_F(Rfbridge, OpenGivesUpAfterTwentyAttempts)
{
    struct Case
    {
        const char* name;
        bool listFails;
        int devices;
        DeviceConfig cfg;
        std::vector<std::string> perAttempt;
    } cases[] = {
        {"no device", false, 0, {}, {"FT_ListDevices"}},
        {"listing fails", true, 1, {}, {"FT_ListDevices"}},
        {"open fails", false, 1, {.openFails = true}, {"FT_ListDevices", "FT_Open"}},
        {"bit mode refused",
         false,
         1,
         {.bitModeFails = true},
         {"FT_ListDevices", "FT_Open", "FT_SetBitMode", "FT_Close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // reset clears devices and the call log between cases; each case's per-attempt calls must
        // repeat exactly 20 times, and when bit mode is refused the opened device is closed again
        // each time.
        sim->reset();
        sim->setListFails(c.listFails);
        for (int i = 0; i < c.devices; ++i)
            sim->addDevice(c.cfg);
        EXPECT_EQ(Wireless_Open(), 1);
        std::vector<std::string> expected;
        for (int i = 0; i < 20; ++i)
            expected.insert(expected.end(), c.perAttempt.begin(), c.perAttempt.end());
        EXPECT_EQ(callNames(), expected);
    }
}

TEST_F(Rfbridge, OpenLooksAtNoMoreThanTenDevices)
{
    for (int i = 0; i < 12; ++i)
        sim->addDevice({.version = 0x00});
    EXPECT_EQ(Wireless_Open(), 1);
    // All 12 devices are listed but each attempt opens only the first 10: 20 × 10 = 200 FT_Open
    // calls.
    EXPECT_EQ(count("FT_Open"), 20 * 10);
}

TEST_F(Rfbridge, ReceiveArmsFirstThenReturnsThePacketExactly)
{
    openRadio();
    auto packet = pattern(17, 0x40);
    // Queued before arming; the model lands a packet only at a chip-select fall while in
    // continuous receive, so it waits for the second Receive.
    sim->queuePacket(0, packet, false);
    std::vector<uint8_t> buf(255, 0xEE);
    uint16_t len = 77;

    // Open leaves the radio in standby: the first poll arms it.
    ASSERT_EQ(Wireless_Receive(buf.data(), &len), 0);
    EXPECT_EQ(len, 0);
    // RegRead {0x01, 0x25} is one burst from register 0x01 clocking out 0x25 = 37 bytes, registers
    // 0x01 to 0x25: mode, flags, receive counters and the byte address in one transaction.
    EXPECT_EQ(dev().regReads, (std::vector<RegRead>{{0x01, 0x25}}));
    EXPECT_EQ(dev().regWrites, rearm(0x00));
    forgetHistory();

    // This poll's chip-select fall lands the packet: RxDone set, 17 bytes at FIFO offset 0.
    ASSERT_EQ(Wireless_Receive(buf.data(), &len), 0);
    ASSERT_EQ(len, 17);
    EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 17), packet);
    EXPECT_EQ(buf[17], 0xEE);
    EXPECT_EQ(dev().regReads, (std::vector<RegRead>{{0x01, 0x25}, {0x00, 17}}));
    // Flags cleared, then the FIFO pointer set to the packet's start, then a 17-byte FIFO read;
    // buf[17] staying 0xEE shows nothing beyond the length was written.
    EXPECT_EQ(dev().regWrites, writes({{0x12, 0xFF}, {0x0D, 0x00}}));

    // The packet read: D3 low, the FIFO address at 125, the data from 149.
    ASSERT_EQ(sim->writes().size(), 2u);
    const auto& read = sim->writes()[1];
    // 149 = 5 start + 48 flag write + 8 gap + 48 pointer write + 16 for two gaps + 24 for the FIFO
    // address; each data byte adds 24 and the end 3.
    ASSERT_EQ(read.size(), 149u + 24 * 17 + 3);
    struct Slice
    {
        std::size_t at;
        std::vector<uint8_t> bytes;
    } slices[] = {
        {0, hexBytes("42 42 42 40 40  41 45 41")},
        {53, hexBytes("42 42 42 42 42 42 40 40")},
        {109, hexBytes("42 42 42 42 42 42 40 40  42 42 42 42 42 42 40 40")},
        {125, repeatHex("40 44 40", 8)},
        {149, repeatHex("40 44 40", 8)},
        {read.size() - 3, hexBytes("4A 4A 4A")},
    };
    for (const auto& s : slices)
        EXPECT_EQ(std::vector<uint8_t>(read.begin() + s.at, read.begin() + s.at + s.bytes.size()),
                  s.bytes)
            << "at offset " << s.at;
    forgetHistory();

    ASSERT_EQ(Wireless_Receive(buf.data(), &len), 0);
    EXPECT_EQ(len, 0) << "nothing waiting";
    // With the packet taken and its flags cleared, a poll finds RxDone clear and costs a single
    // buffer.
    EXPECT_EQ(sim->writes().size(), 1u);
}

TEST_F(Rfbridge, ReceivedPacketsFollowEachOtherInTheFifo)
{
    openRadio();
    std::vector<uint8_t> buf(255);
    uint16_t len = 0;
    ASSERT_EQ(Wireless_Receive(buf.data(), &len), 0);      // arm
    // The second packet lands only after the first one's RxDone is cleared, and the model's write
    // pointer runs on, so it starts at FIFO offset 30, not 0.
    auto first = pattern(30, 1), second = pattern(200, 2); // both fit the 256-byte FIFO
    sim->queuePacket(0, first, false);
    sim->queuePacket(0, second, false);
    for (const auto& want : {first, second}) {
        ASSERT_EQ(Wireless_Receive(buf.data(), &len), 0);
        ASSERT_EQ(len, want.size());
        EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + len), want);
    }
}

TEST_F(Rfbridge, PacketWithCrcErrorIsDroppedSilently)
{
    openRadio();
    std::vector<uint8_t> buf(255, 0xEE);
    uint16_t len = 0;
    ASSERT_EQ(Wireless_Receive(buf.data(), &len), 0); // arm
    sim->queuePacket(0, pattern(12, 5), true);
    sim->queuePacket(0, pattern(8, 6), false);

    // The CRC-flagged packet counts as nothing received: return 0, length 0, buffer untouched; the
    // clean packet behind it arrives on the next call.
    len = 55;
    EXPECT_EQ(Wireless_Receive(buf.data(), &len), 0);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(buf, std::vector<uint8_t>(255, 0xEE));

    EXPECT_EQ(Wireless_Receive(buf.data(), &len), 0);
    EXPECT_EQ(len, 8);
    EXPECT_EQ(std::vector<uint8_t>(buf.begin(), buf.begin() + 8), pattern(8, 6));
}

TEST_F(Rfbridge, LongestCountTheRegisterCanHoldFitsTheBuffer)
{
    openRadio();
    // Exactly 255 heap bytes, so a 256th byte written would fall outside the allocation, where a
    // memory checker can catch it.
    auto buf = std::make_unique<uint8_t[]>(255); // exactly the documented size
    uint16_t len = 0;
    ASSERT_EQ(Wireless_Receive(buf.get(), &len), 0);
    auto packet = pattern(255, 9);
    sim->queuePacket(0, packet, false);
    ASSERT_EQ(Wireless_Receive(buf.get(), &len), 0);
    ASSERT_EQ(len, 255);
    EXPECT_EQ(std::vector<uint8_t>(buf.get(), buf.get() + 255), packet);
}

TEST_F(Rfbridge, TransferCopesWithABusyQueueAndReturnedBytesInPieces)
{
    // Every transfer first meets two busy status calls, then the returned bytes appear 100 per
    // status call.
    openRadio({.txBusyStatusCalls = 2, .rxChunk = 100});
    auto data = pattern(250, 4);
    ASSERT_EQ(Wireless_Send(data.data(), 250), 0);
    ASSERT_EQ(dev().sent.size(), 1u);
    EXPECT_EQ(dev().sent[0].payload, data);
    // 6368 bytes in pieces of 100 take 64 reads (63 × 100 + 68), the 56-byte poll one, and the
    // 280-byte re-arm three (100, 100, 80).
    EXPECT_EQ(count("FT_Read"), 64 + 1 + 3); // 6368 bytes in 100s, the poll, the re-arm
}

TEST_F(Rfbridge, NullPointersAreRefusedWithoutTouchingAnything)
{
    openRadio();
    uint8_t buf[255];
    uint16_t len = 1234;
    EXPECT_EQ(Wireless_Send(nullptr, 5), 1);
    EXPECT_EQ(Wireless_Receive(nullptr, &len), 1);
    // A refused pointer leaves len as the caller set it, unlike a refusal under the error flag,
    // which sets it to 0.
    EXPECT_EQ(len, 1234);
    EXPECT_EQ(Wireless_Receive(buf, nullptr), 1);
    EXPECT_TRUE(sim->calls().empty());

    // The error flag was left alone: the radio still works.
    auto data = pattern(3, 0);
    EXPECT_EQ(Wireless_Send(data.data(), 3), 0);
    // A null pointer with length 0 is accepted, as a send that only re-arms.
    EXPECT_EQ(Wireless_Send(nullptr, 0), 0);
}

TEST_F(Rfbridge, AfterCloseNothingCallsThroughTheOldHandle)
{
    openRadio();
    EXPECT_EQ(Wireless_Close(), 0);
    // Close resets, then closes the port; afterwards send, receive and a second Close all return 1
    // with no driver call.
    EXPECT_EQ(callNames(), (std::vector<std::string>{"FT_ResetPort", "FT_Close"}));
    EXPECT_FALSE(dev().open);
    sim->calls().clear();

    uint8_t buf[255];
    uint16_t len = 9;
    auto data = pattern(3, 0);
    EXPECT_EQ(Wireless_Send(data.data(), 3), 1);
    EXPECT_EQ(Wireless_Receive(buf, &len), 1);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(Wireless_Close(), 1);
    EXPECT_TRUE(sim->calls().empty());

    // The simulated device is still present, so a fresh Open finds and configures it again.
    EXPECT_EQ(Wireless_Open(), 0) << "and the device can be opened again";
}

TEST_F(Rfbridge, InitializeForgetsWithoutClosing)
{
    openRadio({.txDonePolls = -1});
    auto data = pattern(3, 0);
    ASSERT_EQ(Wireless_Send(data.data(), 3), 1);
    sim->calls().clear();

    // Initialize drops the handle without any driver call; the simulated device stays open, and
    // with no handle the next send fails.
    EXPECT_EQ(Wireless_Initialize(), 0);
    EXPECT_TRUE(sim->calls().empty());
    EXPECT_TRUE(dev().open) << "the handle is forgotten, not closed";
    EXPECT_EQ(Wireless_Send(data.data(), 3), 1) << "no device any more";
}

} // namespace
