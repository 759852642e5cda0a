// Loading the driver, and the shared library as a host sees it.
//
// The Driver* suites run in CTest cases of their own, each with the loader
// pointed at a different folder: no driver at all, a driver without FT_Read,
// a driver without FT_CyclePort.
#include "rfbridge.h"
#include "rfbridge_internal.h"
#include "test_support.h"

#include <string>

namespace {

// Runs only when no driver can be loaded; Open reports failure as 1 and leaves nothing open, so
// Close reports 1 as well.
TEST(DriverAbsent, OpenFailsAndLeavesNothingToClose)
{
    if (SimDriver().loaded())
        GTEST_SKIP() << "a libftd2xx.so is on the loader's path";
    rfbResetState();
    EXPECT_EQ(Wireless_Open(), 1);
    EXPECT_EQ(Wireless_Close(), 1);
    uint8_t buf[255];
    uint16_t len = 5;
    EXPECT_EQ(Wireless_Receive(buf, &len), 1);
    // Receive sets the length to 0 on failure even though the caller passed 5.
    EXPECT_EQ(len, 0);
}

// With FT_Read missing, the driver counts as not loadable: Open fails before any driver entry
// point, even FT_ListDevices, is called, and Send does not reach the driver either.
TEST(DriverIncomplete, ADriverWithoutReadIsNeverCalled)
{
    SimDriver driver;
    ASSERT_TRUE(driver.loaded());
    auto* sim = driver.control();
    ASSERT_NE(sim, nullptr);
    sim->reset();
    // One device with the default DeviceConfig.
    sim->addDevice({});
    rfbResetState();
    rfbSetTiming(0, 0);

    EXPECT_EQ(Wireless_Open(), 1);
    EXPECT_TRUE(sim->calls().empty()) << "treated as not loadable";
    EXPECT_EQ(Wireless_Send(nullptr, 0), 1);
    EXPECT_TRUE(sim->calls().empty());
}

// A missing FT_CyclePort does not stop the driver from binding: open and close both succeed.
TEST(DriverWithoutCyclePort, OpensAsUsual)
{
    SimDriver driver;
    ASSERT_TRUE(driver.loaded());
    auto* sim = driver.control();
    sim->reset();
    sim->addDevice({});
    rfbResetState();
    EXPECT_EQ(Wireless_Open(), 0);
    EXPECT_EQ(Wireless_Close(), 0);
}

// The built library, loaded the way a host loads it.
class SharedLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves every symbol at load, so an unresolved one fails here; RTLD_LOCAL
        // keeps the library's symbols out of the global namespace, so dlsym on this handle sees
        // only what the library exports.
        lib = dlopen(RFBRIDGE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib, nullptr) << dlerror();
    }
    void TearDown() override
    {
        if (lib)
            dlclose(lib);
    }
    // Returns null for a name the library does not export; the test below asserts all five.
    template <typename Fn> Fn* entry(const char* name)
    {
        return reinterpret_cast<Fn*>(dlsym(lib, name));
    }
    void* lib = nullptr;
};

TEST_F(SharedLibrary, OffersTheFiveEntryPointsAndHidesTheRest)
{
    for (const char* name : {"Wireless_Initialize", "Wireless_Open", "Wireless_Close",
                             "Wireless_Send", "Wireless_Receive"})
        EXPECT_NE(dlsym(lib, name), nullptr) << name;
    // Internal helpers must not be visible to a host.
    for (const char* name :
         {"rfbSetTiming", "rfbResetState", "rfbDecode", "rfbSpiWrite", "ftDriverLoad"})
        EXPECT_EQ(dlsym(lib, name), nullptr) << name;
}

TEST_F(SharedLibrary, SendsAndReceivesThroughTheSimulator)
{
    SimDriver driver;
    ASSERT_TRUE(driver.loaded());
    auto* sim = driver.control();
    sim->reset();
    sim->addDevice({});

    auto open = entry<uint8_t()>("Wireless_Open");
    auto send = entry<uint8_t(const uint8_t*, uint16_t)>("Wireless_Send");
    auto receive = entry<uint8_t(uint8_t*, uint16_t*)>("Wireless_Receive");
    auto close = entry<uint8_t()>("Wireless_Close");
    auto initialize = entry<uint8_t()>("Wireless_Initialize");
    ASSERT_TRUE(open && send && receive && close && initialize);

    EXPECT_EQ(initialize(), 0);
    ASSERT_EQ(open(), 0);
    const uint8_t hello[] = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(send(hello, sizeof hello), 0);
    ASSERT_EQ(sim->device(0).sent.size(), 1u);
    EXPECT_EQ(sim->device(0).sent[0].payload, std::vector<uint8_t>(hello, hello + 5));

    // Three bytes without a CRC error, which the next receive returns as a length of 3.
    sim->queuePacket(0, {1, 2, 3}, false);
    uint8_t buf[255];
    uint16_t len = 0;
    EXPECT_EQ(receive(buf, &len), 0);
    EXPECT_EQ(len, 3);
    EXPECT_EQ(close(), 0);
    // Every driver call in the sequence used a handle that was still open.
    EXPECT_EQ(sim->badHandleCalls(), 0);
}

} // namespace
