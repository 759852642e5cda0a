/*
 * Binds the USB chip's driver library at run time and gives the retry loops a sleep. Each platform
 * supplies openLibrary, findSymbol and closeLibrary. ftDriverLoad resolves every entry point into
 * a local table and copies it out only when all required ones were found. ftDriverUnload releases
 * the library and zeroes the table.
 */
#if !defined(_WIN32) && !defined(_POSIX_C_SOURCE)
#define _POSIX_C_SOURCE 200809L /* nanosleep under strict C11 */
#endif

#include "ft_driver.h"

#include <string.h>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <dlfcn.h>
#include <errno.h>
#include <time.h>
#endif

#if defined(_WIN32)
/* Application folder and System32 only: never the current directory or
 * PATH, so nobody can slip a driver in beside a document. */
static void* openLibrary(void)
{
    return (void*)LoadLibraryExW(L"Ftd2xx.dll", NULL, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}
static void* findSymbol(void* lib, const char* name)
{
    FARPROC p = GetProcAddress((HMODULE)lib, name);
    void* out;
    memcpy(&out, &p, sizeof out);
    return out;
}
static void closeLibrary(void* lib)
{
    FreeLibrary((HMODULE)lib);
}
#else
#if defined(__APPLE__)
#define FT_LIBRARY_NAME "libftd2xx.dylib"
#else
#define FT_LIBRARY_NAME "libftd2xx.so"
#endif
static void* openLibrary(void)
{
    /* RTLD_NOW makes a missing dependency fail here rather than at the first call. */
    return dlopen(FT_LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
}
static void* findSymbol(void* lib, const char* name)
{
    return dlsym(lib, name);
}
static void closeLibrary(void* lib)
{
    dlclose(lib);
}
#endif

/* Function pointers are filled through memcpy: ISO C has no cast from
 * void* to a function pointer, and the platforms we target make them the
 * same size. */
#define BIND(field, name)                                                                          \
    do {                                                                                           \
        void* sym = findSymbol(lib, name);                                                         \
        if (!sym)                                                                                  \
            complete = 0;                                                                          \
        memcpy(&d.field, &sym, sizeof d.field);                                                    \
    } while (0)

int ftDriverLoad(FtDriver* driver)
{
    FtDriver d;
    int complete = 1;
    void* lib;

    /* The caller's table is zeroed first, so every failure path leaves it all null. */
    memset(driver, 0, sizeof *driver);
    lib = openLibrary();
    if (!lib)
        return 0;
    memset(&d, 0, sizeof d);
    d.library = lib;
    BIND(listDevices, "FT_ListDevices");
    BIND(open, "FT_Open");
    BIND(setBitMode, "FT_SetBitMode");
    BIND(setBaudRate, "FT_SetBaudRate");
    BIND(getStatus, "FT_GetStatus");
    BIND(write, "FT_Write");
    BIND(read, "FT_Read");
    BIND(close, "FT_Close");
    BIND(resetPort, "FT_ResetPort");
    {
        /* FT_CyclePort is optional: the earlier result is restored, so its absence alone never
           fails the load. */
        int required = complete;
        BIND(cyclePort, "FT_CyclePort");
        complete = required;
    }
    if (!complete) {
        /* The library is closed before returning, so a partial bind holds no handle. */
        closeLibrary(lib);
        return 0;
    }
    *driver = d;
    return 1;
}

void ftDriverUnload(FtDriver* driver)
{
    if (driver->library)
        closeLibrary(driver->library);
    /* Once library is null, a second unload does nothing. */
    memset(driver, 0, sizeof *driver);
}

void rfbSleepMs(unsigned ms)
{
    if (ms == 0)
        return;
#if defined(_WIN32)
    Sleep(ms);
#else
    struct timespec ts;
    /* Example: 1500 ms becomes 1 s and 500000000 ns. */
    ts.tv_sec = (time_t)(ms / 1000u);
    ts.tv_nsec = (long)(ms % 1000u) * 1000000L;
    /* When interrupted, nanosleep writes the time still left into ts, so the loop sleeps only the
       remainder. Any error other than EINTR ends the wait early. */
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
#endif
}
