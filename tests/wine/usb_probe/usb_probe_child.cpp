// Runs the tablet probe once from a folder of its own, where the test puts the probe libraries under
// their expected names: exit code 1 present, 0 not present, 3 a probe library was left loaded.
#include <windows.h>

#include <cstring>

#include "usb_probe_library.h"

int main(int argc, char** argv) {
    const bool primaryOnly = argc > 1 && std::strcmp(argv[1], "primary-only") == 0;
    const bool present = pz::ProbeSupportedTablet(primaryOnly ? pz::ProbeLibraryNames::kPrimaryOnly
                                                              : pz::ProbeLibraryNames::kWithFallback);
    if (GetModuleHandleA("KtUsbChk.dll") != nullptr || GetModuleHandleA("KtUsbChk32.dll") != nullptr) return 3;
    return present ? 1 : 0;
}
