// The no-keypad and About pages of PzTablet.exe under Wine, as a user meets them: the page "Key Setting"
// shows for a tablet without keys, the link's colours under real pointer moves, the About texts in the
// system's language, "Help" opening the help file of that language through the shell, the link's error
// box, and the GDI and USER objects the pages hold over repeated use.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "about_page_texts.h"
#include "gui_objects.h"
#include "hyperlink_open.h"
#include "info_page_ids.h"
#include "main_window_ids.h"
#include "maker_link.h"
#include "no_keypad_texts.h"
#include "settings_program_rig.h"
#include "wide_text.h"

namespace settingstest {
namespace {

// Drives the settings program, started against a service with a simulated tablet, through real
// pointer input and checks what its info pages show and do. InfoPagesTest::Start must run before
// any page helper: it starts the service, then the program with an environment variable naming the
// probe output file. OpenPage clicks a navigation button and polls the program's windows for the
// one page holding a given control. Link colours are read from screen captures, the tooltip text
// from the program's own memory, and help opening through shell associations redirected to a probe
// that writes the opened file into probeOut_.
constexpr uint16_t kTabletWithoutKeys = 0x8001;
// How long Start waits for the program's main window, in milliseconds.
constexpr DWORD kStartMs = 20000;
const COLORREF kLinkBlue = RGB(0, 0, 238);
const COLORREF kHoverRed = RGB(255, 0, 0);
constexpr int kColourTolerance = 40;

// Gives an empty string when GetSystemDirectoryA fails, because the buffer starts empty.
std::string SystemDirectory() {
    char directory[MAX_PATH] = "";
    GetSystemDirectoryA(directory, MAX_PATH);
    return directory;
}

// GetTempPathA returns the directory with a trailing backslash, so the name is appended directly.
std::string TempFile(const char* name) {
    char directory[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, directory);
    return std::string(directory) + name;
}

// A missing or unreadable file gives an empty string, which ClickAndReadProbe takes as not yet
// written.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Screen coordinates with an integer midpoint: left 100 and right 301 give x 200.
POINT CentreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// The text tooltip `tip` of another process keeps for tool `id` of `owner`, asked for into memory of that
// process: the tooltip's window text is not its tools' text.
std::wstring ToolTextOf(HWND tip, HWND owner, UINT_PTR id) {
    // Characters of text room allocated in the other process after the tool struct, and the size
    // of the local copy.
    constexpr size_t kChars = 300;
    DWORD processId = 0;
    GetWindowThreadProcessId(tip, &processId);
    // Allocating and freeing need VM_OPERATION; writing the struct and reading the text back need
    // VM_WRITE and VM_READ.
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    // Without access the result is empty; a failed allocation also gives empty text, since the
    // local buffer starts zeroed.
    if (process == nullptr) return {};
    // One allocation holds the struct followed by the text buffer, so lpszText is an address valid
    // only in that process.
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(TTTOOLINFOW) + kChars * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE));
    wchar_t text[kChars] = {};
    if (remote != nullptr) {
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = owner;
        tool.uId = id;
        tool.lpszText = reinterpret_cast<wchar_t*>(remote + sizeof tool);
        WriteProcessMemory(process, remote, &tool, sizeof tool, nullptr);
        // The message carries a pointer into the tooltip's process, which is why everything it
        // reads and writes lives there.
        SendMessageW(tip, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(remote));
        // Reads one character less than the buffer, so the last local character stays zero and
        // terminates the string.
        ReadProcessMemory(process, tool.lpszText, text, (kChars - 1) * sizeof(wchar_t), nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

// A file association of the shell under HKEY_CLASSES_ROOT pointed at a class of the test's own for the
// test's life, and put back afterwards. An empty command leaves the class without one.
class AssociationStandIn {
  public:
    AssociationStandIn(const std::wstring& extension, const std::wstring& command)
        : extension_(extension), class_(L"PzTestStandIn" + extension) {
        // Remembered so the destructor either restores the old class name or removes the extension
        // key it created.
        hadDefault_ = ReadDefault(extension_, original_);
        WriteDefault(extension_, class_);
        if (!command.empty()) WriteDefault(class_ + L"\\shell\\open\\command", command);
    }
    ~AssociationStandIn() {
        if (hadDefault_)
            WriteDefault(extension_, original_);
        else
            RegDeleteKeyW(HKEY_CLASSES_ROOT, extension_.c_str());
        // Deepest key first, since RegDeleteKeyW does not remove a key that still has subkeys.
        RegDeleteKeyW(HKEY_CLASSES_ROOT, (class_ + L"\\shell\\open\\command").c_str());
        RegDeleteKeyW(HKEY_CLASSES_ROOT, (class_ + L"\\shell\\open").c_str());
        RegDeleteKeyW(HKEY_CLASSES_ROOT, (class_ + L"\\shell").c_str());
        RegDeleteKeyW(HKEY_CLASSES_ROOT, class_.c_str());
    }

    // Fails when the key has no default value, leaving `value` untouched; the size is in bytes, as
    // RegQueryValueW expects.
    static bool ReadDefault(const std::wstring& key, std::wstring& value) {
        wchar_t text[MAX_PATH] = L"";
        LONG size = sizeof text;
        if (RegQueryValueW(HKEY_CLASSES_ROOT, key.c_str(), text, &size) != ERROR_SUCCESS) return false;
        value = text;
        return true;
    }

  private:
    static void WriteDefault(const std::wstring& key, const std::wstring& value) {
        RegSetValueW(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, value.c_str(),
                     static_cast<DWORD>(value.size() * sizeof(wchar_t)));
    }

    std::wstring extension_;
    // The extension appended to a fixed prefix, so ".chm" and ".htm" get separate classes.
    std::wstring class_;
    std::wstring original_;
    bool hadDefault_ = false;
};

// A file copied into the system directory for the test, removed afterwards unless it was there before.
class SystemFile {
  public:
    // CopyFileA is told to fail if the file exists, and the copy is made only when it did not, so
    // an installed file is never replaced.
    explicit SystemFile(const char* name) : path_(SystemDirectory() + "\\" + name) {
        existed_ = GetFileAttributesA(path_.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!existed_) CopyFileA(simtest::ProgramPath(name).c_str(), path_.c_str(), TRUE);
    }
    ~SystemFile() {
        // Only a file this object copied is removed.
        if (!existed_) DeleteFileA(path_.c_str());
    }

  private:
    std::string path_;
    bool existed_ = false;
};

class InfoPagesTest : public ::testing::Test {
  protected:
    // Removing stale probe output means ClickAndReadProbe sees only what this test's click
    // produced.
    void SetUp() override {
        language_ = pzui::SystemInterfaceLanguage();
        DeleteFileA(probeOut_.c_str());
        SetCursorPos(1, 1);
    }
    // An open message box is closed before the program is dropped, and the program goes before the
    // service it talks to.
    void TearDown() override {
        if (program_ != nullptr && program_->MessageBoxWindow() != nullptr)
            PostMessageW(program_->MessageBoxWindow(), WM_CLOSE, 0, 0);
        program_.reset();
        service_.reset();
        DeleteFileA(probeOut_.c_str());
    }

    void Start(uint16_t product) {
        service_ = std::make_unique<ServiceWithTablet>(product, 8);
        ASSERT_TRUE(service_->Ready()) << "the service did not open the simulated tablet";
        program_ = std::make_unique<SettingsProgram>(PrepareProgramFolder(true),
                                                     std::vector<std::string>{"PZ_LAUNCH_PROBE_OUT=" + probeOut_});
        ASSERT_NE(program_->WaitForWindow(kStartMs), nullptr) << "no main window";
    }

    // The one page holding `controlId` after a click on navigation button `navId`.
    HWND OpenPage(int navId, int controlId) {
        // Polls up to five seconds for exactly one page with the control, painted; no single page
        // leaves nullptr.
        ClickAt(CentreOf(program_->Item(navId)));
        HWND page = nullptr;
        Eventually(
            [&] {
                const std::vector<HWND> pages = PagesWith(program_->ProcessId(), controlId);
                page = pages.size() == 1 ? pages[0] : nullptr;
                return page != nullptr && Painted(page);
            },
            5000);
        return page;
    }

    Capture LinkPixels(HWND link) const { return CaptureScreen(ClientOnScreen(link)); }

    // A click on the link with real input; the probe's output once a program it started has written it.
    std::string ClickAndReadProbe(HWND link) {
        ClickAt(CentreOf(link));
        std::string written;
        // The assignment inside the condition keeps the last read; after eight seconds without
        // output the result is empty.
        Eventually([&] { return !(written = ReadText(probeOut_)).empty(); }, 8000);
        return written;
    }

    // The quoted probe path plus %1, so the shell puts the opened file as the probe's argument.
    static std::wstring ProbeCommand() {
        return L"\"" + pzui::Wide(simtest::ProgramPath("key_launch_probe.exe").c_str()) + L"\" %1";
    }

    pzui::UiLanguage language_ = pzui::UiLanguage::kEnglish;
    const std::string probeOut_ = TempFile("info_pages_probe.txt");
    std::unique_ptr<ServiceWithTablet> service_;
    std::unique_ptr<SettingsProgram> program_;
};

TEST_F(InfoPagesTest, KeySettingForATabletWithoutKeysShowsTheNoticeAndTheMakersLinkOnce) {
    Start(kTabletWithoutKeys);
    // The no-keypad page is only expected when the service reports no keys for this product.
    ASSERT_EQ(service_->Block()->Record.HasKeypad, 0);
    HWND page = OpenPage(IDC_NAV_KEYS, IDC_MAKER_LINK);
    ASSERT_NE(page, nullptr) << "no single no-keypad page";
    // A second click on the same button must reuse the page, checked by counting pages holding the
    // link.
    ClickAt(CentreOf(program_->Item(IDC_NAV_KEYS)));
    Sleep(500);
    EXPECT_EQ(PagesWith(program_->ProcessId(), IDC_MAKER_LINK).size(), 1u) << "a second click shows no second page";

    EXPECT_EQ(uikit::Text(GetDlgItem(page, IDC_PAGE_NOTICE)), pzui::Wide(pzui::NoKeypadNotice(language_)));
    HWND link = GetDlgItem(page, IDC_MAKER_LINK);
    EXPECT_EQ(uikit::Text(link), pzui::Wide(pzui::kMakerWebAddress));

    // Always underlined; blue, and red under the pointer.
    const int width = ClientOnScreen(link).right - ClientOnScreen(link).left;
    const Capture away = LinkPixels(link);
    EXPECT_GT(away.Count(kLinkBlue, kColourTolerance), 10);
    EXPECT_GE(away.LongestRun(kLinkBlue, kColourTolerance), width * 8 / 10) << "underlined";
    PointerAt(CentreOf(link));
    EXPECT_TRUE(Eventually([&] { return LinkPixels(link).Count(kHoverRed, kColourTolerance) > 10; }, 2000));
    EXPECT_GE(LinkPixels(link).LongestRun(kHoverRed, kColourTolerance), width * 8 / 10);
    // Moving onto another control takes the pointer off the link, so the red must go and blue come
    // back.
    PointerAt(CentreOf(program_->Item(IDC_NAV_PEN)));
    EXPECT_TRUE(Eventually([&] { return LinkPixels(link).Count(kHoverRed, kColourTolerance) == 0; }, 2000));
    EXPECT_GE(LinkPixels(link).LongestRun(kLinkBlue, kColourTolerance), width * 8 / 10) << "still underlined";
}

TEST_F(InfoPagesTest, AboutShowsTheVersionAndTextsAndTheHelpFileAsTheLinksTooltip) {
    Start(kTabletWithoutKeys);
    HWND page = OpenPage(IDC_NAV_ABOUT, IDC_ABOUT_HELP_LINK);
    ASSERT_NE(page, nullptr);
    const pzui::AboutTexts& texts = pzui::AboutPageTexts(language_);
    const std::wstring upper = uikit::Text(GetDlgItem(page, IDC_PAGE_NOTICE));
    EXPECT_EQ(upper, pzui::Wide(texts.rightsAndVersion));
    // The version must appear in the upper text itself, not only in the expected text table.
    EXPECT_NE(upper.find(L"2.4.1"), std::wstring::npos);
    EXPECT_EQ(uikit::Text(GetDlgItem(page, IDC_ABOUT_NOTICE)), pzui::Wide(texts.notice));
    HWND link = GetDlgItem(page, IDC_ABOUT_HELP_LINK);
    EXPECT_EQ(uikit::Text(link), pzui::Wide(texts.helpLink));

    PointerAt(CentreOf(link));
    Sleep(100);
    PointerAt(CentreOf(link));
    HWND tip = nullptr;
    EXPECT_TRUE(Eventually(
        [&] {
            // Walks every top-level tooltip window and stops at a visible one of the program's
            // process; when none matches, tip ends as nullptr and the text check below is skipped.
            for (tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) != nullptr;) {
                DWORD owner = 0;
                GetWindowThreadProcessId(tip, &owner);
                if (owner == program_->ProcessId() && IsWindowVisible(tip)) return true;
            }
            return false;
        },
        4000))
        << "the link's tooltip";
    const std::string helpFile = pzui::HelpFilePath(SystemDirectory(), GetSystemDefaultLangID());
    // The tool identifier the text is asked for under.
    constexpr UINT_PTR kLinkTool = 1;
    if (tip != nullptr) {
        EXPECT_EQ(ToolTextOf(tip, link, kLinkTool), pzui::Wide(helpFile.c_str()));
    }
}

TEST_F(InfoPagesTest, HelpOpensTheHelpFileOfTheSystemsLanguageWithTheShell) {
    // The prefix opens help files with its help viewer; the test has the shell start a probe instead,
    // which writes down the file it was given.
    std::wstring chmClass;
    std::wstring viewer;
    // The existing association is read first to confirm help files go to the help viewer before it
    // is replaced.
    ASSERT_TRUE(AssociationStandIn::ReadDefault(L".chm", chmClass));
    ASSERT_TRUE(AssociationStandIn::ReadDefault(chmClass + L"\\shell\\open\\command", viewer));
    EXPECT_NE(viewer.find(L"hh.exe"), std::wstring::npos) << "help files open in the help viewer";
    // Both help files exist, so the file opened depends only on the system language.
    const SystemFile english("PzTablet_en.chm");
    const SystemFile chinese("PzTablet.chm");
    const AssociationStandIn chm(L".chm", ProbeCommand());
    Start(kTabletWithoutKeys);
    HWND page = OpenPage(IDC_NAV_ABOUT, IDC_ABOUT_HELP_LINK);
    ASSERT_NE(page, nullptr);
    const std::string opened = ClickAndReadProbe(GetDlgItem(page, IDC_ABOUT_HELP_LINK));
    // Simplified Chinese systems get the file without a suffix; every other language gets the
    // English file.
    const char* expected = language_ == pzui::UiLanguage::kSimplifiedChinese ? "\\PzTablet.chm" : "\\PzTablet_en.chm";
    EXPECT_EQ(opened, SystemDirectory() + expected);
    EXPECT_EQ(program_->MessageBoxWindow(), nullptr);
}

TEST_F(InfoPagesTest, AMissingHelpFileIsReportedAndTheHtmHandlerIsTheFallback) {
    Start(kTabletWithoutKeys);
    HWND page = OpenPage(IDC_NAV_ABOUT, IDC_ABOUT_HELP_LINK);
    ASSERT_NE(page, nullptr);
    HWND link = GetDlgItem(page, IDC_ABOUT_HELP_LINK);
    const std::string helpFile = pzui::HelpFilePath(SystemDirectory(), GetSystemDefaultLangID());
    // The test needs no help file installed, so that the click falls back to the handler for web
    // pages.
    ASSERT_EQ(GetFileAttributesA(helpFile.c_str()), INVALID_FILE_ATTRIBUTES) << "no help file installed";
    {
        // A program for web pages is given the target.
        const AssociationStandIn htm(L".htm", ProbeCommand());
        // With a web page handler present, the target is handed over and no error box appears.
        EXPECT_EQ(ClickAndReadProbe(link), helpFile);
        EXPECT_EQ(program_->MessageBoxWindow(), nullptr);
    }
    // Without one, the shell's own error is reported.
    const AssociationStandIn htm(L".htm", L"");
    // Waiting past the double-click time keeps this click from pairing with the previous one.
    Sleep(GetDoubleClickTime() + 100);  // a second click, not a double click
    ClickAt(CentreOf(link));
    ASSERT_TRUE(Eventually([&] { return program_->MessageBoxWindow() != nullptr; }, 5000)) << "no error box";
    // With no handler the shell's file-not-found code must turn into the program's own error text.
    EXPECT_EQ(program_->MessageBoxText(), pzui::Wide(pzui::HyperlinkErrorText(SE_ERR_FNF).c_str()));
    PostMessageW(program_->MessageBoxWindow(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return program_->MessageBoxWindow() == nullptr; }, 3000));
}

TEST_F(InfoPagesTest, OpeningAndClosingThePagesLeavesNoGdiOrUserObjectsBehind) {
    Start(kTabletWithoutKeys);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, program_->ProcessId());
    ASSERT_NE(process, nullptr);
    // One round opens About, then Key Setting, then returns to the pen page and waits until the
    // no-keypad page is gone.
    auto round = [&] {
        ASSERT_NE(OpenPage(IDC_NAV_ABOUT, IDC_ABOUT_HELP_LINK), nullptr);
        ASSERT_NE(OpenPage(IDC_NAV_KEYS, IDC_MAKER_LINK), nullptr);
        ClickAt(CentreOf(program_->Item(IDC_NAV_PEN)));
        ASSERT_TRUE(Eventually([&] { return PagesWith(program_->ProcessId(), IDC_MAKER_LINK).empty(); }, 3000));
    };
    auto settled = [&] {
        Eventually([&] { return Painted(program_->Window()); }, 3000);
        return uikit::SettledGuiObjects(process);
    };
    // A first round before the baseline puts objects created on first use into the count, so only
    // growth across rounds fails.
    round();
    const uikit::GuiObjects before = settled();
    ASSERT_GT(before.gdi, 0u);
    for (int i = 0; i < 10; ++i) round();
    const uikit::GuiObjects after = settled();
    CloseHandle(process);
    // Counts may stay or fall across ten rounds, never rise.
    EXPECT_LE(after.gdi, before.gdi) << "GDI objects before " << before.gdi;
    EXPECT_LE(after.user, before.user) << "USER objects before " << before.user;
}

}  // namespace
}  // namespace settingstest
