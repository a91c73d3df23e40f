/*
 * Checks the tray's decision helpers: which mouse notifications open the menu, which command ids
 * map to which action, and the texts for each interface language. It also checks how device-change
 * broadcasts are sorted. ClassifyDeviceChange gets the event code and a pointer to the broadcast's
 * device type, which may be null.
 */
#include "tray_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "device_change.h"
#include "tray_ids.h"

namespace pztray {
namespace {

TEST(TrayMenu, OnlyADoubleClickOrARightPressOpensIt) {
    struct Case {
        uint32_t message;
        bool opens;
    };
    const Case cases[] = {
        {0x200, false},  // WM_MOUSEMOVE
        {0x201, false},  // WM_LBUTTONDOWN: a single left click does nothing
        {0x202, false},  // WM_LBUTTONUP
        {0x203, true},   // WM_LBUTTONDBLCLK
        {0x204, true},   // WM_RBUTTONDOWN
        {0x205, false},  // WM_RBUTTONUP
        {0x206, false},  // WM_RBUTTONDBLCLK
        {0x207, false},  // WM_MBUTTONDOWN
        {0x7B, false},   // WM_CONTEXTMENU
    };
    // std::hex prints the failing code in the same form as the comments.
    for (const Case& c : cases) EXPECT_EQ(OpensMenu(c.message), c.opens) << std::hex << c.message;
}

TEST(TrayMenu, CommandsAndTheirActions) {
    // The raw ids must match the named constant too, so a change to the resource ids shows up
    // here.
    EXPECT_EQ(MenuActionFor(32771), TrayMenuAction::kOptions);
    EXPECT_EQ(MenuActionFor(32772), TrayMenuAction::kExit);
    EXPECT_EQ(MenuActionFor(IDM_TRAY_OPTIONS), TrayMenuAction::kOptions);
    // 0x10000 + 32771 shows that the whole value is compared, not only its low 16 bits.
    for (uint32_t other : {0u, 1u, 2u, 32770u, 32773u, 0x10000u + 32771u})
        EXPECT_EQ(MenuActionFor(other), TrayMenuAction::kNone) << other;
    EXPECT_STREQ(kOptionsCommandLine, "\"control.exe\" PzTablet.cpl");
}

TEST(TrayMenu, TextsFollowTheLanguageRuleAndTheTipStays) {
    const TrayTexts english = TextsFor(pzui::UiLanguage::kEnglish);
    EXPECT_STREQ(english.options, "&Options");
    EXPECT_STREQ(english.exit, "&Exit");
    EXPECT_STREQ(english.tip, "Tavorin Tablet Service");
    const TrayTexts chinese = TextsFor(pzui::UiLanguage::kSimplifiedChinese);
    EXPECT_STREQ(chinese.options, "设置(&O)");
    EXPECT_STREQ(chinese.exit, "退出(&E)");
    EXPECT_STREQ(chinese.tip, english.tip);
    // Traditional Chinese is a key-page language only; the tray stays English there.
    EXPECT_STREQ(TextsFor(pzui::UiLanguage::kTraditionalChinese).options, "&Options");
}

TEST(DeviceChange, OnlyInterfaceArrivalAndRemovalCount) {
    const uint32_t interface = kDbtDevtypDeviceInterface;
    const uint32_t volume = 2;  // DBT_DEVTYP_VOLUME
    struct Case {
        uint32_t event;
        const uint32_t* type;
        DeviceChange change;
    };
    // Only interface arrival and complete removal count. A volume, a null type pointer, and the
    // query, pending and node-change events are ignored.
    const Case cases[] = {
        {0x8000, &interface, DeviceChange::kArrival}, {0x8004, &interface, DeviceChange::kRemoval},
        {0x8000, &volume, DeviceChange::kIgnored},    {0x8004, nullptr, DeviceChange::kIgnored},
        {0x8001, &interface, DeviceChange::kIgnored},  // DBT_DEVICEQUERYREMOVE
        {0x8003, &interface, DeviceChange::kIgnored},  // DBT_DEVICEREMOVEPENDING
        {0x0007, &interface, DeviceChange::kIgnored},  // DBT_DEVNODES_CHANGED
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyDeviceChange(c.event, c.type), c.change) << std::hex << c.event;
}

TEST(DeviceChange, TheHeaderOfOtherEventsIsNeverRead) {
    // DBT_DEVNODES_CHANGED carries no header: its lParam may point anywhere.
    const uint32_t* unreadable = reinterpret_cast<const uint32_t*>(alignof(uint32_t));
    // The pointer is a small aligned address that must never be dereferenced; the call passes only
    // because the event code is checked before the type.
    EXPECT_EQ(ClassifyDeviceChange(0x0007, unreadable), DeviceChange::kIgnored);
}

}  // namespace
}  // namespace pztray
