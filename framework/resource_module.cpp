/*
 * Keeps the module that resources are loaded from: the one set last, or until then the module that
 * holds this code, found from the address of AfxGetResourceHandle.
 */
#include "resource_module.h"

namespace {

HINSTANCE g_resourceModule = nullptr;

HINSTANCE ModuleOfThisCode() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&AfxGetResourceHandle), &module);
    return module;
}

}  // namespace

HINSTANCE AfxGetResourceHandle() {
    if (g_resourceModule == nullptr) g_resourceModule = ModuleOfThisCode();
    return g_resourceModule;
}

void AfxSetResourceHandle(HINSTANCE module) {
    g_resourceModule = module;
}
