#include "read_only_block.h"

#include "object_security.h"

namespace pz {
namespace {

// Default security: the creator's account alone; never the wider descriptor of the other blocks.
HANDLE CreateWithDefaultSecurity(const char* name, DWORD size) {
    return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name);
}

bool SetDacl(HANDLE object, const SECURITY_ATTRIBUTES& security) {
    return SetKernelObjectSecurity(object, DACL_SECURITY_INFORMATION,
                                   static_cast<PSECURITY_DESCRIPTOR>(security.lpSecurityDescriptor)) != FALSE;
}

// An existing block whose read-only descriptor refuses even its owner a writable open: the owner may
// still rewrite the descriptor, so it admits its own user for one open and restores the descriptor.
HANDLE ReopenAsOwner(const char* name, const SECURITY_ATTRIBUTES& readOnly) {
    HANDLE door = OpenFileMappingA(WRITE_DAC, FALSE, name);
    if (door == nullptr) return nullptr;
    SECURITY_ATTRIBUTES ownerOnly{};
    HANDLE block = nullptr;
    if (BuildUserOnlySecurity(ownerOnly, kSharedBlockAccess) && SetDacl(door, ownerOnly)) {
        block = OpenFileMappingA(kSharedBlockAccess, FALSE, name);
        SetDacl(door, readOnly);
    }
    FreeObjectSecurity(ownerOnly);
    CloseHandle(door);
    return block;
}

}  // namespace

HANDLE CreateReadOnlyBlock(const char* name, DWORD size) {
    SECURITY_ATTRIBUTES readOnly{};
    if (!BuildEveryoneOnlySecurity(readOnly, kReadOnlyBlockAccess)) return CreateWithDefaultSecurity(name, size);
    HANDLE block = CreateFileMappingA(INVALID_HANDLE_VALUE, &readOnly, PAGE_READWRITE, 0, size, name);
    if (block != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        // Made by an earlier run, perhaps with a wider descriptor: it gets the read-only one now.
        SetDacl(block, readOnly);
    } else if (block == nullptr && GetLastError() == ERROR_ACCESS_DENIED) {
        block = ReopenAsOwner(name, readOnly);
    }
    if (block == nullptr) block = CreateWithDefaultSecurity(name, size);
    FreeObjectSecurity(readOnly);
    return block;
}

}  // namespace pz
