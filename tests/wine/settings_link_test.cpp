// The service's settings link on real kernel objects: the block another process opens by name, the
// settings file loaded into it, and the defaults when the file is missing or held by another program.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "object_names.h"
#include "records.h"
#include "settings_link.h"

namespace {

// The process id in the name keeps two test runs from sharing a file. GetTempPathA's result ends
// in a backslash, so the name is simply appended.
std::string TempPath(const char* name) {
    char directory[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, directory);
    return std::string(directory) + name + std::to_string(GetCurrentProcessId());
}

// CREATE_ALWAYS truncates any earlier file. The byte count is checked only after CloseHandle, so
// the handle is released even on a short write.
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    ASSERT_EQ(written, bytes.size());
}

// Each word is stored low byte first. For example, {100, 7} becomes 64 00 07 00, so eight words
// make a 16-byte file.
std::vector<uint8_t> FileOf(std::initializer_list<uint16_t> words) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

// What a settings or tray program sees when it opens the block by name.
struct OpenedBlock {
    // The mapping handle is null when no block of that name exists, and then no view is mapped.
    // The view is read-only even though the mapping was opened for read and write.
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, pz::kControlPanelBlockName);
    const pz::ControlPanelBlock* block =
        mapping ? static_cast<const pz::ControlPanelBlock*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0)) : nullptr;
    // The view is unmapped before its mapping handle is closed.
    ~OpenedBlock() {
        if (block) UnmapViewOfFile(block);
        if (mapping) CloseHandle(mapping);
    }
};

class SettingsLink : public ::testing::Test {
  protected:
    void TearDown() override {
        pz::CloseSettingsLink();
        DeleteFileA(path.c_str());
    }
    std::string path = TempPath("PzTabletCfg");
};

TEST_F(SettingsLink, LoadsExactlyTheSixFieldsOfASixteenByteFile) {
    // Words 2 and 3 (0xBEEF, 0xCAFE) fill file bytes 4..7. Words 4..7 land in the four area
    // fields.
    WriteFileBytes(path, FileOf({100, 7, 0xBEEF, 0xCAFE, 1000, 1100, 9000, 7000}));
    ASSERT_EQ(pz::OpenSettingsLinkFrom(path.c_str()), pz::SettingsLoad::FromFile);
    ASSERT_NE(pz::SettingsView(), nullptr);

    OpenedBlock other;
    ASSERT_NE(other.block, nullptr);
    EXPECT_EQ(other.block->ServerProcessId, GetCurrentProcessId());
    // The service stores its own mapping handle value in the block, so another process sees a
    // nonzero value there.
    EXPECT_NE(other.block->ServerMappingHandle, 0u);
    const pz::SettingsRecord& r = other.block->Record;
    EXPECT_EQ(r.PressureLevel, 100);
    EXPECT_EQ(r.Reserved10, 7);
    EXPECT_EQ(r.PositionWindow, 0u);  // file bytes 4..7 never reach it
    EXPECT_EQ(r.AreaLeft, 1000);
    EXPECT_EQ(r.AreaTop, 1100);
    EXPECT_EQ(r.AreaRight, 9000);
    EXPECT_EQ(r.AreaBottom, 7000);
    // Everything after the six fields is zero.
    const auto* bytes = reinterpret_cast<const uint8_t*>(other.block);
    // The scan starts 8 bytes into the block, where the record is taken to begin. It then checks
    // every byte from ShowTrayIcon to the end of the block.
    for (size_t i = 8 + offsetof(pz::SettingsRecord, ShowTrayIcon); i < pz::kControlPanelBlockSize; ++i)
        ASSERT_EQ(bytes[i], 0) << "block offset " << i;
}

// A write made through a second, writable view opened by name must appear in the service's own
// view, because both views map one section.
TEST_F(SettingsLink, WritesOfAnotherProcessAreSeenThroughTheView) {
    WriteFileBytes(path, FileOf({100, 0, 0, 0, 0, 0, 10206, 7422}));
    ASSERT_EQ(pz::OpenSettingsLinkFrom(path.c_str()), pz::SettingsLoad::FromFile);
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, pz::kControlPanelBlockName);
    ASSERT_NE(mapping, nullptr);
    auto* block = static_cast<pz::ControlPanelBlock*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(block, nullptr);
    block->Record.AreaRight = 5000;
    EXPECT_EQ(pz::SettingsView()->Record.AreaRight, 5000);
    UnmapViewOfFile(block);
    CloseHandle(mapping);
}

void ExpectDefaults(const pz::SettingsRecord& r) {
    // These are the values a missing or unreadable file leaves: pressure 100 and area 0, 0, 10206,
    // 7422.
    EXPECT_EQ(r.PressureLevel, 100);
    EXPECT_EQ(r.AreaLeft, 0);
    EXPECT_EQ(r.AreaTop, 0);
    EXPECT_EQ(r.AreaRight, 10206);
    EXPECT_EQ(r.AreaBottom, 7422);
}

