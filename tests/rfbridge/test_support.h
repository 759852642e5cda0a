// Shared helpers of rfbridge's tests: hex literals and the handle on the
// simulated driver that the library under test also loads.
#pragma once

#include "ftd2xx_sim.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<uint8_t> hexBytes(const std::string& text)
{
    std::vector<uint8_t> out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok)
        out.push_back(static_cast<uint8_t>(std::stoul(tok, nullptr, 16)));
    return out;
}

inline std::vector<uint8_t> repeatHex(const std::string& text, int times)
{
    std::vector<uint8_t> out;
    auto one = hexBytes(text);
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), one.begin(), one.end());
    return out;
}

// Loads the simulated driver the loader finds (LD_LIBRARY_PATH is set by
// CTest), keeping it loaded for the whole test so its logs outlive the
// library's own dlclose().
class SimDriver
{
public:
    SimDriver() { handle_ = dlopen("libftd2xx.so", RTLD_NOW | RTLD_LOCAL); }
    ~SimDriver()
    {
        if (handle_)
            dlclose(handle_);
    }
    SimDriver(const SimDriver&) = delete;
    SimDriver& operator=(const SimDriver&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    ftsim::Control* control() const
    {
        if (!handle_)
            return nullptr;
        auto get = reinterpret_cast<ftsim::Control* (*)()>(dlsym(handle_, "ftsim_control"));
        return get ? get() : nullptr;
    }

private:
    void* handle_ = nullptr;
};
