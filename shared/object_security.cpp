/*
 * Builds DACLs and security descriptors for this process and its shared kernel objects in blocks
 * from the process heap. The process-based functions read the current DACL through WithProcessDacl
 * and rebuild it with AppendEveryone. That keeps the process's own entries in order, drops earlier
 * Everyone allow entries and adds one new Everyone entry at the end. The result is either written
 * back to the process through an absolute descriptor or copied into a self-relative descriptor
 * placed in a SECURITY_ATTRIBUTES. The single-entry builders skip the process DACL. Each
 * descriptor put into attributes is a heap block that FreeObjectSecurity releases before it is
 * replaced or cleared.
 */
#include "object_security.h"

namespace pz {

// Zero-initialized, so until it is filled lpSecurityDescriptor is null and FreeObjectSecurity has
// nothing to release.
SECURITY_ATTRIBUTES ObjectSecurity{};

namespace {

void* HeapZeroAlloc(DWORD size) {
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
}

void HeapRelease(void* memory) {
    // Accepts null so that failure paths can release without checking first.
    if (memory != nullptr) HeapFree(GetProcessHeap(), 0, memory);
}

// S-1-1-0 in a caller's buffer.
struct EveryoneSid {
    EveryoneSid() {
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        // The world SID has one subauthority, whose value is set to the world RID on the next
        // line.
        InitializeSid(sid(), &world, 1);
        *GetSidSubAuthority(sid(), 0) = SECURITY_WORLD_RID;
    }
    PSID sid() { return buffer; }
    // Large enough for any SID, so the one-subauthority world SID always fits.
    BYTE buffer[SECURITY_MAX_SID_SIZE] = {};
};

// A process's security descriptor with its DACL, on the heap; nullptr on failure.
PSECURITY_DESCRIPTOR ReadProcessDacl(HANDLE process) {
    DWORD needed = 0;
    // A size probe with no buffer: it should fail with ERROR_INSUFFICIENT_BUFFER and report
    // `needed`, and any other outcome means the DACL cannot be read.
    GetKernelObjectSecurity(process, DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed == 0) return nullptr;
    PSECURITY_DESCRIPTOR descriptor = HeapZeroAlloc(needed);
    if (descriptor == nullptr) return nullptr;
    if (!GetKernelObjectSecurity(process, DACL_SECURITY_INFORMATION, descriptor, needed, &needed)) {
        HeapRelease(descriptor);
        return nullptr;
    }
    return descriptor;
}

bool IsEveryoneEntry(const ACE_HEADER* entry, PSID everyone) {
    // Deny entries and other types naming Everyone are not matched, so AppendEveryone keeps them.
    if (entry->AceType != ACCESS_ALLOWED_ACE_TYPE) return false;
    const auto* allowed = reinterpret_cast<const ACCESS_ALLOWED_ACE*>(entry);
    // SidStart is the first DWORD of the SID stored inline in the entry; the const_cast only
    // satisfies EqualSid's non-const parameter.
    return EqualSid(const_cast<DWORD*>(&allowed->SidStart), everyone) != FALSE;
}

// A heap ACL with the entries of `source` (which may be absent) in their order, except Everyone's,
// followed by one entry allowing Everyone `access`.
PACL AppendEveryone(PACL source, PSID everyone, DWORD access) {
    ACL_SIZE_INFORMATION info{};
    // With no source ACL the copy is sized for the bare header and zero entries.
    info.AclBytesInUse = sizeof(ACL);
    if (source != nullptr && !GetAclInformation(source, &info, sizeof info, AclSizeInformation)) return nullptr;
    // The allow entry's struct already holds the SID's first DWORD, so that DWORD is taken off and
    // the full SID length added. For the 12-byte world SID the entry is 12 - 4 + 12 = 20 bytes, so
    // an empty source gives 8 + 20 = 28.
    const DWORD size = info.AclBytesInUse + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(everyone);
    auto* acl = static_cast<PACL>(HeapZeroAlloc(size));
    if (acl == nullptr) return nullptr;
    bool ok = InitializeAcl(acl, size, ACL_REVISION) != FALSE;
    for (DWORD i = 0; ok && source != nullptr && i < info.AceCount; ++i) {
        void* entry = nullptr;
        ok = GetAce(source, i, &entry) != FALSE;
        auto* header = static_cast<ACE_HEADER*>(entry);
        // MAXDWORD appends at the end, so copied entries keep their order.
        if (ok && !IsEveryoneEntry(header, everyone)) ok = AddAce(acl, ACL_REVISION, MAXDWORD, entry, header->AceSize);
    }
    // The new Everyone entry goes after every copied entry, deny entries included.
    if (ok) ok = AddAccessAllowedAce(acl, ACL_REVISION, access, everyone) != FALSE;
    if (ok) return acl;
    HeapRelease(acl);
    return nullptr;
}

// An absolute descriptor pointing at `dacl`.
bool DescribeDacl(SECURITY_DESCRIPTOR& descriptor, PACL dacl) {
    return InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
           SetSecurityDescriptorDacl(&descriptor, TRUE, dacl, FALSE);
}

// A self-relative heap copy of a descriptor holding just `dacl`, which stays valid after the ACL is freed.
PSECURITY_DESCRIPTOR SelfRelativeDescriptor(PACL dacl) {
    SECURITY_DESCRIPTOR absolute;
    if (!DescribeDacl(absolute, dacl)) return nullptr;
    DWORD size = 0;
    MakeSelfRelativeSD(&absolute, nullptr, &size);
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return nullptr;
    PSECURITY_DESCRIPTOR relative = HeapZeroAlloc(size);
    if (relative != nullptr && MakeSelfRelativeSD(&absolute, relative, &size)) return relative;
    HeapRelease(relative);
    return nullptr;
}

// Runs `use` on a process's DACL (nullptr when it has none) and the Everyone SID.
template <typename Use>
bool WithProcessDacl(HANDLE process, Use use) {
    EveryoneSid everyone;
    PSECURITY_DESCRIPTOR current = ReadProcessDacl(process);
    // With no readable descriptor `use` never runs and the result is false.
    if (current == nullptr) return false;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    bool ok = GetSecurityDescriptorDacl(current, &present, &dacl, &defaulted) != FALSE;
    // A DACL marked absent is passed as nullptr, so AppendEveryone starts from an empty ACL.
    if (ok) ok = use(present ? dacl : nullptr, everyone.sid());
    HeapRelease(current);
    return ok;
}

bool SetProcessEveryoneAccess(HANDLE process, PACL dacl, PSID everyone, DWORD access) {
    PACL widened = AppendEveryone(dacl, everyone, access);
    if (widened == nullptr) return false;
    SECURITY_DESCRIPTOR descriptor;
    const bool ok =
        DescribeDacl(descriptor, widened) && SetKernelObjectSecurity(process, DACL_SECURITY_INFORMATION, &descriptor);
    HeapRelease(widened);
    return ok;
}

// Hands `objectDacl` (freed here) to `attributes` as a self-relative descriptor.
bool FillAttributes(SECURITY_ATTRIBUTES& attributes, PACL objectDacl) {
    if (objectDacl == nullptr) return false;
    PSECURITY_DESCRIPTOR descriptor = SelfRelativeDescriptor(objectDacl);
    // Freed on every path, so the caller gives up the ACL even when the function fails.
    HeapRelease(objectDacl);
    if (descriptor == nullptr) return false;
    // The old descriptor is released only once the new one exists, so on failure `attributes`
    // keeps its old value.
    FreeObjectSecurity(attributes);
    attributes.nLength = sizeof attributes;
    attributes.lpSecurityDescriptor = descriptor;
    attributes.bInheritHandle = FALSE;
    return true;
}

bool FillObjectSecurity(SECURITY_ATTRIBUTES& attributes, PACL dacl, PSID everyone, DWORD access) {
    return FillAttributes(attributes, AppendEveryone(dacl, everyone, access));
}

// A heap ACL with one entry allowing `sid` `access`.
PACL SingleEntryAcl(PSID sid, DWORD access) {
    const DWORD size = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(sid);
    auto* acl = static_cast<PACL>(HeapZeroAlloc(size));
    if (acl != nullptr && InitializeAcl(acl, size, ACL_REVISION) && AddAccessAllowedAce(acl, ACL_REVISION, access, sid))
        return acl;
    HeapRelease(acl);
    return nullptr;
}

// The user of this process's token, copied into `buffer`.
bool ReadTokenUser(BYTE (&buffer)[SECURITY_MAX_SID_SIZE]) {
    HANDLE token = nullptr;
    // TOKEN_QUERY is the access GetTokenInformation needs for TokenUser.
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    union {
        TOKEN_USER user;
        // Gives room for the TOKEN_USER header plus the largest SID in one fixed buffer, so a
        // single call is enough.
        BYTE bytes[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    } info{};
    DWORD needed = 0;
    const bool ok = GetTokenInformation(token, TokenUser, &info, sizeof info, &needed) &&
                    CopySid(sizeof buffer, buffer, info.user.User.Sid);
    CloseHandle(token);
    return ok;
}

}  // namespace

bool WidenObjectSecurity(SECURITY_ATTRIBUTES& attributes, DWORD processAccess, DWORD objectAccess) {
    // The object descriptor is built from the same DACL the process had, not from the widened one.
    return WithProcessDacl(GetCurrentProcess(), [&](PACL dacl, PSID everyone) {
        return SetProcessEveryoneAccess(GetCurrentProcess(), dacl, everyone, processAccess) &&
               FillObjectSecurity(attributes, dacl, everyone, objectAccess);
    });
}

bool BuildObjectSecurity(SECURITY_ATTRIBUTES& attributes, DWORD objectAccess) {
    return WithProcessDacl(GetCurrentProcess(), [&](PACL dacl, PSID everyone) {
        return FillObjectSecurity(attributes, dacl, everyone, objectAccess);
    });
}

bool GrantEveryoneOnProcess(HANDLE process, DWORD access) {
    return WithProcessDacl(
        process, [&](PACL dacl, PSID everyone) { return SetProcessEveryoneAccess(process, dacl, everyone, access); });
}

bool BuildEveryoneOnlySecurity(SECURITY_ATTRIBUTES& attributes, DWORD access) {
    EveryoneSid everyone;
    // The Everyone SID lives in this stack frame; the ACL and then the self-relative descriptor
    // hold their own copies, so it need not outlive the call.
    return FillAttributes(attributes, SingleEntryAcl(everyone.sid(), access));
}

bool BuildUserOnlySecurity(SECURITY_ATTRIBUTES& attributes, DWORD access) {
    BYTE user[SECURITY_MAX_SID_SIZE] = {};
    return ReadTokenUser(user) && FillAttributes(attributes, SingleEntryAcl(user, access));
}

void FreeObjectSecurity(SECURITY_ATTRIBUTES& attributes) {
    HeapRelease(attributes.lpSecurityDescriptor);
    // Zeroed so that a later fill finds no old descriptor to free.
    attributes = SECURITY_ATTRIBUTES{};
}

}  // namespace pz
