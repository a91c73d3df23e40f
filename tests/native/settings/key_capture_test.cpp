/*
 * Checks KeyCapture, which turns key presses in a focused key box into a stored combination of up
 * to three key codes in a pz::KeyAction. For each press it reports whether the key was captured,
 * swallowed as a repeat, or passed on. A release ends the current combination, so the next
 * captured key starts a new one from byte 0. Also checks KeyName, the scan-code table used while
 * an input method hides the virtual key, and CombinationText, which spells a stored combination.
 */
#include "key_capture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "key_names.h"

namespace pzui {
namespace {

constexpr uint8_t kImeProcessKey = 0xE5;  // what a key reports while an input method takes it

// One scripted press. A release only calls KeyUp, so result is checked on presses alone.
struct Press {
    bool down;
    uint8_t virtualKey;
    uint8_t scanCode;
    CaptureResult result;  // down only
};

constexpr Press Down(uint8_t vk, uint8_t scan, CaptureResult result) {
    return {true, vk, scan, result};
}
constexpr Press Up(uint8_t vk, uint8_t scan) {
    return {false, vk, scan, CaptureResult::kPassOn};
}

constexpr CaptureResult kCaptured = CaptureResult::kCaptured;
constexpr CaptureResult kSwallow = CaptureResult::kSwallow;
constexpr CaptureResult kPassOn = CaptureResult::kPassOn;

// before holds the entry's bytes when the script starts, and stored holds the bytes expected after
// the last press.
struct CaptureCase {
    const char* name;
    std::array<uint8_t, 4> before;
    std::vector<Press> presses;
    std::array<uint8_t, 4> stored;
    const char* text;  // CaptureText() after the last press
};

// Lets gtest name a failing case by its name instead of printing the struct's bytes.
void PrintTo(const CaptureCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyCaptureTest : public testing::TestWithParam<CaptureCase> {};

TEST_P(KeyCaptureTest, StoresWhatTheUserHolds) {
    const CaptureCase& c = GetParam();
    // One KeyCapture and one entry last for the whole script, so state from earlier presses
    // carries into later ones.
    pz::KeyAction entry{{c.before[0], c.before[1], c.before[2], c.before[3]}};
    KeyCapture capture;
    for (size_t i = 0; i < c.presses.size(); ++i) {
        const Press& p = c.presses[i];
        if (!p.down) {
            capture.KeyUp();
            continue;
        }
        EXPECT_EQ(capture.KeyDown(&entry, p.virtualKey, p.scanCode), p.result) << c.name << ", press " << i;
    }
    EXPECT_EQ((std::array<uint8_t, 4>{entry.Bytes[0], entry.Bytes[1], entry.Bytes[2], entry.Bytes[3]}), c.stored)
        << c.name;
    EXPECT_EQ(capture.CaptureText(), c.text) << c.name;
}

// In the first case the entry starts with Alt, and the first captured key, Ctrl, overwrites it
// from byte 0. Under an input method the virtual key is 0xE5, so the key comes from the scan code:
// 0x1E gives A, 0x0B gives 0 and 0x39 gives Space.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCaptureTest,
    testing::Values(CaptureCase{"Ctrl, Shift, Z",
                                {0x12, 0, 0, 0},
                                {Down(0x11, 0x1D, kCaptured), Down(0x10, 0x2A, kCaptured), Down('Z', 0x2C, kCaptured)},
                                {0x11, 0x10, 'Z', 0},
                                "Control Shift Z "},
                    CaptureCase{"Ctrl held: its repeats are dropped",
                                {0, 0, 0, 0},
                                {Down(0x11, 0x1D, kCaptured), Down(0x11, 0x1D, kSwallow), Down(0x11, 0x1D, kSwallow),
                                 Down(0x11, 0x1D, kSwallow)},
                                {0x11, 0, 0, 0},
                                "Control "},
                    CaptureCase{"four keys held: the fourth is neither stored nor shown, nor are its repeats",
                                {0, 0, 0, 0},
                                {Down(0x11, 0x1D, kCaptured), Down(0x10, 0x2A, kCaptured), Down('A', 0x1E, kCaptured),
                                 Down('B', 0x30, kPassOn), Down('B', 0x30, kPassOn), Down('A', 0x1E, kSwallow)},
                                {0x11, 0x10, 'A', 0},
                                "Control Shift A "},
                    CaptureCase{"a key without a name changes nothing",
                                {0x12, 0, 0, 0},
                                {Down(0x6B, 0x4E, kPassOn), Down(0x6B, 0x4E, kPassOn)},  // numeric keypad plus
                                {0x12, 0, 0, 0},
                                ""},
                    CaptureCase{"a letter under an input method: stored by its scan code, once however long it is held",
                                {0, 0, 0, 0},
                                {Down(kImeProcessKey, 0x1E, kCaptured), Down(kImeProcessKey, 0x1E, kSwallow),
                                 Down(kImeProcessKey, 0x1E, kSwallow)},
                                {'A', 0, 0, 0},
                                "A "},
                    CaptureCase{"Ctrl and a digit and Space under an input method",
                                {0, 0, 0, 0},
                                {Down(0x11, 0x1D, kCaptured), Down(kImeProcessKey, 0x0B, kCaptured),
                                 Down(kImeProcessKey, 0x39, kCaptured)},
                                {0x11, '0', 0x20, 0},
                                "Control 0 Space "},
                    CaptureCase{"W after Ctrl: W's scan code equals Ctrl's code, yet W is a new key",
                                {0, 0, 0, 0},
                                {Down(0x11, 0x1D, kCaptured), Down('W', 0x11, kCaptured)},
                                {0x11, 'W', 0, 0},
                                "Control W "},
                    CaptureCase{"a release ends the combination; the next key starts a new one",
                                {0, 0, 0, 0},
                                {Down(0x11, 0x1D, kCaptured), Down('Z', 0x2C, kCaptured), Up('Z', 0x2C), Up(0x11, 0x1D),
                                 Down(0x12, 0x38, kCaptured)},
                                {0x12, 0, 0, 0},
                                "Alt "},
                    CaptureCase{"a key passed on is passed on again until a release, then captured",
                                {0, 0, 0, 0},
                                {Down(0x6B, 0x4E, kPassOn), Up(0x6B, 0x4E), Down(0x70, 0x3B, kCaptured)},
                                {0x70, 0, 0, 0},
                                "F1 "}),
    [](const testing::TestParamInfo<CaptureCase>& info) { return "case" + std::to_string(info.index); });

// A null entry means no key box has focus: the press is passed on and nothing is counted, so Ctrl
// is captured afresh once a box is given.
TEST(KeyCapture, NothingWithoutAFocusedKeyBox) {
    KeyCapture capture;
    EXPECT_EQ(capture.KeyDown(nullptr, 0x11, 0x1D), CaptureResult::kPassOn);
    EXPECT_EQ(capture.CapturedCount(), 0);
    pz::KeyAction entry{{0x12, 0, 0, 0}};
    EXPECT_EQ(capture.KeyDown(&entry, 0x11, 0x1D), CaptureResult::kCaptured) << "the focus elsewhere left no trace";
}

struct NameCase {
    uint8_t code;
    const char* name;
};

// KeyName gives the table's name for named codes, the character itself for A to Z and 0 to 9, and
// an empty string for the rest.
TEST(KeyName, TableNamesThenLettersAndDigits) {
    const NameCase cases[] = {
        {0x20, "Space"}, {0x11, "Control"}, {0x12, "Alt"}, {0x08, "Back"}, {0x22, "PageDn"},
        {0x5B, "L_Win"}, {0x1B, "Esc"},     {0x70, "F1"},  {0x7B, "F12"},  {'A', "A"},
        {'Z', "Z"},      {'0', "0"},        {'9', "9"},    {0x6B, ""},  // numeric keypad plus
        {0x61, ""},                                                     // numeric keypad 1 ('a')
        {0x7C, ""},                                                     // F13
        {0xBA, ""},                                                     // a punctuation key
        {0xE5, ""},                                                     // the input method's code
        {0x00, ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(KeyName(c.code), c.name) << std::hex << int(c.code);
}

// Each row maps a scan code to a key code and to the name KeyName gives that code. FindScanCodeKey
// must return the row's own address, so no earlier row repeats its scan code.
TEST(ScanCodeKeyTable, EveryRowStoresAKeyNamedAsItShows) {
    static_assert(sizeof(NamedKey) == 9 && sizeof(ScanCodeKey) == 10, "code byte(s) and an 8-byte name");
    for (const ScanCodeKey& row : ScanCodeKeyTable) {
        EXPECT_EQ(KeyName(row.code), row.name) << std::hex << int(row.scan);
        EXPECT_EQ(FindScanCodeKey(row.scan), &row);
    }
    // Scan code 0x11 belongs to W although it equals Ctrl's virtual key, the clash the
    // W-after-Ctrl capture case relies on.
    EXPECT_EQ(FindScanCodeKey(0x11)->code, 'W');
    EXPECT_EQ(FindScanCodeKey(0x0B)->code, '0');
    EXPECT_EQ(FindScanCodeKey(0x1D), nullptr) << "Ctrl's scan code";
    EXPECT_EQ(FindScanCodeKey(0x4E), nullptr) << "numeric keypad plus";
}

// Each name is followed by a space, and the text stops at the first byte without a name, so an A
// after a zero or an unnamed byte is not shown.
TEST(CombinationText, NamesUpToTheFirstKeyWithoutOne) {
    EXPECT_EQ(CombinationText({{0x11, 0x10, 'A', 0}}), "Control Shift A ");
    EXPECT_EQ(CombinationText({{0x11, 0x6B, 'A', 0}}), "Control ");
    EXPECT_EQ(CombinationText({{0x12, 0, 'A', 0}}), "Alt ");
    EXPECT_EQ(CombinationText({{0, 0, 0, 0}}), "");
}

}  // namespace
}  // namespace pzui
