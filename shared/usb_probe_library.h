// Whether a supported tablet is plugged in, asked of the USB probe library "KtUsbChk.dll": the settings
// program, the tray program and the Control Panel applet each decide at start with this one routine.
#pragma once

namespace pz {

enum class ProbeLibraryNames {
    kWithFallback,  // "KtUsbChk.dll", then "KtUsbChk32.dll" (settings and tray programs)
    kPrimaryOnly,   // "KtUsbChk.dll" only (the applet)
};

// Loads the library, calls its EnumUsbID and matches the ids against the model table. No library or no
// EnumUsbID means not present. The library is freed again on every path after a load.
bool ProbeSupportedTablet(ProbeLibraryNames names);

}  // namespace pz
