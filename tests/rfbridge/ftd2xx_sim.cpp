// The simulated driver: the entry points rfbridge binds by name, over a
// synchronous bit-bang port. Every byte written drives the output lines;
// the byte handed back for it is the lines as sampled just before.
#include "ftd2xx_sim.h"
#include "sx1276_model.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// Unmangled, default-visibility names, so a loader can bind these functions by name.
#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

namespace ftsim {
namespace {

using Status = uint32_t;
constexpr Status kOk = 0;
constexpr Status kInvalidHandle = 1;
constexpr Status kDeviceNotFound = 2;
constexpr Status kDeviceNotOpened = 3;
constexpr Status kIoError = 4;
constexpr Status kInvalidParameter = 6;
constexpr uint32_t kListNumberOnly = 0x80000000u;
constexpr uint8_t kSpuriousByte = 0xA5;

// Holds all simulated devices, the log of driver calls and the raw write buffers; tests reach it
// through ftsim_control.
class Sim final : public Control
{
public:
    void reset() override
    {
        devices_.clear();
        calls_.clear();
        writes_.clear();
        listFails_ = false;
        badHandleCalls_ = 0;
    }
    int addDevice(const DeviceConfig& cfg) override
    {
        devices_.emplace_back();
        devices_.back().cfg = cfg;
        // Each added device starts from chipPowerOn; the returned index is the one FT_Open and
        // queuePacket take.
        chipPowerOn(devices_.back());
        return static_cast<int>(devices_.size()) - 1;
    }
    // at() throws std::out_of_range for an index that was never added.
    Device& device(int index) override { return devices_.at(static_cast<std::size_t>(index)); }
    int deviceCount() override { return static_cast<int>(devices_.size()); }
    void setListFails(bool fails) override { listFails_ = fails; }
    void queuePacket(int index, std::vector<uint8_t> payload, bool crcError) override
    {
        device(index).airwaves.push_back({std::move(payload), crcError});
    }
    std::vector<DriverCall>& calls() override { return calls_; }
    std::vector<std::vector<uint8_t>>& writes() override { return writes_; }
    int badHandleCalls() override { return badHandleCalls_; }

    void log(const char* name, long arg = 0, int device = -1)
    {
        calls_.push_back({name, arg, device});
    }
    bool listFails() const { return listFails_; }

    // The open device behind a handle, or null (and counted) for a stale one.
    Device* lookup(void* handle, int* index)
    {
        // Handles are index + 1, so device 0 gets handle 1 and no valid handle is null; a null
        // handle becomes -1 and is rejected and counted like a closed or unknown one.
        auto i = reinterpret_cast<std::intptr_t>(handle) - 1;
        if (i < 0 || static_cast<std::size_t>(i) >= devices_.size() || !devices_[i].open) {
            ++badHandleCalls_;
            return nullptr;
        }
        *index = static_cast<int>(i);
        return &devices_[i];
    }

private:
    std::vector<Device> devices_;
    std::vector<DriverCall> calls_;
    std::vector<std::vector<uint8_t>> writes_;
    bool listFails_ = false;
    int badHandleCalls_ = 0;
};

Sim& sim()
{
    // One instance shared by ftsim_control and every exported entry point, built on first use.
    static Sim instance;
    return instance;
}

} // namespace
} // namespace ftsim

using namespace ftsim;

SIM_EXPORT Control* ftsim_control()
{
    return &sim();
}

SIM_EXPORT Status FT_ListDevices(void* arg1, void*, uint32_t flags)
{
    // Logged before any check, so failed calls also appear in calls().
    sim().log("FT_ListDevices", static_cast<long>(flags));
    // A forced list failure wins over parameter checks.
    if (sim().listFails())
        return kIoError;
    // Only the kListNumberOnly flag with a count pointer is supported; it reports the number of
    // added devices, open or not.
    if (flags != kListNumberOnly || !arg1)
        return kInvalidParameter;
    *static_cast<uint32_t*>(arg1) = static_cast<uint32_t>(sim().deviceCount());
    return kOk;
}

SIM_EXPORT Status FT_Open(int index, void** handle)
{
    sim().log("FT_Open", index, index);
    if (index < 0 || index >= sim().deviceCount())
        return kDeviceNotFound;
    Device& d = sim().device(index);
    // Both a configured failure and a device already open give the same status.
    if (d.cfg.openFails || d.open) // one owner at a time, as with the real chip
        return kDeviceNotOpened;
    d.open = true;
    // A fresh open drops bytes left unread and resets the port state.
    d.returned.clear();
    d.spi = SpiState{};
    *handle = reinterpret_cast<void*>(static_cast<std::intptr_t>(index) + 1);
    return kOk;
}

SIM_EXPORT Status FT_SetBitMode(void* h, unsigned char mask, unsigned char mode)
{
    int i = -1;
    Device* d = sim().lookup(h, &i);
    // Mask and mode are logged as one number: mask 3 with mode 4 logs 772.
    sim().log("FT_SetBitMode", mask * 256L + mode, i);
    if (!d)
        return kInvalidHandle;
    return d->cfg.bitModeFails ? kIoError : kOk;
}

