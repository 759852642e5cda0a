#include "HidapiShim.h"
#include "link/SimTransmitter.h"
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <hidapi.h>
#include <mutex>
#include <vector>

struct hid_device_
{
    QByteArray path;
    std::mutex m;
    std::condition_variable cv;
    std::deque<QByteArray> reports;
    bool gone = false;
};

namespace {
SimTransmitter* g_sim = nullptr;
std::mutex g_lock; // guards g_open (the simulator calls back on the main thread)
std::vector<hid_device_*> g_open;
int g_init = 0;
int g_exit = 0;

wchar_t* wideCopy(const QString& s)
{
    auto* out = static_cast<wchar_t*>(std::calloc(std::size_t(s.size()) + 1, sizeof(wchar_t)));
    s.toWCharArray(out);
    return out;
}

void forEachHandle(const QByteArray& path, void (*f)(hid_device_*, const QByteArray&),
                   const QByteArray& arg)
{
    std::lock_guard<std::mutex> lock(g_lock);
    for (hid_device_* d : g_open)
        if (d->path == path)
            f(d, arg);
}
} // namespace

namespace HidapiShim {
void attach(SimTransmitter* sim)
{
    g_sim = sim;
    if (!sim)
        return;
    sim->onInputReport = [](const QByteArray& path, const QByteArray& report) {
        forEachHandle(
            path,
            [](hid_device_* d, const QByteArray& r) {
                std::lock_guard<std::mutex> l(d->m);
                d->reports.push_back(r);
                d->cv.notify_all();
            },
            report);
    };
    sim->onUnplug = [](const QByteArray& path) {
        forEachHandle(path,
                      [](hid_device_* d, const QByteArray&) {
                          std::lock_guard<std::mutex> l(d->m);
                          d->gone = true;
                          d->cv.notify_all();
                      },
                      {});
    };
}
int openHandles()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return int(g_open.size());
}
int initCalls()
{
    return g_init;
}
int exitCalls()
{
    return g_exit;
}
} // namespace HidapiShim

extern "C" {

int hid_init(void)
{
    ++g_init;
    return 0;
}

int hid_exit(void)
{
    ++g_exit;
    return 0;
}

struct hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    if (!g_sim)
        return nullptr;
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    for (const HidDeviceInfo& i : g_sim->enumerate()) {
        if ((vendor_id && i.vendorId != vendor_id) || (product_id && i.productId != product_id))
            continue;
        auto* d = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
        d->path = strdup(i.path.constData());
        d->vendor_id = i.vendorId;
        d->product_id = i.productId;
        d->product_string = wideCopy(i.productString);
        d->bus_type = HID_API_BUS_USB;
        *tail = d;
        tail = &d->next;
    }
    return head;
}

void hid_free_enumeration(struct hid_device_info* devs)
{
    while (devs) {
        hid_device_info* next = devs->next;
        std::free(devs->path);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

hid_device* hid_open_path(const char* path)
{
    if (!g_sim || !g_sim->open(QByteArray(path)))
        return nullptr;
    auto* d = new hid_device_;
    d->path = QByteArray(path);
    std::lock_guard<std::mutex> lock(g_lock);
    g_open.push_back(d);
    return d;
}

int hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    {
        std::lock_guard<std::mutex> l(dev->m);
        if (dev->gone)
            return -1;
    }
    const QByteArray report(reinterpret_cast<const char*>(data), int(length));
    return g_sim && g_sim->write(dev->path, report) ? int(length) : -1;
}

int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    std::unique_lock<std::mutex> l(dev->m);
    auto ready = [dev] { return !dev->reports.empty() || dev->gone; };
    if (milliseconds < 0)
        dev->cv.wait(l, ready);
    else
        dev->cv.wait_for(l, std::chrono::milliseconds(milliseconds), ready);
    if (!dev->reports.empty()) {
        const QByteArray r = dev->reports.front();
        dev->reports.pop_front();
        const std::size_t n = std::min(length, std::size_t(r.size()));
        std::memcpy(data, r.constData(), n);
        return int(n);
    }
    return dev->gone ? -1 : 0;
}

int hid_get_product_string(hid_device* dev, wchar_t* string, size_t maxlen)
{
    if (!g_sim || maxlen == 0)
        return -1;
    for (const HidDeviceInfo& i : g_sim->enumerate())
        if (i.path == dev->path) {
            const std::wstring w = i.productString.toStdWString();
            std::wcsncpy(string, w.c_str(), maxlen - 1);
            string[maxlen - 1] = L'\0';
            return 0;
        }
    return -1;
}

void hid_close(hid_device* dev)
{
    if (!dev)
        return;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_open.erase(std::remove(g_open.begin(), g_open.end(), dev), g_open.end());
    }
    if (g_sim)
        g_sim->close(dev->path);
    delete dev;
}

const wchar_t* hid_error(hid_device* dev)
{
    return dev ? L"simulated device error" : L"no such simulated device";
}

} // extern "C"
