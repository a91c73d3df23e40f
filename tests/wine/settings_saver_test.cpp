// Saving the settings block: the save event under either name makes the saver write the whole image,
// which the next start loads back; the file is replaced whole or not at all.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "atomic_file_write.h"
#include "child_process.h"
#include "object_names.h"
#include "settings_file.h"
#include "settings_link.h"
#include "settings_save_request.h"
#include "settings_saver.h"

namespace {

std::string TempPath(const char* name) {
    char directory[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, directory);
    return std::string(directory) + name + std::to_string(GetCurrentProcessId());
}

// The "<missing>" marker makes a comparison with an image fail rather than match an empty file.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The block is zeroed first, so only these fields differ from zero. The two window values and
// HasTilt are set so the round-trip test can show that they do not come back.
pz::ControlPanelBlock UserBlock() {
    pz::ControlPanelBlock block;
    std::memset(&block, 0, sizeof block);
    block.Record.PressureLevel = 150;
    block.Record.AreaRight = 8000;
    block.Record.AreaBottom = 6000;
    block.Record.PositionWindow = 0x20046;
    block.Record.ManualAreaWindow = 0x20046;
    block.Record.ShowTrayIcon = 1;
    block.Record.DisableRightKey = 1;
    block.Record.HasTilt = 1;
    block.Record.ScreenRight = 1280;
    block.Record.DesktopRight = 2560;
    block.Record.Mapping.MonitorCount = 2;
    block.Record.Mapping.SelectedMonitor = 2;
    block.Record.Mapping.ScreenArea[2] = 65535;
    return block;
}

// Builds the expected file bytes with the same encoder the saver uses.
std::string Image(const pz::ControlPanelBlock& block) {
    uint8_t image[pz::kSettingsFileSize];
    pz::EncodeSettingsFile(block, image);
    return std::string(reinterpret_cast<char*>(image), sizeof image);
}

class SettingsSaverTest : public ::testing::TestWithParam<const char*> {
  protected:
    void TearDown() override {
        // The saver is closed before the link and before the file is deleted.
        saver.Close();
        pz::CloseSettingsLink();
        DeleteFileA(path.c_str());
    }
    std::string path = TempPath("PzSaverCfg");
    pz::ControlPanelBlock block = UserBlock();
    pz::SettingsSaver saver;
};

// The settings program's side: open the event by name and set it.
void SignalSave(const char* name) {
    // EVENT_MODIFY_STATE is all SetEvent needs. Opening by name only succeeds if the saver created
    // an event under that name.
    HANDLE event = OpenEventA(EVENT_MODIFY_STATE, FALSE, name);
    ASSERT_NE(event, nullptr) << name;
    SetEvent(event);
    CloseHandle(event);
}

TEST_P(SettingsSaverTest, EitherEventWakesTheWaitAndWritesTheWholeImage) {
    ASSERT_TRUE(saver.Open(&block, path));
    // There is one wait handle per event name.
    ASSERT_EQ(saver.HandleCount(), 2u);
    SignalSave(GetParam());

    const DWORD woke = WaitForMultipleObjects(saver.HandleCount(), saver.Handles(), FALSE, 5000);
    // The subtraction is unsigned. A timeout gives 258 and WAIT_FAILED wraps to a huge value, so
    // both fail the check against 2, just as a bad index would.
    ASSERT_LT(woke - WAIT_OBJECT_0, saver.HandleCount());
    HANDLE signalled = saver.Handles()[woke - WAIT_OBJECT_0];
    ASSERT_EQ(saver.OnSignalled(signalled), pz::SettingsSaver::Result::kSaved);
    EXPECT_EQ(Contents(path), Image(block));
    // If the event were left set, a loop around the wait would wake again at once for the same
    // request.
    EXPECT_EQ(WaitForSingleObject(signalled, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the event is reset";
    EXPECT_FALSE(Exists(path + ".new"));
}

// Runs the test once under the local event name and once under the global one.
INSTANTIATE_TEST_SUITE_P(EventNames, SettingsSaverTest,
                         ::testing::Values(pz::kSaveSettingsEventName, pz::kSaveSettingsEventGlobalName));

TEST(SettingsSaver, TheNextStartRestoresTheUserChoicesButNoWindow) {
    const std::string path = TempPath("PzRoundTripCfg");
    const pz::ControlPanelBlock saved = UserBlock();
    pz::SettingsSaver saver;
    ASSERT_TRUE(saver.Open(&saved, path));
    // OnSignalled is handed the first handle without the event ever being set, so the write
    // depends on which handle is passed, not on the event's state.
    ASSERT_EQ(saver.OnSignalled(saver.Handles()[0]), pz::SettingsSaver::Result::kSaved);
    saver.Close();

    ASSERT_EQ(pz::OpenSettingsLinkFrom(path.c_str()), pz::SettingsLoad::FromFile);
    const pz::SettingsRecord& r = pz::SettingsView()->Record;
    EXPECT_EQ(r.PressureLevel, 150);
    EXPECT_EQ(r.AreaRight, 8000);
    EXPECT_EQ(r.ShowTrayIcon, 1);
    EXPECT_EQ(r.DisableRightKey, 1);
    EXPECT_EQ(r.ScreenRight, 1280);
    EXPECT_EQ(r.DesktopRight, 2560);
    EXPECT_EQ(r.Mapping.SelectedMonitor, 2);
    EXPECT_EQ(r.Mapping.ScreenArea[2], 65535);
    // The window handles and HasTilt come back as zero, because either the encoder or the loader
    // leaves them out.
    EXPECT_EQ(r.PositionWindow, 0u);
    EXPECT_EQ(r.ManualAreaWindow, 0u);
    EXPECT_EQ(r.HasTilt, 0);
    pz::CloseSettingsLink();
    DeleteFileA(path.c_str());
}

TEST(SettingsSaver, AForeignHandleWritesNothing) {
    const std::string path = TempPath("PzForeignCfg");
    const pz::ControlPanelBlock block = UserBlock();
    pz::SettingsSaver saver;
    ASSERT_TRUE(saver.Open(&block, path));
    // This manual-reset event is created already signalled. A signalled handle that is not the
    // saver's own still writes nothing.
    HANDLE other = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(saver.OnSignalled(other), pz::SettingsSaver::Result::kNotOurs);
    EXPECT_FALSE(Exists(path));
    CloseHandle(other);
}

// A save killed midway leaves its temporary file, empty or partial; the saver's start clears it away.
TEST(SettingsSaver, OpeningRemovesTheTemporaryFileOfAKilledSave) {
    const std::string path = TempPath("PzSaverLeftover");
    const std::string temporary = path + ".new";
    // An empty ".new" file stands in for what a killed save leaves behind.
    HANDLE leftover = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(leftover, INVALID_HANDLE_VALUE);
    CloseHandle(leftover);
    const pz::ControlPanelBlock block = UserBlock();
    pz::SettingsSaver saver;
    ASSERT_TRUE(saver.Open(&block, path));
    EXPECT_FALSE(Exists(temporary));
    saver.Close();
}

// The service's side of a save as it runs: waits on the save events and answers each, until stopped.
class RunningSaver {
  public:
    // stop_ is manual-reset and starts unset. Open runs before the thread starts, so Serve copies
    // handles that already exist.
    RunningSaver(const pz::ControlPanelBlock* block, const std::string& path)
        : stop_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        opened_ = saver_.Open(block, path);
        thread_ = CreateThread(nullptr, 0, Serve, this, 0, nullptr);
    }
    // The saver is closed only after the thread has stopped waiting on its handles.
    ~RunningSaver() {
        SetEvent(stop_);
        WaitForSingleObject(thread_, 10000);
        CloseHandle(thread_);
        CloseHandle(stop_);
        saver_.Close();
    }
    bool Opened() const { return opened_; }

  private:
    static DWORD WINAPI Serve(void* parameter) {
        auto* self = static_cast<RunningSaver*>(parameter);
        // The stop event sits at index 0, so WAIT_OBJECT_0 means stop. The saver's handles follow
        // at 1 and 2; for example, WAIT_OBJECT_0 + 2 maps back to Handles()[1].
        HANDLE waits[3] = {self->stop_, self->saver_.Handles()[0], self->saver_.Handles()[1]};
        for (;;) {
            const DWORD woke = WaitForMultipleObjects(1 + self->saver_.HandleCount(), waits, FALSE, INFINITE);
            if (woke == WAIT_OBJECT_0 || woke == WAIT_FAILED) return 0;
            // The loop does not use the result.
            self->saver_.OnSignalled(waits[woke - WAIT_OBJECT_0]);
        }
    }
    pz::SettingsSaver saver_;
    HANDLE stop_;
    HANDLE thread_ = nullptr;
    bool opened_ = false;
};

// A reader that shares reading and writing but not deleting keeps the file from being replaced: the save
// still reaches the file (written in place), and the asker hears that it did.
TEST(SettingsSave, AReaderSharingReadAndWriteGetsTheNewSettingsAndTheAskerHearsSaved) {
    const std::string path = TempPath("PzSharedReaderCfg");
    ASSERT_TRUE(pz::ReplaceFileAtomically(path.c_str(), "old settings", 12));
    const pz::ControlPanelBlock block = UserBlock();
    RunningSaver saver(&block, path);
    ASSERT_TRUE(saver.Opened());
    HANDLE reader =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // The request is made on this thread while the RunningSaver thread answers it.
    EXPECT_EQ(pz::RequestSettingsSave(), pz::SaveOutcome::kSaved);
    CloseHandle(reader);
    EXPECT_EQ(Contents(path), Image(block));
    EXPECT_FALSE(Exists(path + ".new"));
    DeleteFileA(path.c_str());
}

// A holder that shares nothing keeps the file from any write: it keeps its old content, and the asker
// hears that the save did not happen.
TEST(SettingsSave, AHolderSharingNothingKeepsTheOldFileAndTheAskerHearsNotSaved) {
    const std::string path = TempPath("PzExclusiveCfg");
    ASSERT_TRUE(pz::ReplaceFileAtomically(path.c_str(), "old settings", 12));
    const pz::ControlPanelBlock block = UserBlock();
    RunningSaver saver(&block, path);
    // The holder shares nothing, so no other open of the file can succeed while it is held.
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(pz::RequestSettingsSave(), pz::SaveOutcome::kNotSaved);
    CloseHandle(holder);
    EXPECT_EQ(Contents(path), "old settings");
    EXPECT_FALSE(Exists(path + ".new"));
    // The failed save left nothing behind that blocks the next save.
    EXPECT_EQ(pz::RequestSettingsSave(), pz::SaveOutcome::kSaved) << "once the holder let go";
    EXPECT_EQ(Contents(path), Image(block));
    DeleteFileA(path.c_str());
}

TEST(SettingsSave, WithNoServiceTheAskerHearsSo) {
    // No saver is open at this point, so no save event exists under either name.
    EXPECT_EQ(pz::RequestSettingsSave(), pz::SaveOutcome::kNoService);
}

TEST(AtomicFileWrite, AFailedReplaceKeepsTheOldFileAndNoTemporary) {
    const std::string path = TempPath("PzAtomicLocked");
    ASSERT_TRUE(pz::ReplaceFileAtomically(path.c_str(), "old", 3));
    HANDLE holder = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    // An exclusive holder makes ReplaceFileAtomically return false, and the old bytes stay in
    // place.
    EXPECT_FALSE(pz::ReplaceFileAtomically(path.c_str(), "new contents", 12));
    CloseHandle(holder);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_FALSE(Exists(path + ".new"));
    DeleteFileA(path.c_str());
}

// Two 136-byte images of different bytes let the check tell apart a whole image from a truncated
// or mixed file.
const std::string kImageA(136, 'a'), kImageB(136, 'b');

// Child: replaces the file with alternating images until it is killed.
int RunWriter(const char* path) {
    // The loop alternates B, A, B, … (i = 0 writes B) and never returns; the child ends only when
    // it is killed.
    for (int i = 0;; ++i) pz::ReplaceFileAtomically(path, (i % 2 ? kImageA : kImageB).data(), 136);
}

// A writer killed at any moment leaves one image whole behind, never an empty or partial file.
TEST(AtomicFileWrite, AWriterKilledMidwayLeavesAWholeFile) {
    const std::string path = TempPath("PzAtomicKill");
    // Image A is written first, so the file exists before the first kill.
    ASSERT_TRUE(pz::ReplaceFileAtomically(path.c_str(), kImageA.data(), 136));
    for (int round = 0; round < 10; ++round) {
        {
            simtest::Child writer(simtest::SelfCommand("--writer " + path));
            ASSERT_TRUE(writer.Started());
            // The delay grows from 150 ms in round 0 to 267 ms in round 9.
            Sleep(150 + 13 * round);  // the child is writing by now, at a different point each round
        }                             // killed
        const std::string seen = Contents(path);
        ASSERT_TRUE(seen == kImageA || seen == kImageB) << "round " << round << ": " << seen.size() << " bytes";
    }
    DeleteFileA(path.c_str());
    // A kill can leave the temporary file behind, so it is deleted as well.
    DeleteFileA((path + ".new").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // SelfCommand starts this same executable with "--writer <path>", which gives argc 3. That
    // mode is handled before gtest starts, so the child runs no tests.
    if (argc == 3 && std::strcmp(argv[1], "--writer") == 0) return RunWriter(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