SIM_EXPORT Status FT_SetBaudRate(void* h, uint32_t baud)
{
    int i = -1;
    Device* d = sim().lookup(h, &i);
    sim().log("FT_SetBaudRate", static_cast<long>(baud), i);
    return d ? kOk : kInvalidHandle;
}

SIM_EXPORT Status FT_Write(void* h, void* buf, uint32_t n, uint32_t* written)
{
    int i = -1;
    Device* d = sim().lookup(h, &i);
    sim().log("FT_Write", static_cast<long>(n), i);
    if (!d || !buf || !written)
        return kInvalidHandle;
    const auto* bytes = static_cast<const uint8_t*>(buf);
    sim().writes().emplace_back(bytes, bytes + n);
    ++d->writeCalls;
    // With writesBeforeStall 2, the third and later writes still drive the lines but queue no
    // bytes to read back; a negative value never stalls.
    bool stalled = d->cfg.writesBeforeStall >= 0 && d->writeCalls > d->cfg.writesBeforeStall;
    for (uint32_t k = 0; k < n; ++k) {
        uint8_t sampled =
            static_cast<uint8_t>((d->spi.lines & 0x4F) | (d->spi.miso ? kLineMiso : 0));
        chipDriveLines(*d, bytes[k] & 0x4F);
        if (!stalled)
            d->returned.push_back(sampled);
    }
    // After writesBeforeExtraByte writes, each unstalled write appends one extra byte after its
    // echoes.
    if (!stalled && d->cfg.writesBeforeExtraByte >= 0 &&
        d->writeCalls > d->cfg.writesBeforeExtraByte)
        d->returned.push_back(kSpuriousByte);
    // Each write rearms the busy count, so the next txBusyStatusCalls status calls report tx = 1
    // and rx = 0.
    d->busyLeft = d->cfg.txBusyStatusCalls;
    *written = n;
    return kOk;
}

SIM_EXPORT Status FT_GetStatus(void* h, uint32_t* rx, uint32_t* tx, uint32_t* event)
{
    int i = -1;
    Device* d = sim().lookup(h, &i);
    sim().log("FT_GetStatus", 0, i);
    if (!d || !rx || !tx || !event)
        return kInvalidHandle;
    ++d->statusCalls;
    // With statusCallsBeforeFail 3, the fourth and later status calls return kIoError; a negative
    // value never fails.
    if (d->cfg.statusCallsBeforeFail >= 0 && d->statusCalls > d->cfg.statusCallsBeforeFail)
        return kIoError;
    *event = 0;
    if (d->busyLeft > 0) {
        --d->busyLeft;
        *tx = 1;
        *rx = 0;
        return kOk;
    }
    *tx = 0;
    std::size_t visible = d->returned.size();
    // rxChunk caps only the reported count: with 10 bytes queued and rxChunk 4, rx reads 4, yet
    // FT_Read may take all 10.
    if (d->cfg.rxChunk)
        visible = std::min(visible, d->cfg.rxChunk);
    *rx = static_cast<uint32_t>(visible);
    return kOk;
}

#ifndef FTSIM_OMIT_READ
// With FTSIM_OMIT_READ defined, this entry point is not exported.
SIM_EXPORT Status FT_Read(void* h, void* buf, uint32_t n, uint32_t* got)
{
    int i = -1;
    Device* d = sim().lookup(h, &i);
    sim().log("FT_Read", static_cast<long>(n), i);
    if (!d || !buf || !got)
        return kInvalidHandle;
    // Takes the oldest queued bytes first, up to n, and removes them from the queue.
    std::size_t take = std::min<std::size_t>(n, d->returned.size());
    std::copy_n(d->returned.begin(), take, static_cast<uint8_t*>(buf));
    d->returned.erase(d->returned.begin(), d->returned.begin() + static_cast<std::ptrdiff_t>(take));
    *got = static_cast<uint32_t>(take);
    return kOk;
}
#endif

SIM_EXPORT Status FT_Close(void* h)
{
    int i = -1;
    Device* d = sim().lookup(h, &i);
    sim().log("FT_Close", 0, i);
    if (!d)
        return kInvalidHandle;
    // The handle goes stale at once; later calls with it fail and count as bad handle calls.
    d->open = false;
    return kOk;
}

SIM_EXPORT Status FT_ResetPort(void* h)
{
    int i = -1;
    Device* d = sim().lookup(h, &i);
    sim().log("FT_ResetPort", 0, i);
    return d ? kOk : kInvalidHandle;
}

#ifndef FTSIM_OMIT_CYCLEPORT
// With FTSIM_OMIT_CYCLEPORT defined, this entry point is not exported.
SIM_EXPORT Status FT_CyclePort(void* h)
{
    int i = -1;
    Device* d = sim().lookup(h, &i);
    sim().log("FT_CyclePort", 0, i);
    return d ? kOk : kInvalidHandle;
}
#endif
