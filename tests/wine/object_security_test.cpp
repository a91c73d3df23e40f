// The DACLs that the widened object security leaves on the process and on the blocks created with it,
// read back through the real security API.
#include <windows.h>

#include <sddl.h>  // after windows.h, which it needs

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_security.h"
#include "read_only_block.h"
#include "shared_block.h"

namespace {

constexpr DWORD kAllProcessAccess = 0x1F0FFF;

struct Entry {
    BYTE type;
    DWORD mask;
    std::string sid;
    bool operator==(const Entry& o) const { return type == o.type && mask == o.mask && sid == o.sid; }
};

std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{type " << int(e.type) << ", mask 0x" << std::hex << e.mask << std::dec << ", " << e.sid << "}";
}

std::string SidText(PSID sid) {
    char* text = nullptr;
    if (!ConvertSidToStringSidA(sid, &text)) return "?";
    std::string result = text;
    LocalFree(text);
    return result;
}

// The DACL of a kernel object as entries; `present` is false for a descriptor without one.
std::vector<Entry> ReadDacl(HANDLE object, bool* isNull = nullptr) {
    DWORD needed = 0;
    GetKernelObjectSecurity(object, DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    EXPECT_TRUE(GetKernelObjectSecurity(object, DACL_SECURITY_INFORMATION, buffer.data(), needed, &needed));
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    EXPECT_TRUE(GetSecurityDescriptorDacl(buffer.data(), &present, &dacl, &defaulted));
    if (isNull) *isNull = !present || dacl == nullptr;
    std::vector<Entry> entries;
    for (DWORD i = 0; dacl != nullptr && i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        EXPECT_TRUE(GetAce(dacl, i, &ace));
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        // Every entry is read through the access-allowed layout. The header type is recorded too,
        // so an entry of another type makes the comparison fail instead of passing for an allowed
        // one.
        entries.push_back({allowed->Header.AceType, allowed->Mask, SidText(&allowed->SidStart)});
    }
    return entries;
}

// Replaces the test process's DACL: entries given as SDDL SIDs, or no DACL at all when `none` is set.
void SetProcessDacl(const std::vector<Entry>& entries, bool none = false) {
    // The 1024-byte buffer caps how many entries a case can install. If the ACL runs out of room,
    // AddAccessAllowedAce fails and the assertion stops the test.
    std::vector<BYTE> aclBuffer(1024);
    auto* acl = reinterpret_cast<PACL>(aclBuffer.data());
    ASSERT_TRUE(InitializeAcl(acl, static_cast<DWORD>(aclBuffer.size()), ACL_REVISION));
    for (const Entry& e : entries) {
        PSID sid = nullptr;
        ASSERT_TRUE(ConvertStringSidToSidA(e.sid.c_str(), &sid));
        ASSERT_TRUE(AddAccessAllowedAce(acl, ACL_REVISION, e.mask, sid));
        LocalFree(sid);
    }
    SECURITY_DESCRIPTOR descriptor;
    ASSERT_TRUE(InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION));
    // With `none` set, the DACL is marked present but is a null pointer. This is the null-DACL
    // state the NoDacl case starts from.
    ASSERT_TRUE(SetSecurityDescriptorDacl(&descriptor, TRUE, none ? nullptr : acl, FALSE));
    // The new DACL stays on the test process after the test ends. Each test that depends on the
    // process DACL therefore installs its own first.
    ASSERT_TRUE(SetKernelObjectSecurity(GetCurrentProcess(), DACL_SECURITY_INFORMATION, &descriptor));
}

std::string BlockName(const char* what) {
    // The process id keeps block names from colliding between test runs that happen at the same
    // time.
    return std::string("PzSecurityTest") + what + std::to_string(GetCurrentProcessId());
}

