/* Run-time binding to the USB chip's driver library. We declare the few
 * types and calls we use ourselves; the vendor's headers are not needed. */
#ifndef RFBRIDGE_FT_DRIVER_H
#define RFBRIDGE_FT_DRIVER_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define FT_CALL __stdcall
#else
#define FT_CALL
#endif

typedef void* FT_HANDLE;
typedef uint32_t FT_STATUS; /* ULONG: 32 bits on every platform we build for */
typedef uint32_t FT_DWORD;
#define FT_OK 0u
#define FT_LIST_NUMBER_ONLY 0x80000000u
#define FT_BITMODE_SYNC_BITBANG 0x04u

typedef FT_STATUS(FT_CALL* FtListDevicesFn)(void* arg1, void* arg2, FT_DWORD flags);
typedef FT_STATUS(FT_CALL* FtOpenFn)(int index, FT_HANDLE* handle);
typedef FT_STATUS(FT_CALL* FtSetBitModeFn)(FT_HANDLE h, unsigned char mask, unsigned char mode);
typedef FT_STATUS(FT_CALL* FtSetBaudRateFn)(FT_HANDLE h, uint32_t baud);
typedef FT_STATUS(FT_CALL* FtGetStatusFn)(FT_HANDLE h, FT_DWORD* rx, FT_DWORD* tx, FT_DWORD* event);
typedef FT_STATUS(FT_CALL* FtWriteFn)(FT_HANDLE h, void* buf, FT_DWORD n, FT_DWORD* written);
typedef FT_STATUS(FT_CALL* FtReadFn)(FT_HANDLE h, void* buf, FT_DWORD n, FT_DWORD* got);
typedef FT_STATUS(FT_CALL* FtHandleFn)(FT_HANDLE h);

typedef struct FtDriver
{
    void* library; /* null when not loaded */
    FtListDevicesFn listDevices;
    FtOpenFn open;
    FtSetBitModeFn setBitMode;
    FtSetBaudRateFn setBaudRate;
    FtGetStatusFn getStatus;
    FtWriteFn write;
    FtReadFn read;
    FtHandleFn close;
    FtHandleFn resetPort;
    FtHandleFn cyclePort; /* looked up, never needed: may be null */
} FtDriver;

/* Loads the driver by its plain name. Succeeds only when every entry point
 * we call is present: a half-bound driver would leave outputs unfilled.
 * On failure the table is left all null. Returns 1 on success. */
int ftDriverLoad(FtDriver* driver);

/* Unloads the library (if loaded) and forgets every pointer. */
void ftDriverUnload(FtDriver* driver);

/* Platform sleep used by the retry and polling loops. */
void rfbSleepMs(unsigned ms);

#endif
