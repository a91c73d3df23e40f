/*
 * Loads the probe library under one or two names and calls its EnumUsbID into a zeroed entry
 * buffer. The returned count goes to MatchSupportedTablet, and the library is freed before the
 * answer is returned.
 */
#include "usb_probe_library.h"

#include <windows.h>

#include "usb_probe.h"

namespace pz {
namespace {

// EnumUsbID's contract: cdecl, a buffer of 32 entries, the count filled.
using EnumUsbIdFunction = int(__cdecl*)(UsbId* entries);

HMODULE LoadProbeLibrary(ProbeLibraryNames names) {
    HMODULE library = LoadLibraryA("KtUsbChk.dll");
    // The second name is tried only when the caller asks for the fallback and the first load
    // failed.
    if (library == nullptr && names == ProbeLibraryNames::kWithFallback) library = LoadLibraryA("KtUsbChk32.dll");
    return library;
}

}  // namespace

bool ProbeSupportedTablet(ProbeLibraryNames names) {
    HMODULE library = LoadProbeLibrary(names);
    if (library == nullptr) return false;
    bool present = false;
    if (auto enumerate =
            reinterpret_cast<EnumUsbIdFunction>(reinterpret_cast<void*>(GetProcAddress(library, "EnumUsbID")))) {
        // The buffer is zeroed so that entries the library leaves unfilled hold no stale bytes.
        UsbId entries[kUsbProbeEntries] = {};
        present = MatchSupportedTablet(entries, enumerate(entries));
    }
    FreeLibrary(library);
    return present;
}

}  // namespace pz
