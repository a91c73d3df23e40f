// What the Control Panel applet answers to each Control Panel message, and what it does on it. One applet
// whose name, description and icon come from the library's own resources.
#pragma once

#include <cstdint>

namespace pzcpl {

// The Control Panel's messages (cpl.h).
constexpr uint32_t kCplInit = 1;
constexpr uint32_t kCplGetCount = 2;
constexpr uint32_t kCplInquire = 3;
constexpr uint32_t kCplSelect = 4;
constexpr uint32_t kCplDblClk = 5;
constexpr uint32_t kCplStop = 6;
constexpr uint32_t kCplExit = 7;
constexpr uint32_t kCplNewInquire = 8;
constexpr uint32_t kCplStartWParms = 9;
constexpr uint32_t kCplSetup = 200;

// The applet's resources.
constexpr int kAppletIconId = 118;
constexpr int kAppletNameId = 1;         // "Pz Tablet"
constexpr int kAppletDescriptionId = 2;  // "PzTablet"

// The new inquiry's record in its ANSI form: five 32-bit fields and three texts of 32, 64 and 128 bytes.
constexpr uint32_t kNewInquireSize = 244;
constexpr int kNameChars = 32;
constexpr int kDescriptionChars = 64;

enum class CplAction { kNone, kFillInquiry, kFillNewInquiry, kStartSettingsProgram };

struct CplAnswer {
    CplAction action;
    int32_t result;
};

CplAnswer AnswerFor(uint32_t message);

// The settings program the applet starts, appended to the system directory.
constexpr char kSettingsProgramName[] = "\\PzTablet.exe";

}  // namespace pzcpl
