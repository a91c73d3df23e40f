// The tablet probe of the settings programs against our KtUsbChk library over simulated devices: which
// devices count as a supported tablet, the fallback name, a library without EnumUsbID, and that every
// loaded library is freed again.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "sim_tablet_harness.h"
#include "tablet_tables.h"

namespace {

enum class Library { kNone, kSimulated, kWithoutExport };

struct ProbeCase {
    const char* what;
    Library primary;                   // as "KtUsbChk.dll"
    Library fallback;                  // as "KtUsbChk32.dll"
    bool primaryOnly;                  // the applet's probe
    std::vector<uint16_t> productIds;  // simulated devices of our vendor, in index order
    DWORD expected;                    // the child's exit code: 1 present, 0 not
};

// A product id listed only with the accept flag 0.
uint16_t RefusedProduct() {
    for (size_t i = 0; i < pz::kTabletModelRows; ++i) {
        bool accepted = false;
        for (size_t j = 0; j < pz::kTabletModelRows; ++j)
            accepted |= pz::TabletModelTable[j].ProductId == pz::TabletModelTable[i].ProductId &&
                        pz::TabletModelTable[j].Accepted == 1;
        if (!accepted) return pz::TabletModelTable[i].ProductId;
    }
    return 0;
}

std::string ProbeFolder() {
    return simtest::ProgramPath("usb_probe");
}

void Place(Library library, const char* name) {
    const std::string target = ProbeFolder() + "\\" + name;
    DeleteFileA(target.c_str());
    if (library == Library::kNone) return;
    const std::string source = library == Library::kSimulated ? simtest::ProgramPath("KtUsbChk-sim.dll")
                                                              : ProbeFolder() + "\\no_export_library.dll";
    ASSERT_TRUE(CopyFileA(source.c_str(), target.c_str(), FALSE)) << source;
}

class UsbProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(UsbProbe, FindsOnlyAcceptedTabletsAndFreesTheLibrary) {
    const ProbeCase& c = GetParam();
    ASSERT_NE(RefusedProduct(), 0);
    Place(c.primary, "KtUsbChk.dll");
    Place(c.fallback, "KtUsbChk32.dll");
    std::vector<std::unique_ptr<simtest::Child>> devices;
    for (unsigned index = 0; index < c.productIds.size(); ++index) {
        simtest::DeviceSpec spec;
        spec.index = index;
        spec.productId = c.productIds[index];
        // No reader ever opens the device, so its first report keeps it plugged until the test ends it.
        devices.emplace_back(simtest::StartDevice(spec, simtest::Report8(0x80, 0, 0, 0)));
        ASSERT_TRUE(simtest::WaitUntilPlugged(index, 5000));
    }
    simtest::Child probe("\"" + ProbeFolder() + "\\usb_probe_child.exe\"" + (c.primaryOnly ? " primary-only" : ""));
    EXPECT_EQ(probe.Wait(10000), c.expected) << c.what;
}

const uint16_t kAccepted = pz::kEightKeyProductId;
const uint16_t kRefused = RefusedProduct();
constexpr uint16_t kUnknown = 0x1234;

INSTANTIATE_TEST_SUITE_P(
    Cases, UsbProbe,
    ::testing::Values(
        ProbeCase{"no probe library", Library::kNone, Library::kNone, false, {kAccepted}, 0},
        ProbeCase{"a supported tablet", Library::kSimulated, Library::kNone, false, {kAccepted}, 1},
        ProbeCase{"no device", Library::kSimulated, Library::kNone, false, {}, 0},
        ProbeCase{"unsupported, then supported", Library::kSimulated, Library::kNone, false, {kUnknown, kAccepted}, 1},
        ProbeCase{"a model listed as refused only", Library::kSimulated, Library::kNone, false, {kRefused}, 0},
        ProbeCase{"library without EnumUsbID", Library::kWithoutExport, Library::kSimulated, false, {kAccepted}, 0},
        ProbeCase{"the fallback name", Library::kNone, Library::kSimulated, false, {kAccepted}, 1},
        ProbeCase{"the applet has no fallback", Library::kNone, Library::kSimulated, true, {kAccepted}, 0}));

}  // namespace
