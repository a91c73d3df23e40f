/*
 * Drives TrayIconState through start-up, device arrivals and removals, show messages, taskbar
 * restarts and exit, and checks the icon command each event yields. The state keeps a show flag
 * and whether the icon counts as shown, and each test calls Start first. Start takes the stored
 * value only when the block was read. Play feeds a list of steps and reports the index of any step
 * whose command differs.
 */
#include "tray_icon_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace pztray {
namespace {

constexpr IconCommand kAdd = IconCommand::kAdd;
constexpr IconCommand kDelete = IconCommand::kDelete;
constexpr IconCommand kNone = IconCommand::kNone;

struct StartCase {
    const char* what;
    bool blockRead;
    uint16_t showTrayIcon;
    bool tabletPresent;
    uint32_t flag;
    IconCommand command;
};

// The icon is added only when the flag ends up exactly 1 and a tablet is present. With no block
// read the flag is 0 whatever the stored value. A stored 2 is kept as the flag but adds nothing.
TEST(TrayIconState, StartAddsTheIconOnlyWithFlagOneAndATablet) {
    const StartCase cases[] = {
        {"wanted, tablet", true, 1, true, 1, kAdd},     {"wanted, no tablet", true, 1, false, 1, kNone},
        {"not wanted", true, 0, true, 0, kNone},        {"a value other than 1", true, 2, true, 2, kNone},
        {"no block: flag 0", false, 1, true, 0, kNone},
    };
    for (const StartCase& c : cases) {
        TrayIconState state;
        state.Start(c.blockRead, c.showTrayIcon);
        EXPECT_EQ(state.ShowFlag(), c.flag) << c.what;
        EXPECT_EQ(state.AfterStartProbe(c.tabletPresent), c.command) << c.what;
        EXPECT_EQ(state.IconShown(), c.command == kAdd) << c.what;
    }
}

// A show message adds the icon on 1 and deletes it on any other value, even 7, and stores the
// value as the flag. No tablet is needed, as the failed probe shows.
TEST(TrayIconState, TheSettingsProgramsMessageSetsTheFlagWhateverTheTablet) {
    TrayIconState state;
    state.Start(false, 0);
    EXPECT_EQ(state.AfterStartProbe(false), kNone);
    EXPECT_EQ(state.OnShowMessage(1), kAdd);
    EXPECT_EQ(state.ShowFlag(), 1u);
    EXPECT_TRUE(state.IconShown());
    EXPECT_EQ(state.OnShowMessage(0), kDelete);
    EXPECT_FALSE(state.IconShown());
    EXPECT_EQ(state.OnShowMessage(7), kDelete);
    EXPECT_EQ(state.ShowFlag(), 7u);
}

// A sequence of events and the command each one gives.
struct Step {
    enum Kind { kArrival, kRemoval, kMessage, kTaskbar } kind;
    uint32_t value;  // tablet present for arrival and removal, wParam for the message
    IconCommand command;
};

void Play(TrayIconState& state, const std::vector<Step>& steps) {
    int number = 0;
    for (const Step& step : steps) {
        IconCommand command = kNone;
        switch (step.kind) {
            case Step::kArrival:
                command = state.OnDeviceArrival(step.value != 0);
                break;
            case Step::kRemoval:
                command = state.OnDeviceRemoval(step.value != 0);
                break;
            case Step::kMessage:
                command = state.OnShowMessage(step.value);
                break;
            case Step::kTaskbar:
                command = state.OnTaskbarCreated();
                break;
        }
        EXPECT_EQ(command, step.command) << "step " << number;
        ++number;
    }
}

// Removal deletes the icon whenever no tablet remains, even with flag 0 and nothing shown. Arrival
// restores the icon only while the flag is 1, so in the second sequence the icon comes back only
// after a message set the flag to 1, and stops coming back once a message set it to 0.
TEST(TrayIconState, UnplugRemovesAndPlugRestoresOnlyWithFlagOne) {
    TrayIconState wanted;
    wanted.Start(true, 1);
    ASSERT_EQ(wanted.AfterStartProbe(true), kAdd);
    Play(wanted, {{Step::kRemoval, 1, kNone},  // another device went, the tablet is still there
                  {Step::kRemoval, 0, kDelete},
                  {Step::kArrival, 0, kNone},  // something that is not a tablet
                  {Step::kArrival, 1, kAdd}});

    TrayIconState unwanted;
    unwanted.Start(true, 0);
    ASSERT_EQ(unwanted.AfterStartProbe(true), kNone);
    Play(unwanted, {{Step::kRemoval, 0, kDelete},
                    {Step::kArrival, 1, kNone},
                    {Step::kMessage, 1, kAdd},
                    {Step::kRemoval, 0, kDelete},
                    {Step::kArrival, 1, kAdd},
                    {Step::kMessage, 0, kDelete},
                    {Step::kArrival, 1, kNone}});
}

// A recreated taskbar re-adds the icon only while it counts as shown; after a message or a removal
// deleted it, the taskbar event yields nothing.
TEST(TrayIconState, ARestartedTaskbarGetsBackTheIconThatWasThere) {
    TrayIconState state;
    state.Start(true, 1);
    EXPECT_EQ(state.OnTaskbarCreated(), kNone);  // nothing shown yet
    ASSERT_EQ(state.AfterStartProbe(true), kAdd);
    Play(state, {{Step::kTaskbar, 0, kAdd},
                 {Step::kMessage, 0, kDelete},
                 {Step::kTaskbar, 0, kNone},
                 {Step::kMessage, 1, kAdd},
                 {Step::kRemoval, 0, kDelete},
                 {Step::kTaskbar, 0, kNone}});
}

// After exit the icon counts as not shown, so a later taskbar restart leaves it away.
TEST(TrayIconState, ExitRemovesTheIcon) {
    TrayIconState state;
    state.Start(true, 1);
    ASSERT_EQ(state.AfterStartProbe(true), kAdd);
    EXPECT_EQ(state.OnExit(), kDelete);
    EXPECT_FALSE(state.IconShown());
    EXPECT_EQ(state.OnTaskbarCreated(), kNone);
}

}  // namespace
}  // namespace pztray
