// The link control's colours, underline and size, and how a failed start of its fallback is reported.
#include <gtest/gtest.h>

#include "link_look.h"

namespace pzui {
namespace {

TEST(LinkTextColour, PointerOverWinsOverVisited) {
    EXPECT_EQ(LinkTextColour(false, false), 0xEE0000u);  // RGB(0, 0, 238)
    EXPECT_EQ(LinkTextColour(false, true), 0x8B1A55u);   // RGB(85, 26, 139)
    EXPECT_EQ(LinkTextColour(true, false), 0x0000FFu);   // RGB(255, 0, 0)
    EXPECT_EQ(LinkTextColour(true, true), 0x0000FFu);
}

TEST(LinkUnderlined, ByModeAndPointer) {
    struct Case {
        int mode;
        bool over;
        bool underlined;
    };
    const Case cases[] = {{-1, false, false}, {-1, true, true},  {1, false, true}, {1, true, true},
                          {0, true, false},   {0, false, false}, {2, true, false}, {-2, true, false}};
    for (const Case& c : cases) EXPECT_EQ(LinkUnderlined(c.mode, c.over), c.underlined) << c.mode << " " << c.over;
}

TEST(FitLinkToText, KeepsTheEdgeOrCentreTheStyleNames) {
    const Box control{100, 50, 300, 70};  // 200 x 20
    struct Case {
        TextAnchor anchor;
        bool centreVertically;
        Box fitted;
    };
    const Case cases[] = {
        {TextAnchor::kLeft, false, {100, 50, 140, 62}},
        {TextAnchor::kCentre, false, {180, 50, 220, 62}},
        {TextAnchor::kRight, false, {260, 50, 300, 62}},
        {TextAnchor::kLeft, true, {100, 54, 140, 66}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitLinkToText(control, 40, 12, c.anchor, c.centreVertically), c.fitted);
    // Text wider than the control grows it past the kept edge.
    EXPECT_EQ(FitLinkToText(control, 260, 12, TextAnchor::kRight, false), (Box{40, 50, 300, 62}));
}

TEST(ProgramStartResult, InTheWayOfWinExec) {
    EXPECT_GT(ProgramStartResult(true, 0), 31);
    EXPECT_EQ(ProgramStartResult(false, 2), 2);     // ERROR_FILE_NOT_FOUND
    EXPECT_EQ(ProgramStartResult(false, 3), 3);     // ERROR_PATH_NOT_FOUND
    EXPECT_EQ(ProgramStartResult(false, 5), 5);     // ERROR_ACCESS_DENIED
    EXPECT_EQ(ProgramStartResult(false, 193), 11);  // ERROR_BAD_EXE_FORMAT
    EXPECT_EQ(ProgramStartResult(false, 32), 11);
}

}  // namespace
}  // namespace pzui
