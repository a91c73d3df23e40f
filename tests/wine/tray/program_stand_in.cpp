// Stands in for an installed program that the tests see started: appends its name and command line to
// "%TEMP%\program_stand_in.log" and ends.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    if (std::FILE* log = std::fopen((std::string(directory) + "program_stand_in.log").c_str(), "a"); log != nullptr) {
        std::fprintf(log, "%s\n", GetCommandLineA());
        std::fclose(log);
    }
    return 0;
}
