/*
 * Turns each Control Panel message into an action and CPlApplet's return value: init and count
 * answer 1, inquiries fill a record, a double-click or start launches the settings program, any
 * other message answers 0.
 */
#include "cpl_answers.h"

namespace pzcpl {

CplAnswer AnswerFor(uint32_t message) {
    switch (message) {
        case kCplInit:
            return {CplAction::kNone, 1};
        case kCplGetCount:
            return {CplAction::kNone, 1};  // one applet
        case kCplInquire:
            return {CplAction::kFillInquiry, 0};
        case kCplNewInquire:
            return {CplAction::kFillNewInquiry, 0};
        case kCplDblClk:
        case kCplStartWParms:
            return {CplAction::kStartSettingsProgram, 0};
        default:
            return {CplAction::kNone, 0};
    }
}

}  // namespace pzcpl
