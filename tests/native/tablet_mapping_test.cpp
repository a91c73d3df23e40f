/*
 * Checks the arithmetic that maps a pen position to the desktop. ScaleByFraction multiplies a span
 * by a fraction without losing precision. LandingFraction expresses a tablet position as a
 * fraction of the desktop, clamped to the active area and placed on a chosen screen area.
 * ChosenScreenArea decides whether the settings name such an area at all.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "tablet_mapping.h"

namespace {

// Expected values worked out exactly (arbitrary precision); where the true result leaves 32 bits, the low
// 32 bits, as a packet keeps them.
TEST(TabletMapping, ScaleByFractionIsExactOverTheWholeRangeOfExtents) {
    // For example, 1024 x 2000 / 10206 = 200.66 gives 200. And 4294967295 x 4294836224 /
    // 4294836225 = 4294967293.99997, truncated to 4294967293, whose low 32 bits read as -3.
    const struct {
        int64_t span;
        uint32_t numerator, denominator;
        int32_t expected;
    } cases[] = {
        {1024, 2000, 10206, 200},
        {-7422, 3000, 7422, -3000},
        {1823, 65535u * 4000u, 65535u * 6000u, 1215},
        {1, 4294836224u, 4294836225u, 0},  // just below one whole: nothing
        {10206, 65535, 10206, 65535},      // a digitizer position beyond the tablet
        {-(int64_t{1} << 33) + 1, (1u << 29) + 7, 4294967291u, -1073741839},
        // Products beyond 64 bits.
        {4294967295LL, 4294836224u, 4294836225u, -3},
        {-(int64_t{1} << 33), 1u << 31, 4294967295u, -1},
        {(int64_t{1} << 33) - 1, (1u << 30) + 1, 4294967295u, -2147483646},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pz::ScaleByFraction(c.span, c.numerator, c.denominator), c.expected)
            << c.span << " x " << c.numerator << " / " << c.denominator;
    // A zero denominator gives 0 instead of dividing.
    EXPECT_EQ(pz::ScaleByFraction(1024, 5, 0), 0) << "no denominator";
}

// The landing as a fraction of the desktop, scaled to a 1824-pixel-wide desktop.
int32_t PixelX(const pz::ActiveArea* area, const int32_t* screen, uint16_t x) {
    // Only x matters here, so y is passed as 0.
    const pz::DesktopFraction f = pz::LandingFraction(area, screen, x, 0);
    return pz::ScaleByFraction(1824, f.x, f.width);
}

TEST(TabletMapping, LandingPlacesTheActiveAreaOnTheChosenScreenArea) {
    const pz::ActiveArea area{2000, 1000, 8000, 6000};
    // Left, top, right and bottom in desktop units, where 65535 is the far edge: 36792 / 65535 x
    // 1824 = 1024.
    const int32_t rightMonitor[4] = {36792, 0, 65535, 51750};  // 1024..1824 of 1824 pixels
    const struct {
        const char* what;
        const pz::ActiveArea* area;
        const int32_t* screen;
        uint16_t x;
        int32_t pixel;
    } cases[] = {
        {"whole tablet, whole desktop: the tablet's own scale", nullptr, nullptr, 5103, 912},
        {"whole tablet beyond its edge", nullptr, nullptr, 20000, 1824},
        {"area's left edge on the whole desktop", &area, nullptr, 2000, 0},
        {"area's middle", &area, nullptr, 5000, 912},
        {"beyond the area counts at its edge", &area, nullptr, 9500, 1824},
        {"area's left edge on the right monitor", &area, rightMonitor, 2000, 1024},
        {"area's right edge on the right monitor", &area, rightMonitor, 8000, 1824},
        {"area's middle on the right monitor", &area, rightMonitor, 5000, 1424},
    };
    // The area's middle, 5000, is halfway across it, so it lands halfway across the monitor's 800
    // pixels: 1024 + 400 = 1424.
    for (const auto& c : cases) EXPECT_EQ(PixelX(c.area, c.screen, c.x), c.pixel) << c.what;

    const pz::DesktopFraction y = pz::LandingFraction(&area, rightMonitor, 0, 6000);
    // 768 x 51750 / 65535 = 606.4, truncated to 606.
    EXPECT_EQ(pz::ScaleByFraction(768, y.y, y.height), 606) << "the area's bottom on the monitor's bottom row";
    const pz::ActiveArea flat{2000, 3000, 8000, 3000};
    const pz::DesktopFraction none = pz::LandingFraction(&flat, nullptr, 5000, 3000);
    // With top and bottom both at 3000 there is no height to divide by, so the landing is the top
    // edge, 0.
    EXPECT_EQ(pz::ScaleByFraction(768, none.y, none.height), 0) << "an area without height: its top";
}

TEST(TabletMapping, TheChosenScreenAreaIsOnlyAUsableMonitorOrPartChoice) {
    pz::MappingSettings mapping{};
    // Right and bottom at 30000 make an area inside the desktop, so only the selection decides.
    mapping.ScreenArea[2] = 30000;
    mapping.ScreenArea[3] = 30000;
    EXPECT_EQ(pz::ChosenScreenArea(mapping), nullptr) << "whole desktop chosen";
    mapping.SelectedMonitor = 2;
    // A nonzero SelectedMonitor returns the ScreenArea array itself.
    EXPECT_EQ(pz::ChosenScreenArea(mapping), mapping.ScreenArea);
    mapping.SelectedMonitor = 0;
    mapping.AreaMode = 1;
    EXPECT_EQ(pz::ChosenScreenArea(mapping), mapping.ScreenArea) << "part of the whole desktop";
    // 70000 lies past 65535, so the area is not used even with AreaMode 1.
    mapping.ScreenArea[2] = 70000;
    EXPECT_EQ(pz::ChosenScreenArea(mapping), nullptr) << "beyond the desktop";
}

}  // namespace
