/*
 * Creates a paging-file block with the given security, or with ObjectSecurity, and retries with
 * default security when that first attempt fails.
 */
#include "shared_block.h"

#include "object_security.h"

namespace pz {

HANDLE CreateSharedBlock(const char* name, DWORD size) {
    return CreateSharedBlock(name, size, ObjectSecurity);
}

HANDLE CreateSharedBlock(const char* name, DWORD size, SECURITY_ATTRIBUTES& security) {
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, &security, PAGE_READWRITE, 0, size, name);
    if (mapping == nullptr) mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name);
    return mapping;
}

}  // namespace pz
