// The messages of a settings program that cannot do what the user asked: one for each problem, in the
// language the language rule picks, each naming what to do.
#include "problem_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using pzui::Problem;
using pzui::ProblemMessage;
using pzui::UiLanguage;

const Problem kProblems[] = {Problem::kServiceNotRunning, Problem::kNoTablet,   Problem::kNoWintab,
                             Problem::kSaveNoService,     Problem::kSaveFailed, Problem::kSaveNoAnswer};

bool HasNonAscii(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80) return true;
    return false;
}

TEST(ProblemTexts, EveryProblemHasItsOwnTextInEachLanguage) {
    for (UiLanguage language : {UiLanguage::kEnglish, UiLanguage::kSimplifiedChinese}) {
        std::set<std::string> seen;
        for (Problem problem : kProblems) {
            const std::string text = ProblemMessage(language, problem).text;
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(seen.insert(text).second) << text;
            EXPECT_EQ(HasNonAscii(text), language == UiLanguage::kSimplifiedChinese) << text;
        }
    }
}

// The language rule decides: Simplified Chinese for Chinese (PRC) only, English for every other system,
// Traditional-Chinese ones included.
TEST(ProblemTexts, FollowTheLanguageRule) {
    const struct {
        uint16_t langId;
        bool chinese;
    } cases[] = {{0x0804, true}, {0x0409, false}, {0x0404, false}, {0x0C04, false}, {0x0407, false}};
    for (const auto& c : cases) {
        const std::string text = ProblemMessage(pzui::InterfaceLanguage(c.langId), Problem::kServiceNotRunning).text;
        EXPECT_EQ(HasNonAscii(text), c.chinese) << std::hex << c.langId;
    }
}

// Each tells what to do about it: the service by its name, the tablet by its port.
TEST(ProblemTexts, SayWhatToDo) {
    for (UiLanguage language : {UiLanguage::kEnglish, UiLanguage::kSimplifiedChinese}) {
        EXPECT_NE(std::string(ProblemMessage(language, Problem::kServiceNotRunning).text).find("PzSuperPowerTablet"),
                  std::string::npos);
        EXPECT_NE(std::string(ProblemMessage(language, Problem::kServiceNotRunning).text).find("KTPEN.exe -s"),
                  std::string::npos);
        EXPECT_NE(std::string(ProblemMessage(language, Problem::kNoTablet).text).find("USB"), std::string::npos);
        EXPECT_NE(std::string(ProblemMessage(language, Problem::kSaveFailed).text).find("PzTablet.cfg"),
                  std::string::npos);
    }
}

}  // namespace
