#include "system_program.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace pz {

void StartSystemProgram(const char* fileName, const char* parameters) {
    char directory[MAX_PATH] = "";
    GetSystemDirectoryA(directory, MAX_PATH);
    const std::string program = std::string(directory) + fileName;
    ShellExecuteA(nullptr, "open", program.c_str(), parameters, nullptr, SW_SHOW);
}

}  // namespace pz
