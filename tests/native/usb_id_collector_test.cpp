/*
 * Tests the parser that reads vendor and product ids out of a hardware-id string, and the
 * collector that fills a fixed array of probe entries. The parser accepts either letter case and a
 * USB or HID prefix. It needs four hex digits after both VID_ and PID_, and writes the entry only
 * on success. The collector skips duplicates and stops at pz::kUsbProbeEntries.
 */
#include "usb_id_collector.h"

#include <gtest/gtest.h>

namespace {

using ktusbchk::ParseUsbHardwareId;
using ktusbchk::UsbIdCollector;

struct IdCase {
    const char* text;
    bool parsed;
    uint16_t vendorId, productId;
};

TEST(UsbIdCollector, ReadsVendorAndProductFromDeviceIds) {
    const IdCase cases[] = {
        {"USB\\VID_4B54&PID_8501\\5&1234", true, 0x4B54, 0x8501},
        {"HID\\VID_4b54&PID_85a1&MI_00\\7&abc", true, 0x4B54, 0x85A1},
        {"usb\\vid_046d&pid_c077&rev_0100", true, 0x046D, 0xC077},
        {"USB\\ROOT_HUB20\\4&1", false, 0, 0},
        {"USB\\VID_4B54", false, 0, 0},
        {"USB\\VID_4B5&PID_8501", false, 0, 0},  // three digits
        {"USB\\VID_XYZW&PID_8501", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const IdCase& c : cases) {
        // The entry starts as a marker so a failed parse can be seen to leave it untouched.
        pz::UsbId id{0xAAAA, 0xBBBB};
        EXPECT_EQ(ParseUsbHardwareId(c.text, id), c.parsed) << c.text;
        if (c.parsed) {
            EXPECT_EQ(id.VendorId, c.vendorId) << c.text;
            EXPECT_EQ(id.ProductId, c.productId) << c.text;
        } else {
            EXPECT_EQ(id.VendorId, 0xAAAA) << "a failed parse leaves the entry alone: " << c.text;
        }
    }
    pz::UsbId id{};
    EXPECT_FALSE(ParseUsbHardwareId(nullptr, id));
}

TEST(UsbIdCollector, ListsEachDeviceOnceAndNeverMoreThanThirtyTwo) {
    // One element past the collector's range holds a sentinel that must survive the adds made once
    // the collector is full.
    pz::UsbId entries[pz::kUsbProbeEntries + 1] = {};
    const pz::UsbId sentinel{0xDEAD, 0xBEEF};
    entries[pz::kUsbProbeEntries] = sentinel;
    UsbIdCollector collector(entries);
    EXPECT_TRUE(collector.Add({0x4B54, 0x8501}));
    EXPECT_TRUE(collector.Add({0x4B54, 0x8501}));  // a second interface of the same device
    EXPECT_EQ(collector.Count(), 1);
    // Products 1 to 99 are 99 distinct devices, more than the collector holds; the surplus adds
    // are ignored.
    for (uint16_t product = 1; product < 100; ++product) collector.Add({0x1111, product});
    EXPECT_EQ(collector.Count(), pz::kUsbProbeEntries);
    EXPECT_TRUE(collector.Full());
    EXPECT_FALSE(collector.Add({0x2222, 1}));
    EXPECT_EQ(entries[pz::kUsbProbeEntries].VendorId, sentinel.VendorId) << "nothing written past the buffer";
    EXPECT_EQ(entries[0].ProductId, 0x8501);
}

}  // namespace
