#include "open_hyperlink.h"

#include "hyperlink_open.h"
#include "link_look.h"
#include "wide_text.h"

namespace pzui {
namespace {

using ShellExecuteProc = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
constexpr DWORD kMaxValueChars = 260;
constexpr int kOutOfResources = 0;

// The shell library is loaded only when a link is clicked, so that it adds nothing to the program's start.
int ShellOpen(const std::wstring& target, int showCommand) {
    HMODULE shell = LoadLibraryW(L"shell32.dll");
    if (shell == nullptr) return kOutOfResources;
    auto execute = reinterpret_cast<ShellExecuteProc>(reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteW")));
    if (execute == nullptr) return kOutOfResources;
    return static_cast<int>(
        reinterpret_cast<INT_PTR>(execute(nullptr, L"open", target.c_str(), nullptr, nullptr, showCommand)));
}

// The default value of a key under HKEY_CLASSES_ROOT; false when it cannot be read.
bool ReadClassDefault(const std::wstring& key, std::wstring& value) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return false;
    wchar_t text[kMaxValueChars + 1] = {};
    DWORD type = 0;
    DWORD size = kMaxValueChars * sizeof(wchar_t);
    const LONG read = RegQueryValueExW(opened, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(opened);
    if (read != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return false;
    value = text;
    return true;
}

int StartProgram(const std::wstring& commandLine, int showCommand) {
    std::wstring line = commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process) != 0;
    const DWORD error = started ? 0 : GetLastError();
    if (started) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return ProgramStartResult(started, error);
}

}  // namespace

int OpenHyperlink(const std::wstring& target, int showCommand) {
    const int opened = ShellOpen(target, showCommand);
    if (opened > 32) return opened;
    // A target the shell cannot open goes to whatever opens web pages.
    std::wstring htmClass;
    std::wstring command;
    if (!ReadClassDefault(L".htm", htmClass) || !ReadClassDefault(htmClass + L"\\shell\\open\\command", command))
        return opened;
    return StartProgram(Wide(FallbackCommand(Utf8(command), Utf8(target)).c_str()), showCommand);
}

}  // namespace pzui