const Entry kSystem{ACCESS_ALLOWED_ACE_TYPE, kAllProcessAccess, "S-1-5-18"};
const Entry kAdministrators{ACCESS_ALLOWED_ACE_TYPE, kAllProcessAccess, "S-1-5-32-544"};
const Entry kOldEveryone{ACCESS_ALLOWED_ACE_TYPE, kAllProcessAccess, "S-1-1-0"};

Entry Everyone(DWORD mask) {
    return {ACCESS_ALLOWED_ACE_TYPE, mask, "S-1-1-0"};
}

// `before` is installed on the process and `noDacl` replaces it with a null DACL. `kept` is the
// expected prefix that the widened process DACL and the block DACL both start with.
struct DaclCase {
    const char* name;
    bool noDacl;
    std::vector<Entry> before;
    std::vector<Entry> kept;  // the process's entries that survive, in order
};

// Gives gtest the case name to print instead of dumping the struct's bytes.
void PrintTo(const DaclCase& c, std::ostream* out) {
    *out << c.name;
}

class WidenedSecurity : public ::testing::TestWithParam<DaclCase> {
  protected:
    // Releases what WidenObjectSecurity built into the shared record, once per case.
    void TearDown() override { pz::FreeObjectSecurity(pz::ObjectSecurity); }
};

TEST_P(WidenedSecurity, ProcessAndBlockGetTheirOwnEveryoneEntryAfterTheProcessEntries) {
    const DaclCase& c = GetParam();
    SetProcessDacl(c.before, c.noDacl);
    // WidenObjectSecurity must succeed even for the null-DACL and empty cases. It also fills in
    // the length and non-inheritable handle fields checked below.
    ASSERT_TRUE(pz::WidenObjectSecurity(pz::ObjectSecurity, pz::kTabletServiceProcessAccess, pz::kSharedBlockAccess));
    EXPECT_EQ(pz::ObjectSecurity.nLength, sizeof(SECURITY_ATTRIBUTES));
    EXPECT_FALSE(pz::ObjectSecurity.bInheritHandle);

    // The expected process DACL is the kept entries in order, then one narrow Everyone entry. For
    // EarlierEveryone, {System, Everyone all-access, Administrators} becomes {System,
    // Administrators, Everyone SYNCHRONIZE}.
    std::vector<Entry> process = c.kept;
    process.push_back(Everyone(SYNCHRONIZE));
    EXPECT_EQ(ReadDacl(GetCurrentProcess()), process);

    // No attributes are passed here. The expected DACL shows that the two-argument form creates
    // the block with the widened shared record.
    HANDLE block = pz::CreateSharedBlock(BlockName(c.name).c_str(), 512);
    ASSERT_NE(block, nullptr);
    std::vector<Entry> blockEntries = c.kept;
    blockEntries.push_back(Everyone(FILE_MAP_READ | FILE_MAP_WRITE));
    EXPECT_EQ(ReadDacl(block), blockEntries);
    CloseHandle(block);
}

// The case name becomes the test-name suffix, so each name must stay a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    ProcessDacls, WidenedSecurity,
    ::testing::Values(
        DaclCase{"NoDacl", true, {}, {}}, DaclCase{"Empty", false, {}, {}},
        DaclCase{"TwoEntries", false, {kSystem, kAdministrators}, {kSystem, kAdministrators}},
        // An earlier all-access Everyone entry is replaced, not kept beside the narrow one.
        DaclCase{"EarlierEveryone", false, {kSystem, kOldEveryone, kAdministrators}, {kSystem, kAdministrators}}),
    [](const ::testing::TestParamInfo<DaclCase>& info) { return std::string(info.param.name); });

