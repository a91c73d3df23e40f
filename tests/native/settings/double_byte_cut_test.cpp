/*
 * Checks CutToWholeCharacters, which shortens text to at most maxBytes bytes without splitting a
 * double-byte character. The lead-byte test is passed in, so a double-byte and a single-byte code
 * page can both be modelled.
 */
#include "double_byte_cut.h"

#include <gtest/gtest.h>

#include <string>

namespace pzui {
namespace {

// GBK (code page 936): lead bytes 0x81..0xFE; a trail byte may be 0x40..0xFE, lead values included.
bool GbkLead(uint8_t byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
// Models a single-byte code page, where every byte is a character by itself.
bool NoLead(uint8_t) {
    return false;
}

const std::string kZhong = "\xD6\xD0";      // 中
const std::string kLeadTrail = "\xB1\xB1";  // 北: its trail byte is a lead byte's value too

struct CutCase {
    const char* what;
    std::string text;
    size_t maxBytes;
    LeadByteTest isLead;
    std::string expected;
};

class CutToWholeCharactersTest : public testing::TestWithParam<CutCase> {};

TEST_P(CutToWholeCharactersTest, EndsOnAWholeCharacter) {
    const CutCase& c = GetParam();
    EXPECT_EQ(CutToWholeCharacters(c.text, c.maxBytes, c.isLead), c.expected) << c.what;
}

// Walking from the start, the pairs case splits into p and two pairs. The second pair would end at
// byte 5, past the limit of 4, so three bytes remain. Judging the byte at the cut by itself would
// mistake a trail byte for a lead.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutToWholeCharactersTest,
    testing::Values(CutCase{"fits", "C:\\a.exe", 255, GbkLead, "C:\\a.exe"},
                    CutCase{"single-byte text is cut at the limit", std::string(300, 'p'), 255, NoLead,
                            std::string(255, 'p')},
                    CutCase{"a character across the limit is left out whole", std::string(254, 'p') + kZhong, 255,
                            GbkLead, std::string(254, 'p')},
                    CutCase{"a character ending on the limit stays", std::string(253, 'p') + kZhong + "q", 255, GbkLead,
                            std::string(253, 'p') + kZhong},
                    CutCase{"pairs are told apart from the start, not by looking back", "p" + kLeadTrail + kLeadTrail,
                            4, GbkLead, "p" + kLeadTrail},
                    CutCase{"a lone lead byte at the very end counts as one byte", "pp\xD6", 3, GbkLead, "pp\xD6"},
                    CutCase{"in a single-byte code page the same bytes are characters", std::string(254, 'p') + kZhong,
                            255, NoLead, std::string(254, 'p') + "\xD6"}));

}  // namespace
}  // namespace pzui
