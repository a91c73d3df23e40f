// The Wintab functions as a program calls them, for the library's own programs and tests.
#pragma once

#include <windows.h>

#include "wintab_types.h"

// Distinct incomplete struct types make context, manager and hook handles separate pointer types,
// so the compiler rejects passing one where another is expected.
typedef struct HCTX__* HCTX;
typedef struct HMGR__* HMGR;
typedef struct HWTHOOK__* HWTHOOK;
// This is the callback type WTMgrContextEnum takes, given a context and the LPARAM passed along
// with it.
typedef BOOL(WINAPI* WTENUMPROC)(HCTX, LPARAM);

extern "C" {
// C linkage gives these the plain names a program imports, and WINAPI fixes the calling convention
// both sides must share.
UINT WINAPI WTInfoA(UINT category, UINT index, LPVOID output);
UINT WINAPI WTInfoW(UINT category, UINT index, LPVOID output);
// Only the ANSI forms take a typed LOGCONTEXTA. The wide forms take LPVOID, so a wide context gets
// no type check.
HCTX WINAPI WTOpenA(HWND window, wintab::LOGCONTEXTA* context, BOOL enable);
HCTX WINAPI WTOpenW(HWND window, LPVOID context, BOOL enable);
BOOL WINAPI WTClose(HCTX context);
// Packet buffers are LPVOID, so the caller must supply room for count packets of whatever layout
// the context delivers.
int WINAPI WTPacketsGet(HCTX context, int count, LPVOID packets);
BOOL WINAPI WTPacket(HCTX context, UINT serial, LPVOID packet);
BOOL WINAPI WTEnable(HCTX context, BOOL enable);
BOOL WINAPI WTOverlap(HCTX context, BOOL toTop);
BOOL WINAPI WTConfig(HCTX context, HWND window);
BOOL WINAPI WTGetA(HCTX context, wintab::LOGCONTEXTA* out);
BOOL WINAPI WTGetW(HCTX context, LPVOID out);
BOOL WINAPI WTSetA(HCTX context, wintab::LOGCONTEXTA* in);
BOOL WINAPI WTSetW(HCTX context, LPVOID in);
BOOL WINAPI WTExtGet(HCTX context, UINT extension, LPVOID data);
BOOL WINAPI WTExtSet(HCTX context, UINT extension, LPVOID data);
BOOL WINAPI WTSave(HCTX context, LPVOID saveInfo);
HCTX WINAPI WTRestore(HWND window, LPVOID saveInfo, BOOL enable);
int WINAPI WTPacketsPeek(HCTX context, int count, LPVOID packets);
// The range forms take first and last serials and report the number copied through LPINT as well
// as returning an int.
int WINAPI WTDataGet(HCTX context, UINT first, UINT last, int count, LPVOID packets, LPINT copied);
int WINAPI WTDataPeek(HCTX context, UINT first, UINT last, int count, LPVOID packets, LPINT copied);
int WINAPI WTQueueSizeGet(HCTX context);
BOOL WINAPI WTQueueSizeSet(HCTX context, int size);
BOOL WINAPI WTQueuePacketsEx(HCTX context, UINT* oldest, UINT* newest);
// The manager functions below work on an HMGR from WTMgrOpen, which WTMgrClose releases.
HMGR WINAPI WTMgrOpen(HWND window, UINT msgBase);
BOOL WINAPI WTMgrClose(HMGR manager);
BOOL WINAPI WTMgrContextEnum(HMGR manager, WTENUMPROC callback, LPARAM data);
HWND WINAPI WTMgrContextOwner(HMGR manager, HCTX context);
HCTX WINAPI WTMgrDefContext(HMGR manager, BOOL system);
HCTX WINAPI WTMgrDefContextEx(HMGR manager, UINT device, BOOL system);
UINT WINAPI WTMgrDeviceConfig(HMGR manager, UINT device, HWND window);
BOOL WINAPI WTMgrExt(HMGR manager, UINT extension, LPVOID data);
BOOL WINAPI WTMgrCsrEnable(HMGR manager, UINT cursor, BOOL enable);
BOOL WINAPI WTMgrCsrButtonMap(HMGR manager, UINT cursor, LPBYTE logical, LPBYTE system);
BOOL WINAPI WTMgrCsrPressureBtnMarks(HMGR manager, UINT cursor, DWORD normal, DWORD tangent);
BOOL WINAPI WTMgrCsrPressureBtnMarksEx(HMGR manager, UINT cursor, UINT* normal, UINT* tangent);
BOOL WINAPI WTMgrCsrPressureResponse(HMGR manager, UINT cursor, UINT* normal, UINT* tangent);
BOOL WINAPI WTMgrCsrExt(HMGR manager, UINT cursor, UINT extension, LPVOID data);
// Module and procedure are passed by name. In the W forms only the module is wide, and the
// procedure stays LPSTR.
BOOL WINAPI WTMgrConfigReplaceExA(HMGR manager, BOOL install, LPSTR module, LPSTR procedure);
BOOL WINAPI WTMgrConfigReplaceExW(HMGR manager, BOOL install, LPWSTR module, LPSTR procedure);
HWTHOOK WINAPI WTMgrPacketHookExA(HMGR manager, int type, LPSTR module, LPSTR procedure);
HWTHOOK WINAPI WTMgrPacketHookExW(HMGR manager, int type, LPWSTR module, LPSTR procedure);
BOOL WINAPI WTMgrPacketUnhook(HWTHOOK hook);
// This takes the HWTHOOK a WTMgrPacketHookEx call returned, as WTMgrPacketUnhook does.
LRESULT WINAPI WTMgrPacketHookNext(HWTHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// Ordinal 911: 4 hands the pen to this process's top context, 5 hands it to another client.
BOOL WINAPI WTPzFocus(DWORD request);
}
