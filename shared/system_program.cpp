#include "system_program.h"

#include <windows.h>

#include <string>

namespace pz {
namespace {

using ShellExecuteProc = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

}  // namespace

// The shell library is loaded only when a program is to be started: most starts of the settings program
// never need it, and an import would add its load to every start. It stays loaded afterwards, as an
// import would.
void StartSystemProgram(const char* fileName, const char* parameters) {
    HMODULE shell = LoadLibraryA("shell32.dll");
    if (shell == nullptr) return;
    auto execute = reinterpret_cast<ShellExecuteProc>(reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteA")));
    if (execute == nullptr) return;
    char directory[MAX_PATH] = "";
    GetSystemDirectoryA(directory, MAX_PATH);
    const std::string program = std::string(directory) + fileName;
    execute(nullptr, "open", program.c_str(), parameters, nullptr, SW_SHOW);
}

}  // namespace pz