TEST(ObjectSecurity, TheBrokerGrantEveryoneEntryJoinsAnotherProcesssOwnEntries) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    char command[] = "cmd.exe /c exit";
    // The child starts suspended so it does nothing while its DACL is read and changed. It is
    // terminated at the end because it never resumes.
    ASSERT_TRUE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr,
                               nullptr, &startup, &child));
    // The child's own entries, read before the grant, are the expected prefix.
    std::vector<Entry> expected = ReadDacl(child.hProcess);
    ASSERT_TRUE(pz::GrantEveryoneOnProcess(child.hProcess, pz::kHandleBrokerProcessAccess));
    ASSERT_TRUE(pz::GrantEveryoneOnProcess(child.hProcess, pz::kHandleBrokerProcessAccess));  // not stacked
    // The grant is applied twice but expected once: the second grant must not add another Everyone
    // entry.
    expected.push_back(Everyone(PROCESS_DUP_HANDLE | SYNCHRONIZE));
    EXPECT_EQ(ReadDacl(child.hProcess), expected);
    TerminateProcess(child.hProcess, 0);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
}

// The one entry of each narrow descriptor, and what an opener by name then gets: the creator's own handle
// keeps full access, but nobody, not even the creator's account, opens the read-only block for writing.
TEST(ObjectSecurity, NarrowDescriptorsCarryTheirOneEntryOnly) {
    SECURITY_ATTRIBUTES readOnly{}, userOnly{};
    // Each narrow descriptor is built separately and freed at the end, apart from the shared
    // record.
    ASSERT_TRUE(pz::BuildEveryoneOnlySecurity(readOnly, pz::kReadOnlyBlockAccess));
    ASSERT_TRUE(pz::BuildUserOnlySecurity(userOnly, pz::kSharedBlockAccess));
    const std::string readOnlyName = BlockName("ReadOnly"), userOnlyName = BlockName("UserOnly");
    HANDLE readBlock = pz::CreateSharedBlock(readOnlyName.c_str(), 512, readOnly);
    HANDLE userBlock = pz::CreateSharedBlock(userOnlyName.c_str(), 512, userOnly);
    ASSERT_NE(readBlock, nullptr);
    ASSERT_NE(userBlock, nullptr);
    EXPECT_EQ(ReadDacl(readBlock), (std::vector<Entry>{Everyone(FILE_MAP_READ)}));

    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    // TOKEN_USER and its SID must fit in 256 bytes, or GetTokenInformation fails and the assertion
    // stops the test.
    BYTE user[256];
    DWORD needed = 0;
    ASSERT_TRUE(GetTokenInformation(token, TokenUser, user, sizeof user, &needed));
    CloseHandle(token);
    const std::string userSid = SidText(reinterpret_cast<TOKEN_USER*>(user)->User.Sid);
    EXPECT_EQ(ReadDacl(userBlock),
              (std::vector<Entry>{{ACCESS_ALLOWED_ACE_TYPE, FILE_MAP_READ | FILE_MAP_WRITE, userSid}}));

    // Mapping for write through the creator's own handle must succeed even though the DACL grants
    // only read. Opening by name at 245 is checked against the DACL and must fail for write.
    void* view = MapViewOfFile(readBlock, FILE_MAP_WRITE, 0, 0, 0);
    EXPECT_NE(view, nullptr) << "the creator's handle";
    if (view != nullptr) UnmapViewOfFile(view);
    EXPECT_EQ(OpenFileMappingA(FILE_MAP_WRITE, FALSE, readOnlyName.c_str()), nullptr);
    HANDLE reader = OpenFileMappingA(FILE_MAP_READ, FALSE, readOnlyName.c_str());
    EXPECT_NE(reader, nullptr);
    if (reader != nullptr) CloseHandle(reader);
    for (HANDLE handle : {readBlock, userBlock}) CloseHandle(handle);
    pz::FreeObjectSecurity(readOnly);
    pz::FreeObjectSecurity(userOnly);
}

