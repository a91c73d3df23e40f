// The link control's fallback and error box, and the texts of the About and no-keypad pages.
#include <gtest/gtest.h>

#include <cstring>

#include "about_page_texts.h"
#include "hyperlink_open.h"
#include "maker_link.h"
#include "no_keypad_texts.h"

namespace pzui {
namespace {

// One case holds the command template registered for .htm files, the file or address to open, and
// the command line expected from FallbackCommand.
struct CommandCase {
    const char* htmCommand;
    const char* target;
    const char* command;
};

// As the cases show, FallbackCommand keeps the template up to its first placeholder, with a quoted
// %1 counting before a bare one. It drops the rest and appends a blank and the target, quoting a
// target that contains a blank as the last case does. For C:\browse.exe %1 -dde it keeps
// C:\browse.exe and its blank, then adds another, hence two blanks before the address.
TEST(FallbackCommand, TheHtmHandlerUpToItsArgument) {
    const CommandCase cases[] = {
        {"\"C:\\Program Files\\Browser\\browse.exe\" -nohome \"%1\"", "C:\\windows\\system32\\PzTablet_en.chm",
         "\"C:\\Program Files\\Browser\\browse.exe\" -nohome  C:\\windows\\system32\\PzTablet_en.chm"},
        {"C:\\browse.exe %1 -dde", "http://www.pztablet.example.com",
         "C:\\browse.exe  http://www.pztablet.example.com"},
        {"C:\\browse.exe %1 \"%1\"", "a.htm", "C:\\browse.exe %1  a.htm"},  // the quoted one counts first
        {"winebrowser", "a.htm", "winebrowser a.htm"},                      // no argument: the command whole
        {"C:\\browse.exe \"%1\"", "C:\\My Help\\guide.chm", "C:\\browse.exe  \"C:\\My Help\\guide.chm\""},
    };
    for (const CommandCase& c : cases) EXPECT_EQ(FallbackCommand(c.htmCommand, c.target), c.command) << c.htmCommand;
}

// Codes the shell explains get their own sentence after the fixed head; any other code, even 1 or
// 33 beside known ones, gets Unknown Error with the number in it.
TEST(HyperlinkErrorText, TheShellsErrorExplained) {
    const std::string head = "Unable to open hyperlink:\n\n";
    EXPECT_EQ(HyperlinkErrorText(0), head + "The operating system is out\nof memory or resources.");
    EXPECT_EQ(HyperlinkErrorText(2), head + "The specified file was not found.");
    EXPECT_EQ(HyperlinkErrorText(26), head + "A sharing violation occurred. ");
    EXPECT_EQ(HyperlinkErrorText(31), head + "There is no application associated\nwith the given filename extension.");
    EXPECT_EQ(HyperlinkErrorText(32), head + "The specified dynamic-link library was not found.");
    EXPECT_EQ(HyperlinkErrorText(1), head + "Unknown Error (1) occurred.");
    EXPECT_EQ(HyperlinkErrorText(33), head + "Unknown Error (33) occurred.");
}

// English and simplified must share one structure; strlen counts the notice's length in bytes, not
// characters.
TEST(AboutPageTexts, VersionRightsHolderAndHelpLinkInBothLanguages) {
    for (UiLanguage language : {UiLanguage::kEnglish, UiLanguage::kSimplifiedChinese}) {
        const AboutTexts& texts = AboutPageTexts(language);
        const std::string upper = texts.rightsAndVersion;
        EXPECT_NE(upper.find(kProductVersion), std::string::npos);
        EXPECT_NE(upper.find("2026 Tavorin Technology"), std::string::npos);
        EXPECT_NE(upper.find("\n\n"), std::string::npos) << "blank line between version and rights";
        EXPECT_GT(std::strlen(texts.notice), 60u);
    }
    EXPECT_STREQ(AboutPageTexts(UiLanguage::kEnglish).helpLink, "Help");
    EXPECT_STREQ(AboutPageTexts(UiLanguage::kSimplifiedChinese).helpLink, "查看帮助");
    EXPECT_NE(std::string(AboutPageTexts(UiLanguage::kSimplifiedChinese).notice).find("专利"), std::string::npos);
    // Traditional reads the English link text.
    EXPECT_STREQ(AboutPageTexts(UiLanguage::kTraditionalChinese).helpLink, "Help");
}

// Only language id 0x0804 gets the help file without the _en suffix; the other ids, Chinese ones
// included, get the English file in the same directory.
TEST(HelpFilePath, ChineseHelpOnlyForChinesePrc) {
    const std::string dir = "C:\\windows\\system32";
    EXPECT_EQ(HelpFilePath(dir, 0x0804), dir + "\\PzTablet.chm");
    EXPECT_EQ(HelpFilePath(dir, 0x0404), dir + "\\PzTablet_en.chm");  // Traditional Chinese
    EXPECT_EQ(HelpFilePath(dir, 0x1004), dir + "\\PzTablet_en.chm");  // Singapore
    EXPECT_EQ(HelpFilePath(dir, 0x0409), dir + "\\PzTablet_en.chm");
}

TEST(NoKeypadNotice, ByLanguage) {
    EXPECT_STREQ(NoKeypadNotice(UiLanguage::kEnglish),
                 "Your product do not have function with \nkeypad, Please visit follow URL to get \nmore information");
    EXPECT_STREQ(NoKeypadNotice(UiLanguage::kSimplifiedChinese),
                 "您所购买的产品不支持按键功能,\n\n请访问Tavorin网站获得详细信息！");
}

TEST(MakerWebAddress, UnderADomainReservedForExamples) {
    const std::string address = kMakerWebAddress;
    // rfind from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(address.rfind("http://", 0), 0u) << "the shell opens it as a web address";
    EXPECT_NE(address.find(".example.com"), std::string::npos);
}

}  // namespace
}  // namespace pzui
