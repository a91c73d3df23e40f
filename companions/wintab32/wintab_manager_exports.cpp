// The Wintab manager functions. Programs look every one of them up when they start and refuse to run
// when one is missing, so all are exported. This tablet has no manager program: a manager handle can be
// opened, it enumerates this process's contexts and gives the read-only default contexts; preferences,
// configuration dialogs and packet hooks are refused.
#include <vector>

#include "context_registry.h"
#include "wintab_api.h"

using namespace wt32;

namespace {

bool ValidManager(HMGR manager) {
    RegistryLock lock;
    return Managers().IsOpen(reinterpret_cast<uintptr_t>(manager));
}

HCTX DefaultContextOf(HMGR manager, UINT device, BOOL system) {
    if (!ValidManager(manager) || device != 0) return nullptr;
    return reinterpret_cast<HCTX>(DefaultContextHandle(system != FALSE));
}

}  // namespace

extern "C" {

HMGR WINAPI WTMgrOpen(HWND, UINT) {
    RegistryLock lock;
    return reinterpret_cast<HMGR>(Managers().Open());
}

BOOL WINAPI WTMgrClose(HMGR manager) {
    RegistryLock lock;
    return Managers().Close(reinterpret_cast<uintptr_t>(manager));
}

BOOL WINAPI WTMgrContextEnum(HMGR manager, WTENUMPROC callback, LPARAM data) {
    if (!ValidManager(manager) || callback == nullptr) return FALSE;
    std::vector<uintptr_t> handles;
    {
        RegistryLock lock;
        for (const auto& context : OpenContexts()) handles.push_back(context->handle);
    }
    // Called without the lock: the callback may use the contexts it is given.
    for (uintptr_t handle : handles)
        if (!callback(reinterpret_cast<HCTX>(handle), data)) break;
    return TRUE;
}

HWND WINAPI WTMgrContextOwner(HMGR manager, HCTX handle) {
    if (!ValidManager(manager)) return nullptr;
    RegistryLock lock;
    const OpenContext* context = FindContext(handle);
    return context != nullptr ? context->window : nullptr;
}

HCTX WINAPI WTMgrDefContext(HMGR manager, BOOL system) {
    return DefaultContextOf(manager, 0, system);
}

HCTX WINAPI WTMgrDefContextEx(HMGR manager, UINT device, BOOL system) {
    return DefaultContextOf(manager, device, system);
}

UINT WINAPI WTMgrDeviceConfig(HMGR, UINT, HWND) {
    return 0;  // WTDC_NONE: the settings program is the tablet's configuration
}

BOOL WINAPI WTMgrExt(HMGR, UINT, LPVOID) {
    return FALSE;
}
BOOL WINAPI WTMgrCsrEnable(HMGR, UINT, BOOL) {
    return FALSE;
}
BOOL WINAPI WTMgrCsrButtonMap(HMGR, UINT, LPBYTE, LPBYTE) {
    return FALSE;
}
BOOL WINAPI WTMgrCsrPressureBtnMarks(HMGR, UINT, DWORD, DWORD) {
    return FALSE;
}
BOOL WINAPI WTMgrCsrPressureBtnMarksEx(HMGR, UINT, UINT*, UINT*) {
    return FALSE;
}
BOOL WINAPI WTMgrCsrPressureResponse(HMGR, UINT, UINT*, UINT*) {
    return FALSE;
}
BOOL WINAPI WTMgrCsrExt(HMGR, UINT, UINT, LPVOID) {
    return FALSE;
}
BOOL WINAPI WTMgrConfigReplaceExA(HMGR, BOOL, LPSTR, LPSTR) {
    return FALSE;
}
BOOL WINAPI WTMgrConfigReplaceExW(HMGR, BOOL, LPWSTR, LPSTR) {
    return FALSE;
}
HWTHOOK WINAPI WTMgrPacketHookExA(HMGR, int, LPSTR, LPSTR) {
    return nullptr;
}
HWTHOOK WINAPI WTMgrPacketHookExW(HMGR, int, LPWSTR, LPSTR) {
    return nullptr;
}
BOOL WINAPI WTMgrPacketUnhook(HWTHOOK) {
    return FALSE;
}
LRESULT WINAPI WTMgrPacketHookNext(HWTHOOK, int, WPARAM, LPARAM) {
    return 0;
}

}  // extern "C"