// A block that exists before its creator makes it is someone else's, who may keep a writable view of it
// whatever its descriptor says later: it is refused, writable or read-only, and left as it was.
TEST(ObjectSecurity, AReadOnlyBlockThatExistsAlreadyIsRefused) {
    // Runs once with an earlier holder that is read-only and once with one that is writable with
    // default security. Both must make CreateReadOnlyBlock refuse the name.
    for (const bool earlierWasWide : {false, true}) {
        const std::string name = BlockName(earlierWasWide ? "WideLeft" : "ReadOnlyLeft");
        HANDLE earlier = earlierWasWide
                             ? CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 64, name.c_str())
                             : pz::CreateReadOnlyBlock(name.c_str(), 64);
        ASSERT_NE(earlier, nullptr);
        // Clearing the last error first makes the ERROR_ALREADY_EXISTS check apply only to the
        // refused call.
        SetLastError(0);
        EXPECT_EQ(pz::CreateReadOnlyBlock(name.c_str(), 64), nullptr) << "earlier block wide: " << earlierWasWide;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
        if (earlierWasWide) {
            HANDLE writer = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name.c_str());
            EXPECT_NE(writer, nullptr) << "its descriptor is left as it was";
            if (writer != nullptr) CloseHandle(writer);
        }
        // Closing the only other handle frees the name, so the fresh creation below must succeed.
        CloseHandle(earlier);
        HANDLE fresh = pz::CreateReadOnlyBlock(name.c_str(), 64);
        EXPECT_NE(fresh, nullptr) << "once nobody holds it, the name is free";
        if (fresh != nullptr) CloseHandle(fresh);
    }
}

TEST(ObjectSecurity, BuildingObjectSecurityLeavesTheProcessAlone) {
    SetProcessDacl({kSystem, kAdministrators});
    SECURITY_ATTRIBUTES attributes{};
    // Unlike WidenObjectSecurity, this builds a descriptor from the process's entries plus
    // Everyone with the given mask, without writing the process DACL.
    ASSERT_TRUE(pz::BuildObjectSecurity(attributes, EVENT_MODIFY_STATE));
    EXPECT_EQ(ReadDacl(GetCurrentProcess()), (std::vector<Entry>{kSystem, kAdministrators}));
    HANDLE event = CreateEventA(&attributes, TRUE, FALSE, BlockName("Event").c_str());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(ReadDacl(event), (std::vector<Entry>{kSystem, kAdministrators, Everyone(EVENT_MODIFY_STATE)}));
    CloseHandle(event);
    pz::FreeObjectSecurity(attributes);
}

TEST(ObjectSecurity, ABlockIsStillCreatedWhenTheWidenedSecurityIsRefused) {
    BYTE invalidDescriptor[64] = {};  // revision 0: no valid descriptor
    // The shared record is pointed at a local buffer that the kernel refuses. The direct
    // CreateFileMappingA call proves the refusal, and CreateSharedBlock must still return a block.
    pz::ObjectSecurity = {sizeof(SECURITY_ATTRIBUTES), invalidDescriptor, FALSE};
    ASSERT_EQ(CreateFileMappingA(INVALID_HANDLE_VALUE, &pz::ObjectSecurity, PAGE_READWRITE, 0, 512,
                                 BlockName("Refused").c_str()),
              nullptr);
    HANDLE block = pz::CreateSharedBlock(BlockName("Fallback").c_str(), 512);
    // The record is reset before the assertion, which returns early on failure. Otherwise it could
    // keep pointing into this finished stack frame for later tests.
    pz::ObjectSecurity = {};
    ASSERT_NE(block, nullptr);
    CloseHandle(block);
}

TEST(ObjectSecurity, TheZeroRecordCreatesWithDefaultSecurity) {
    // This test depends on the shared record being all zero here. With no descriptor, the block
    // gets default security.
    ASSERT_EQ(pz::ObjectSecurity.lpSecurityDescriptor, nullptr);
    HANDLE block = pz::CreateSharedBlock(BlockName("Default").c_str(), 512);
    ASSERT_NE(block, nullptr);
    CloseHandle(block);
}

}  // namespace
