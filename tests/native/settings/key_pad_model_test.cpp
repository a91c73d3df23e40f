/*
 * Checks KeyPadModel, the state behind the key page. It is built from a layout and a
 * pz::KeySetRecord and reports what each key's box shows at start. Per KeySlot it takes item
 * choices, key captures and launch confirmations. Save merges these with the box selections and
 * scroll checks into the record to store. An action whose first three bytes are 0xFF holds an item
 * number in its last byte; any other action is a key combination shown as item 0.
 */
#include "key_pad_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "key_file.h"
#include "key_page_texts.h"

namespace pzui {
namespace {

constexpr uint16_t kEnglishUs = 0x0409;
constexpr uint16_t kChinesePrc = 0x0804;
constexpr uint16_t kChineseTaiwan = 0x0404;
constexpr uint16_t kChineseSingapore = 0x1004;
// Group 0, key 1, which is page key 2.
constexpr KeySlot kKey2{0, 1};
constexpr std::array<bool, 2> kNoScrollChecks{false, false};

pz::KeyAction Action(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return {{b0, b1, b2, b3}};
}
// An action that picks box item code rather than holding a combination.
pz::KeyAction Code(uint8_t code) {
    return Action(0xFF, 0xFF, 0xFF, code);
}
std::string Bytes(const pz::KeyAction& a) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", a.Bytes[0], a.Bytes[1], a.Bytes[2], a.Bytes[3]);
    return text;
}
// Uses strcpy, so callers pass texts that fit the entry's fields.
void SetLaunch(pz::LaunchEntry& entry, const char* path, const char* parameters) {
    std::strcpy(entry.Path, path);
    std::strcpy(entry.Parameters, parameters);
}
// Every box on item 0 unless set.
std::array<int, kMaxPageKeys> Selections(std::initializer_list<std::pair<int, int>> pageKeyItems = {}) {
    // Page keys count from 1 across the groups, so on the eight-key page, key 7 is group 1, key 2,
    // and is stored at index 6.
    std::array<int, kMaxPageKeys> selections{};
    for (const auto& [pageKey, item] : pageKeyItems) selections[pageKey - 1] = item;
    return selections;
}

TEST(KeyPadModel, StartShowsTheLoadedEntries) {
    pz::KeySetRecord record{};
    record.Groups[0].Actions[0] = Action(0x11, 0, 0, 0);
    record.Groups[0].Actions[1] = Code(4);
    SetLaunch(record.Groups[0].Launch[1], "C:\\tools\\draw.exe", "-new");
    record.Groups[0].Actions[2] = Action(0x11, 0x10, 'Z', 0);
    record.Groups[0].Actions[3] = Code(9);  // no item for it
    record.Groups[0].ScrollDisabled = 1;
    record.Groups[1].Actions[0] = Code(6);
    record.Groups[1].Actions[1] = Code(4);  // a launch with an empty path
    record.Groups[1].Actions[2] = Code(3);
    record.Groups[1].ScrollDisabled = 2;  // only 1 checks the box
    const KeyPadModel page(KeyLayout::kEightKeys, record);

    const KeyBoxStart first = page.StartOf({0, 0});
    EXPECT_EQ(first.selected, 0) << "the first key's combination shows item 0";
    // The first key of group 0 shows its combination as item 0 but gets no item-0 text.
    EXPECT_FALSE(first.item0);

    const KeyBoxStart launch = page.StartOf(kKey2);
    EXPECT_EQ(launch.selected, 4);
    EXPECT_EQ(page.LaunchPath(kKey2), "C:\\tools\\draw.exe");
    EXPECT_EQ(page.LaunchParams(kKey2), "-new");

    const KeyBoxStart combination = page.StartOf({0, 2});
    // Another key's combination fills item 0 with its CombinationText.
    EXPECT_EQ(combination.selected, 0);
    EXPECT_EQ(combination.item0, "Control Shift Z ");
    // Code(9) names no item, so the box starts with nothing selected.
    EXPECT_EQ(page.StartOf({0, 3}).selected, -1);

    EXPECT_EQ(page.StartOf({1, 0}).selected, 6) << "the first key's box has its empty item at 6";
    EXPECT_EQ(page.StartOf({1, 1}).selected, 4);
    EXPECT_EQ(page.LaunchPath({1, 1}), "") << "a launch with an empty path";
    EXPECT_EQ(page.StartOf({1, 2}).selected, 3);
    EXPECT_FALSE(page.StartOf({1, 2}).item0);
    // Only a ScrollDisabled of 1 checks the box; group 1's 2 leaves it clear.
    EXPECT_TRUE(page.ScrollDisabledAtStart(0));
    EXPECT_FALSE(page.ScrollDisabledAtStart(1));
}

// Only language 0x0804 gets the Chinese prefix; Taiwan, Singapore and English get the English one.
// The prefix is followed by the path, three spaces and the parameters.
TEST(LaunchItemText, SimplifiedPrefixOnlyForChinesePrc) {
    EXPECT_EQ(LaunchItemText(kChinesePrc, "a.exe", "b"), "运行程序: a.exe   b");
    EXPECT_EQ(LaunchItemText(kChineseTaiwan, "a.exe", "b"), "Launch Application: a.exe   b");
    EXPECT_EQ(LaunchItemText(kChineseSingapore, "a.exe", "b"), "Launch Application: a.exe   b");
    EXPECT_EQ(LaunchItemText(kEnglishUs, "", ""), "Launch Application:    ");
}

// What Save stores for key 2 of group 1 after the user's steps, for every kind of entry.
struct MergeCase {
    const char* name;
    pz::KeyAction loaded;
    std::function<void(KeyPadModel&)> steps;
    int selection;  // of key 2's box at Save
    pz::KeyAction stored;
    const char* path;  // of key 2's launch entry
};

void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveMerge : public testing::TestWithParam<MergeCase> {};

// Every case starts from a four-key page whose key 2 also has an old launch entry, so the expected
// path shows whether Save kept or cleared it.
TEST_P(SaveMerge, StoresWhatTheBoxShows) {
    const MergeCase& c = GetParam();
    pz::KeySetRecord record{};
    record.Groups[0].Actions[1] = c.loaded;
    SetLaunch(record.Groups[0].Launch[1], "C:\\old.exe", "-old");
    KeyPadModel page(KeyLayout::kFourKeys, record);
    c.steps(page);
    // Save takes one selection per page key and one scroll check per group; here every box except
    // key 2 is on item 0.
    const pz::KeySetRecord& saved = page.Save(Selections({{2, c.selection}}), kNoScrollChecks);
    EXPECT_EQ(Bytes(saved.Groups[0].Actions[1]), Bytes(c.stored)) << c.name;
    EXPECT_STREQ(saved.Groups[0].Launch[1].Path, c.path) << c.name;
}

void Nothing(KeyPadModel&) {}
// Holds Ctrl, presses Z and releases, which captures Ctrl Z into key 2.
void CaptureCtrlZ(KeyPadModel& page) {
    page.KeyDown(kKey2, 0x11, 0x1D);
    page.KeyDown(kKey2, 'Z', 0x2C);
    page.KeyUp();
}

// Item 0 stores what the box shows: a loaded or captured combination, or else the slot's default
// key, Alt for key 2. The old launch path survives only when key 2 is saved as an untouched
// launch. A code with no item, saved with no selection, becomes Code(0xFF).
INSTANTIATE_TEST_SUITE_P(
    Entries, SaveMerge,
    testing::Values(
        MergeCase{"loaded combination, untouched", Action(0x11, 0x10, 'Z', 0), Nothing, 0, Action(0x11, 0x10, 'Z', 0),
                  ""},
        MergeCase{"loaded button, untouched", Code(1), Nothing, 1, Code(1), ""},
        MergeCase{"loaded launch, untouched: its program stays", Code(4), Nothing, 4, Code(4), "C:\\old.exe"},
        MergeCase{"loaded button, item 0 chosen: the default key the box shows", Code(2),
                  [](KeyPadModel& p) { p.ChooseItem(kKey2, 0); }, 0, Action(0x12, 0, 0, 0), ""},
        MergeCase{"loaded combination, another item and back to item 0: the combination stays", Action(0x11, 'Z', 0, 0),
                  [](KeyPadModel& p) {
                      p.ChooseItem(kKey2, 1);
                      p.ChooseItem(kKey2, 0);
                  },
                  0, Action(0x11, 'Z', 0, 0), ""},
        MergeCase{"loaded disable, captured Ctrl Z", Code(5), CaptureCtrlZ, 0, Action(0x11, 'Z', 0, 0), ""},
        MergeCase{"captured, then item 0 chosen: the capture stays", Code(5),
                  [](KeyPadModel& p) {
                      CaptureCtrlZ(p);
                      p.ChooseItem(kKey2, 0);
                  },
                  0, Action(0x11, 'Z', 0, 0), ""},
        MergeCase{"captured, then a button chosen", Action(0x11, 0, 0, 0), CaptureCtrlZ, 3, Code(3), ""},
        MergeCase{"launch chosen and confirmed", Action(0x11, 0, 0, 0),
                  [](KeyPadModel& p) {
                      // ChooseItem returns true for the launch item on an editable key.
                      ASSERT_TRUE(p.ChooseItem(kKey2, 4));
                      p.ConfirmLaunch(kKey2, "C:\\new.exe", "-x");
                  },
                  4, Code(4), "C:\\new.exe"},
        MergeCase{"launch chosen and cancelled: back to item 0, which shows the default key", Code(3),
                  [](KeyPadModel& p) {
                      ASSERT_TRUE(p.ChooseItem(kKey2, 4));
                      p.CancelLaunch(kKey2);
                  },
                  0, Action(0x12, 0, 0, 0), ""},
        MergeCase{"loaded launch, launch cancelled: the program is forgotten", Code(4),
                  [](KeyPadModel& p) {
                      ASSERT_TRUE(p.ChooseItem(kKey2, 4));
                      p.CancelLaunch(kKey2);
                  },
                  0, Action(0x12, 0, 0, 0), ""},
        MergeCase{"loaded code without an item, box without a selection", Code(9), Nothing, -1, Code(0xFF), ""}),
    [](const testing::TestParamInfo<MergeCase>& info) { return "case" + std::to_string(info.index); });

// Item 0 on keys 1 to 3 stores a default key that depends only on the key's place, the same in
// both groups.
TEST(KeyPadModel, DefaultKeysFollowThePlaceInTheGroup) {
    pz::KeySetRecord record{};
    for (auto& group : record.Groups)
        for (auto& action : group.Actions) action = Code(1);
    KeyPadModel page(KeyLayout::kEightKeys, record);
    for (int key = 1; key < 4; ++key) {
        page.ChooseItem({0, key}, 0);
        page.ChooseItem({1, key}, 0);
    }
    const pz::KeySetRecord& saved = page.Save(Selections(), kNoScrollChecks);
    const uint8_t defaults[] = {0x12, 0x10, 0x20};  // Alt, Shift, Space
    for (int group = 0; group < 2; ++group)
        for (int key = 1; key < 4; ++key)
            EXPECT_EQ(Bytes(saved.Groups[group].Actions[key]), Bytes(Action(defaults[key - 1], 0, 0, 0)));
}

TEST(KeyPadModel, TheFirstKeyGoesBackAsItCame) {
    pz::KeySetRecord record{};
    record.Groups[0].Actions[0] = Code(4);
    SetLaunch(record.Groups[0].Launch[0], "C:\\eraser.exe", "-e");
    record.Groups[1].Actions[0] = Code(0x20);  // no item in its box
    KeyPadModel page(KeyLayout::kEightKeys, record);
    EXPECT_EQ(page.KeyDown(KeySlot{0, 0}, 0x11, 0x1D), CaptureResult::kPassOn) << "display only";
    EXPECT_FALSE(page.ChooseItem({0, 0}, 4));
    // The selections of 2 for page key 1 and -1 for page key 5, the two groups' first keys, are
    // ignored. Both loaded entries go back unchanged: the launch with its program and the itemless
    // 0x20 code.
    const pz::KeySetRecord& saved = page.Save(Selections({{1, 2}, {5, -1}}), kNoScrollChecks);
    EXPECT_EQ(Bytes(saved.Groups[0].Actions[0]), Bytes(Code(4)));
    EXPECT_STREQ(saved.Groups[0].Launch[0].Path, "C:\\eraser.exe");
    EXPECT_STREQ(saved.Groups[0].Launch[0].Parameters, "-e");
    EXPECT_EQ(Bytes(saved.Groups[1].Actions[0]), Bytes(Code(0x20)));
}

TEST(KeyPadModel, CaptureGoesToTheFocusedBoxOnly) {
    pz::KeySetRecord record;
    pz::SetDefaultKeys(record);
    KeyPadModel page(KeyLayout::kEightKeys, record);
    EXPECT_EQ(page.KeyDown(std::nullopt, 0x11, 0x1D), CaptureResult::kPassOn);
    // Slot {1, 3} is page key 8, which exists on the eight-key page.
    EXPECT_EQ(page.KeyDown(KeySlot{1, 3}, 0x11, 0x1D), CaptureResult::kCaptured);
    EXPECT_EQ(page.CaptureText(), "Control ");
    const pz::KeySetRecord& saved = page.Save(Selections(), kNoScrollChecks);
    EXPECT_EQ(Bytes(saved.Groups[1].Actions[3]), Bytes(Action(0x11, 0, 0, 0)));
    // Group 0's key 3 keeps the Space set by SetDefaultKeys, so the capture reached one slot only.
    EXPECT_EQ(Bytes(saved.Groups[0].Actions[3]), Bytes(Action(0x20, 0, 0, 0)));

    KeyPadModel fourKeys(KeyLayout::kFourKeys, record);
    EXPECT_EQ(fourKeys.KeyDown(KeySlot{1, 3}, 0x11, 0x1D), CaptureResult::kPassOn) << "no group 2 on this page";
}

// The capture lived only in the first model. A new model built from the same record still saves
// key 2's default Alt.
TEST(KeyPadModel, ANewPageForgetsWhatWasNotSaved) {
    pz::KeySetRecord record;
    pz::SetDefaultKeys(record);
    {
        KeyPadModel visit(KeyLayout::kFourKeys, record);
        CaptureCtrlZ(visit);
    }
    KeyPadModel again(KeyLayout::kFourKeys, record);
    EXPECT_EQ(Bytes(again.Save(Selections(), kNoScrollChecks).Groups[0].Actions[1]), Bytes(Action(0x12, 0, 0, 0)));
}

TEST(KeyPadModel, SaveWritesTheLayoutsGroups) {
    pz::KeySetRecord record{};
    record.Groups[1].Actions[1] = Action(0x11, 0, 0, 0);
    record.Groups[1].ScrollDisabled = 1;

    KeyPadModel four(KeyLayout::kFourKeys, record);
    // The four-key page loads group 0 only and reads group 1 as zero. Its RecordBytes is half the
    // eight-key page's, in line with one group written against two.
    EXPECT_EQ(four.RecordBytes(), 1556u);
    EXPECT_EQ(four.LoadedKeySet().Groups[1].Actions[1].Bytes[0], 0) << "group 2 is not the page's";
    const pz::KeySetRecord& fourSaved = four.Save(Selections({{2, 5}}), {true, false});
    EXPECT_EQ(Bytes(fourSaved.Groups[0].Actions[1]), Bytes(Code(5)));
    // The first scroll check, true, sets group 0's ScrollDisabled to 1.
    EXPECT_EQ(fourSaved.Groups[0].ScrollDisabled, 1);

    KeyPadModel eight(KeyLayout::kEightKeys, record);
    EXPECT_EQ(eight.RecordBytes(), 3112u);
    const pz::KeySetRecord& eightSaved = eight.Save(Selections({{2, 5}, {7, 2}}), {false, false});
    EXPECT_EQ(Bytes(eightSaved.Groups[0].Actions[1]), Bytes(Code(5)));
    EXPECT_EQ(Bytes(eightSaved.Groups[1].Actions[1]), Bytes(Action(0x11, 0, 0, 0)));
    // Page key 7 with selection 2 lands in group 1, key 2.
    EXPECT_EQ(Bytes(eightSaved.Groups[1].Actions[2]), Bytes(Code(2)));
    EXPECT_EQ(eightSaved.Groups[1].ScrollDisabled, 0) << "the unchecked box clears the loaded 1";
}

// Over-long launch texts are cut to 255 path bytes and 127 parameter bytes, and the neighbouring
// entry stays empty.
TEST(KeyPadModel, LaunchTextsAreCutToTheirFields) {
    pz::KeySetRecord record{};
    KeyPadModel page(KeyLayout::kFourKeys, record);
    page.ChooseItem(kKey2, 4);
    page.ConfirmLaunch(kKey2, std::string(300, 'p'), std::string(200, 'q'));
    const pz::KeySetRecord& saved = page.Save(Selections({{2, 4}}), kNoScrollChecks);
    EXPECT_EQ(std::string(saved.Groups[0].Launch[1].Path), std::string(255, 'p'));
    EXPECT_EQ(std::string(saved.Groups[0].Launch[1].Parameters), std::string(127, 'q'));
    EXPECT_EQ(saved.Groups[0].Launch[2].Path[0], 0) << "the next entry is untouched";
}

}  // namespace
}  // namespace pzui
