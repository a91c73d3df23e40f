/*
 * Decides under which name the Wintab control block lives and opens it by that name.
 * FreshWintabControlBlockName builds a new name from eight random bytes, or, when the system
 * random source cannot be loaded, from the performance counter mixed with the process id and tick
 * count. PublishWintabControlBlockName stores that name as a REG_SZ value under
 * HKEY_LOCAL_MACHINE, or deletes the value when given nullptr. OpenWintabControlBlock reads the
 * value through PublishedName and tries that mapping first, then falls back to the standard name
 * through OpenServiceObject.
 */
#include "wintab_control_block_place.h"

#include <cstdio>
#include <cstring>

#include "object_names.h"
#include "service_object_open.h"

namespace pz {
namespace {

// Covers the terminator: PublishedName reads at most 127 bytes, so the buffer stays NUL-terminated
// even if the stored value lacks one.
constexpr DWORD kMaxNameLength = 128;

// The system's random source (advapi32's RtlGenRandom), looked up at run time.
bool RandomBytes(void* bytes, ULONG size) {
    using GenRandom = BOOLEAN(WINAPI*)(void*, ULONG);
    HMODULE advapi = LoadLibraryA("advapi32.dll");
    auto generate =
        advapi == nullptr
            ? nullptr
            : reinterpret_cast<GenRandom>(reinterpret_cast<void*>(GetProcAddress(advapi, "SystemFunction036")));
    // False when advapi32 or the export cannot be found or the generator reports failure; the
    // caller then falls back to its own mix.
    return generate != nullptr && generate(bytes, size);
}

std::string PublishedName() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kWintabControlBlockKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
    char name[kMaxNameLength] = {};
    // One byte short of the buffer, leaving the last zero-initialised byte as the terminator.
    DWORD size = sizeof name - 1;
    DWORD type = 0;
    const bool read = RegQueryValueExA(key, kWintabControlBlockValue, nullptr, &type, reinterpret_cast<BYTE*>(name),
                                       &size) == ERROR_SUCCESS &&
                      type == REG_SZ;
    RegCloseKey(key);
    return read ? std::string(name) : std::string();
}

}  // namespace

std::string FreshWintabControlBlockName() {
    unsigned char bytes[8] = {};
    if (!RandomBytes(bytes, sizeof bytes)) {
        LARGE_INTEGER now{};
        QueryPerformanceCounter(&now);
        // Counter halves and process and tick values are XORed so two services started in the same
        // tick still differ by process id.
        const DWORD mix[2] = {now.LowPart ^ GetCurrentProcessId(), now.HighPart ^ GetTickCount()};
        static_assert(sizeof mix == sizeof bytes, "eight bytes");
        std::memcpy(bytes, mix, sizeof bytes);
    }
    char suffix[2 * sizeof bytes + 1] = {};
    // Each byte becomes two upper-case hex digits, so eight bytes give 16 characters; snprintf
    // writes three bytes, and the next byte overwrites the NUL. Bytes 0A FF give "0AFF".
    for (size_t i = 0; i < sizeof bytes; ++i) std::snprintf(suffix + 2 * i, 3, "%02X", bytes[i]);
    return std::string(kWintabControlBlockName) + "-" + suffix;
}

bool PublishWintabControlBlockName(const char* name) {
    HKEY key = nullptr;
    if (name == nullptr) {
        // Without the key nothing was ever published, so there is nothing to remove.
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kWintabControlBlockKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
            return true;  // nothing named
        const LONG removed = RegDeleteValueA(key, kWintabControlBlockValue);
        RegCloseKey(key);
        // A value that is already gone also counts as success, so unpublishing can be repeated.
        return removed == ERROR_SUCCESS || removed == ERROR_FILE_NOT_FOUND;
    }
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kWintabControlBlockKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const LONG written = RegSetValueExA(key, kWintabControlBlockValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(name),
                                        static_cast<DWORD>(std::strlen(name) + 1));
    RegCloseKey(key);
    return written == ERROR_SUCCESS;
}

HANDLE OpenWintabControlBlock(DWORD access) {
    const std::string published = PublishedName();
    if (!published.empty())
        if (HANDLE block = OpenFileMappingA(access, FALSE, published.c_str())) return block;
    return OpenServiceObject(ServiceObjectKind::kMapping, kWintabControlBlockName, access);
}

}  // namespace pz
