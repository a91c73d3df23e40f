// PzTablet.cpl under Wine: a Control Panel host sends it every message and reads its answers, the library
// refuses to load without a supported tablet (asking only "KtUsbChk.dll"), and the Control Panel itself
// (control.exe PzTablet.cpl) starts the settings program through it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cpl.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "live_tablet.h"
#include "tray_rig.h"
#include "ui_kit.h"

namespace traytest {
namespace {

using settingstest::LiveTablet;

// Product ids handed to LiveTablet. The applet loads with kSupportedTablet plugged and must refuse
// to load with kUnknownTablet.
constexpr uint16_t kSupportedTablet = 0x8201;
constexpr uint16_t kUnknownTablet = 0x1234;
// The assertion only binds in 32-bit builds: when a pointer is not 4 bytes wide the second operand
// is true, so other builds compile whatever the structure's size.
static_assert(sizeof(NEWCPLINFOA) == 244 || sizeof(void*) != 4, "the Control Panel's 32-bit new inquiry");

// Reads the host's "name=value" lines into a map. Each line is split at its first '=', so a value
// may itself contain '='. Lines without '=' are skipped, and a repeated name keeps its last value.
// A file that is missing or cannot be read gives an empty map.
std::map<std::string, std::string> ReadAnswers(const std::string& path) {
    std::map<std::string, std::string> answers;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const size_t equals = line.find('=');
        if (equals != std::string::npos) answers[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return answers;
}

// The host in a folder with the applet and, unless told otherwise, the simulated-device probe library
// named "KtUsbChk.dll"; its answers.
std::map<std::string, std::string> HostAnswers(const char* probeLibraryName = "KtUsbChk.dll") {
    // The probe library is copied in under the given name, so a case can offer it only under its
    // fallback name.
    const std::string folder = PrepareFolder("applet_host", "cpl_host.exe", probeLibraryName);
    CopyFileA(simtest::ProgramPath("PzTablet.cpl").c_str(), (folder + "\\PzTablet.cpl").c_str(), FALSE);
    const std::string report = folder + "\\answers.txt";
    // The old report is deleted first, so a host that writes nothing cannot leave an earlier run's
    // answers to be read.
    DeleteFileA(report.c_str());
    simtest::Child host("\"" + folder + "\\cpl_host.exe\" \"" + folder + "\\PzTablet.cpl\" \"" + report + "\"");
    // If the host's Wait does not return 0 within 20 s, no answers are read, and every assertion
    // on them fails.
    if (host.Wait(20000) != 0) return {};
    return ReadAnswers(report);
}

size_t Starts(const std::string& log) {
    size_t count = 0;
    for (size_t at = log.find("PzTablet.exe"); at != std::string::npos; at = log.find("PzTablet.exe", at + 1)) ++count;
    return count;
}

class AppletTest : public ::testing::Test {
  protected:
    // The log is cleared before and after each test, so Starts counts only the programs this test
    // caused to start.
    void SetUp() override { ClearStandInLog(); }
    void TearDown() override { ClearStandInLog(); }

    SystemFile settings_{"PzTablet.exe", simtest::ProgramPath("program_stand_in.exe")};
};

TEST_F(AppletTest, AHostGetsTheAnswerToEveryMessage) {
    ASSERT_TRUE(settings_.Placed());
    LiveTablet tablet(kSupportedTablet, 8);
    std::map<std::string, std::string> answers = HostAnswers();
    ASSERT_EQ(answers["load"], "ok");
    // Lists the answer to each message in the order cpl_host sends them. "iconWidth" must match
    // the system's icon width, and "newinquire.null" is the answer to a NEWINQUIRE sent without a
    // structure.
    const std::pair<const char*, std::string> expected[] = {
        {"init", "1"},
        {"getcount", "1"},
        {"inquire", "0"},
        {"inquire.idIcon", "118"},
        {"inquire.idName", "1"},
        {"inquire.idInfo", "2"},
        {"inquire.lData", "0"},
        {"newinquire", "0"},
        {"newinquire.dwSize", std::to_string(sizeof(NEWCPLINFOA))},
        {"newinquire.dwFlags", "0"},
        {"newinquire.dwHelpContext", "0"},
        {"newinquire.lData", "0"},
        {"newinquire.hIcon", "icon"},
        {"newinquire.iconWidth", std::to_string(GetSystemMetrics(SM_CXICON))},
        {"newinquire.szName", "Pz Tablet"},
        {"newinquire.szInfo", "PzTablet"},
        {"newinquire.szHelpFile", ""},
        {"newinquire.null", "0"},
        {"select", "0"},
        {"dblclk", "0"},
        {"startwparms", "0"},
        {"setup", "0"},
        {"unknown", "0"},
        {"stop", "0"},
        {"exit", "0"},
    };
    for (const auto& [name, value] : expected) {
        // A map holds a name at most once, so this checks that the host wrote the line at all.
        ASSERT_EQ(answers.count(name), 1u) << name;
        EXPECT_EQ(answers[name], value) << name;
    }
    // A double click and a start with parameters each start the settings program from the system directory.
    EXPECT_TRUE(uikit::PumpUntil([] { return Starts(StandInLog()) == 2; }, 10000)) << StandInLog();
}

struct RefusalCase {
    const char* what;
    uint16_t product;  // 0: no tablet plugged
    const char* probeLibraryName;
};

class AppletRefusal : public AppletTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AppletRefusal, TheLibraryDoesNotLoad) {
    const RefusalCase& c = GetParam();
    std::unique_ptr<LiveTablet> tablet;
    // A product of 0 creates no LiveTablet, so no tablet is plugged.
    if (c.product != 0) tablet = std::make_unique<LiveTablet>(c.product, 8);
    EXPECT_EQ(HostAnswers(c.probeLibraryName)["load"], "refused") << c.what;
}

// The third case plugs a supported tablet but offers the probe library only as "KtUsbChk32.dll",
// so loading depends on the exact name "KtUsbChk.dll".
INSTANTIATE_TEST_SUITE_P(Cases, AppletRefusal,
                         ::testing::Values(RefusalCase{"no tablet", 0, "KtUsbChk.dll"},
                                           RefusalCase{"an unsupported tablet", kUnknownTablet, "KtUsbChk.dll"},
                                           RefusalCase{"only the fallback library name", kSupportedTablet,
                                                       "KtUsbChk32.dll"}));

TEST_F(AppletTest, TheControlPanelStartsTheSettingsProgramOnlyWithATablet) {
    ASSERT_TRUE(settings_.Placed());
    SystemFile applet("PzTablet.cpl", simtest::ProgramPath("PzTablet.cpl"));
    SystemFile probe("KtUsbChk.dll", simtest::ProgramPath("KtUsbChk-sim.dll"));
    ASSERT_TRUE(applet.Placed() && probe.Placed());
    {
        simtest::Child control("control.exe PzTablet.cpl");
        // control.exe must have ended within 20 s. The short pump then gives a late start time to
        // reach the log before the count is taken.
        EXPECT_NE(control.Wait(20000), static_cast<DWORD>(STILL_ACTIVE));
        uikit::Pump(500);
        EXPECT_EQ(Starts(StandInLog()), 0u) << "started without a tablet: " << StandInLog();
    }
    LiveTablet tablet(kSupportedTablet, 8);
    simtest::Child control("control.exe PzTablet.cpl");
    EXPECT_NE(control.Wait(20000), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(uikit::PumpUntil([] { return Starts(StandInLog()) >= 1; }, 10000)) << StandInLog();
}

}  // namespace
}  // namespace traytest
