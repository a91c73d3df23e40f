#include "read_only_block.h"

#include "object_security.h"

namespace pz {
namespace {

// Default security: the creator's account alone; never the wider descriptor of the other blocks.
HANDLE CreateWithDefaultSecurity(const char* name, DWORD size) {
    return CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name);
}

// Only a block this call made is the caller's alone.
HANDLE RefuseExisting(HANDLE block) {
    if (block == nullptr || GetLastError() != ERROR_ALREADY_EXISTS) return block;
    CloseHandle(block);
    SetLastError(ERROR_ALREADY_EXISTS);
    return nullptr;
}

}  // namespace

HANDLE CreateReadOnlyBlock(const char* name, DWORD size) {
    SECURITY_ATTRIBUTES readOnly{};
    if (!BuildEveryoneOnlySecurity(readOnly, kReadOnlyBlockAccess))
        return RefuseExisting(CreateWithDefaultSecurity(name, size));
    HANDLE block = CreateFileMappingA(INVALID_HANDLE_VALUE, &readOnly, PAGE_READWRITE, 0, size, name);
    const DWORD error = GetLastError();
    FreeObjectSecurity(readOnly);
    if (block == nullptr && error == ERROR_ACCESS_DENIED) {  // another's block that refuses us
        SetLastError(ERROR_ALREADY_EXISTS);
        return nullptr;
    }
    if (block == nullptr) return RefuseExisting(CreateWithDefaultSecurity(name, size));
    SetLastError(error);
    return RefuseExisting(block);
}

}  // namespace pz
