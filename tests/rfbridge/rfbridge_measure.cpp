// Prints the driver traffic of one 250-byte send and the time Wireless_Open
// takes to give up with no device, through the shared library and the
// simulated driver. Run with LD_LIBRARY_PATH pointing at the simulator.
#include "rfbridge.h"
#include "test_support.h"

#include <chrono>
#include <cstdio>
#include <map>

int main()
{
    SimDriver driver;
    ftsim::Control* sim = driver.control();
    if (!sim) {
        std::fprintf(stderr, "simulated libftd2xx.so not found on the loader's path\n");
        return 1;
    }

    sim->reset();
    sim->addDevice({});
    if (Wireless_Open() != 0) {
        std::fprintf(stderr, "open failed\n");
        return 1;
    }
    sim->calls().clear();
    sim->writes().clear();
    std::vector<uint8_t> data(250, 0x5A);
    uint8_t result = Wireless_Send(data.data(), 250);
    std::map<std::string, int> perName;
    for (const auto& c : sim->calls())
        ++perName[c.name];
    std::size_t bytes = 0;
    for (const auto& w : sim->writes())
        bytes += w.size();
    std::printf("250-byte send (TxDone on the first poll): result %u, %zu driver calls, %zu bytes "
                "written\n",
                result, sim->calls().size(), bytes);
    for (const auto& [name, n] : perName)
        std::printf("  %-14s %d\n", name.c_str(), n);
    std::printf("  FT_Write sizes:");
    for (const auto& w : sim->writes())
        std::printf(" %zu", w.size());
    std::printf("\n");
    Wireless_Close();

    sim->reset(); // driver present, no device
    auto start = std::chrono::steady_clock::now();
    result = Wireless_Open();
    auto ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("Wireless_Open with no device: result %u after %.1f ms (%zu driver calls)\n",
                result, ms, sim->calls().size());
    return 0;
}
