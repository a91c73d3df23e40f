/*
 * Checks the control-panel applet's answer table. For every applet message, AnswerFor must give
 * the expected action and return value. Any message outside the table, such as 0, 10 or the
 * largest 32-bit value, must give no action and a zero result. The second test pins the resource
 * ids, the new-inquiry record size and the name of the program the applet starts.
 */
#include "cpl_answers.h"

#include <gtest/gtest.h>

namespace pzcpl {
namespace {

TEST(CplAnswers, EveryMessageOfTheControlPanel) {
    struct Case {
        uint32_t message;
        CplAction action;
        int32_t result;
    };
    const Case cases[] = {
        {kCplInit, CplAction::kNone, 1},
        {kCplGetCount, CplAction::kNone, 1},
        {kCplInquire, CplAction::kFillInquiry, 0},
        {kCplSelect, CplAction::kNone, 0},
        {kCplDblClk, CplAction::kStartSettingsProgram, 0},
        {kCplStop, CplAction::kNone, 0},
        {kCplExit, CplAction::kNone, 0},
        {kCplNewInquire, CplAction::kFillNewInquiry, 0},
        {kCplStartWParms, CplAction::kStartSettingsProgram, 0},
        {kCplSetup, CplAction::kNone, 0},
        {0, CplAction::kNone, 0},
        {10, CplAction::kNone, 0},
        {0xFFFFFFFF, CplAction::kNone, 0},
    };
    for (const Case& c : cases) {
        const CplAnswer answer = AnswerFor(c.message);
        EXPECT_EQ(answer.action, c.action) << c.message;
        EXPECT_EQ(answer.result, c.result) << c.message;
    }
}

TEST(CplAnswers, TheAppletsResourcesAndRecordSize) {
    EXPECT_EQ(kAppletIconId, 118);
    EXPECT_EQ(kAppletNameId, 1);
    EXPECT_EQ(kAppletDescriptionId, 2);
    // The size is five 4-byte fields plus blocks of 32, 64 and 128 bytes, 244 bytes in all.
    EXPECT_EQ(kNewInquireSize, 5u * 4u + 32u + 64u + 128u);
    EXPECT_STREQ(kSettingsProgramName, "\\PzTablet.exe");
}

}  // namespace
}  // namespace pzcpl