TEST_F(SettingsLink, AMissingFileGivesTheDefaultsAndTheBlockStaysUntilClosed) {
    EXPECT_EQ(pz::OpenSettingsLinkFrom(path.c_str()), pz::SettingsLoad::Defaults);
    {
        OpenedBlock other;
        ASSERT_NE(other.block, nullptr);
        ExpectDefaults(other.block->Record);
    }
    pz::CloseSettingsLink();
    EXPECT_EQ(pz::SettingsView(), nullptr);
    OpenedBlock gone;
    EXPECT_EQ(gone.mapping, nullptr);
}

// access and sharing are passed to the holder's CreateFileA. load is the result the loader must
// then report.
struct HolderCase {
    const char* name;
    DWORD access, sharing;
    pz::SettingsLoad load;
};

// Lets gtest print a parameter by its name rather than as raw bytes.
void PrintTo(const HolderCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsFileHolder : public SettingsLink, public ::testing::WithParamInterface<HolderCase> {};

// Another program holding the file open: the settings load unless it shares nothing, and even then the
// pen works with the defaults.
TEST_P(SettingsFileHolder, DoesNotStopTheLoad) {
    WriteFileBytes(path, FileOf({77, 0, 0, 0, 1000, 1000, 9000, 7000}));
    HANDLE holder =
        CreateFileA(path.c_str(), GetParam().access, GetParam().sharing, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(pz::OpenSettingsLinkFrom(path.c_str()), GetParam().load);
    // The holder is released before the view is checked. The block must exist in either case.
    CloseHandle(holder);
    ASSERT_NE(pz::SettingsView(), nullptr);
    if (GetParam().load == pz::SettingsLoad::FromFile) {
        EXPECT_EQ(pz::SettingsView()->Record.PressureLevel, 77);
        EXPECT_EQ(pz::SettingsView()->Record.AreaRight, 9000);
    } else {
        ExpectDefaults(pz::SettingsView()->Record);
    }
}

INSTANTIATE_TEST_SUITE_P(Holders, SettingsFileHolder,
                         ::testing::Values(HolderCase{"Reader", GENERIC_READ, FILE_SHARE_READ,
                                                      pz::SettingsLoad::FromFile},
                                           HolderCase{"Writer", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                      pz::SettingsLoad::FromFile},
                                           HolderCase{"Exclusive", GENERIC_READ, 0, pz::SettingsLoad::Defaults}),
                         [](const ::testing::TestParamInfo<HolderCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsLink, AShortFileKeepsTheDefaultsOfWhatItLacks) {
    // Six words make a 12-byte file. It sets PressureLevel 60, AreaLeft 500 and AreaTop 600, but
    // nothing for AreaRight or AreaBottom.
    WriteFileBytes(path, FileOf({60, 0, 0, 0, 500, 600}));
    ASSERT_EQ(pz::OpenSettingsLinkFrom(path.c_str()), pz::SettingsLoad::FromFile);
    const pz::SettingsRecord& r = pz::SettingsView()->Record;
    EXPECT_EQ(r.PressureLevel, 60);
    EXPECT_EQ(r.AreaTop, 600);
    // The missing right and bottom keep their defaults, yet the load still counts as FromFile.
    EXPECT_EQ(r.AreaRight, 10206);
    EXPECT_EQ(r.AreaBottom, 7422);
}

// The service's own entry point reads the file of the system directory.
TEST(SettingsLinkSystemFile, OpenSettingsLinkReadsTheSystemDirectoryFile) {
    char directory[MAX_PATH] = {};
    GetSystemDirectoryA(directory, MAX_PATH);
    const std::string path = std::string(directory) + pz::kSettingsFileName;
    // Any existing file is moved aside under a per-process name. It is moved back at the end.
    const std::string saved = path + ".saved" + std::to_string(GetCurrentProcessId());
    const bool hadFile = MoveFileA(path.c_str(), saved.c_str()) != 0;

    EXPECT_EQ(pz::OpenSettingsLink(), pz::SettingsLoad::Defaults);
    // A plain TEST has no TearDown, so the link is closed here and again after the second open.
    pz::CloseSettingsLink();
    // Word 0 is pressure 120. Words 4..7 give the area 11, 12, 13, 14.
    WriteFileBytes(path, FileOf({120, 0, 0, 0, 11, 12, 13, 14}));
    EXPECT_EQ(pz::OpenSettingsLink(), pz::SettingsLoad::FromFile);
    EXPECT_EQ(pz::SettingsView()->Record.PressureLevel, 120);
    EXPECT_EQ(pz::SettingsView()->Record.AreaBottom, 14);
    pz::CloseSettingsLink();

    DeleteFileA(path.c_str());
    if (hadFile) MoveFileA(saved.c_str(), path.c_str());
}

}  // namespace
