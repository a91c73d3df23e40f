// WTInfo answers: the categories a drawing program asks for, item by item and whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "info_answers.h"
#include "manager_handles.h"
#include "wintab_constants.h"

namespace {

using namespace wt32;

// Reads a 32-bit value at a byte offset. memcpy avoids an unaligned read, and the answer must hold
// at least offset + 4 bytes.
uint32_t U32(const std::vector<uint8_t>& bytes, size_t offset = 0) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

// Copies the n-th record out of an answer made of consecutive AXIS records.
AXIS Axis(const std::vector<uint8_t>& bytes, size_t n = 0) {
    AXIS axis{};
    std::memcpy(&axis, bytes.data() + n * sizeof axis, sizeof axis);
    return axis;
}

// A 6 by 5 inch tablet with product id 0x8202; the other fields keep their defaults.
InfoEnvironment Environment() {
    InfoEnvironment env;
    env.tabletWidthInches = 6;
    env.tabletHeightInches = 5;
    env.productId = 0x8202;
    return env;
}

struct ScalarCase {
    uint32_t category;
    uint32_t index;
    uint32_t size;
    uint32_t value;
};

class Scalars : public ::testing::TestWithParam<ScalarCase> {};

// An answer must be exactly its item's width, 1, 2 or 4 bytes. The bytes are copied into a zeroed
// value, so on a little-endian host narrower items compare as plain numbers.
TEST_P(Scalars, HaveTheirWidthAndValue) {
    const ScalarCase& c = GetParam();
    const auto bytes = InfoAnswer(c.category, c.index, false, Environment());
    ASSERT_EQ(bytes.size(), c.size);
    uint32_t value = 0;
    std::memcpy(&value, bytes.data(), c.size);
    EXPECT_EQ(value, c.value);
}

// Cursor 1 has two buttons. Cursor 2, the one named Eraser, has one button and the invert
// capability. Cursor 0 reads as inactive and cursor 2 as active.
INSTANTIATE_TEST_SUITE_P(
    Info, Scalars,
    ::testing::Values(
        ScalarCase{WTI_INTERFACE, IFC_SPECVERSION, 2, 0x0101}, ScalarCase{WTI_INTERFACE, IFC_NDEVICES, 4, 1},
        ScalarCase{WTI_INTERFACE, IFC_NCURSORS, 4, 3}, ScalarCase{WTI_INTERFACE, IFC_NEXTENSIONS, 4, 0},
        ScalarCase{WTI_INTERFACE, IFC_CTXSAVESIZE, 4, kContextSaveSize}, ScalarCase{WTI_DEVICES, DVC_NCSRTYPES, 4, 2},
        ScalarCase{WTI_DEVICES, DVC_FIRSTCSR, 4, 1}, ScalarCase{WTI_DEVICES, DVC_PKTDATA, 4, kDevicePacketData},
        ScalarCase{WTI_CURSORS + 1, CSR_BUTTONS, 1, 2}, ScalarCase{WTI_CURSORS + 2, CSR_BUTTONS, 1, 1},
        ScalarCase{WTI_CURSORS + 1, CSR_TYPE, 4, 0x0802}, ScalarCase{WTI_CURSORS + 2, CSR_TYPE, 4, 0x080A},
        ScalarCase{WTI_CURSORS + 2, CSR_CAPABILITIES, 4, CRC_INVERT}, ScalarCase{WTI_CURSORS + 1, CSR_PHYSID, 4, 1},
        ScalarCase{WTI_CURSORS + 0, CSR_ACTIVE, 4, 0}, ScalarCase{WTI_CURSORS + 2, CSR_ACTIVE, 4, 1}));

// Resolution is counts per inch in 16.16 fixed point: 10206 / 6 = 1701 and 7422 / 5 = 1484, each
// shifted left by 16.
TEST(InfoAnswers, DeviceAxesCoverTheTabletWithTheResolutionOfItsSize) {
    const auto x = Axis(InfoAnswer(WTI_DEVICES, DVC_X, false, Environment()));
    const auto y = Axis(InfoAnswer(WTI_DEVICES, DVC_Y, false, Environment()));
    EXPECT_EQ(x.axMin, 0);
    EXPECT_EQ(x.axMax, 10206);
    EXPECT_EQ(y.axMax, 7422);
    EXPECT_EQ(x.axUnits, TU_INCHES);
    EXPECT_EQ(x.axResolution, (10206u / 6) << 16);
    EXPECT_EQ(y.axResolution, (7422u / 5) << 16);
    // With no tablet known the axes assume a 5 x 4 inch tablet rather than dividing by zero.
    const auto fallback = Axis(InfoAnswer(WTI_DEVICES, DVC_X, false, InfoEnvironment{}));
    EXPECT_EQ(fallback.axResolution, (10206u / 5) << 16);
}

// Pressure runs 0 to 1023. Orientation is three AXIS records. The first reaches 3599 with 3600 per
// circle in 16.16 form, and the second runs -900 to 900 in TU_CIRCLE units.
TEST(InfoAnswers, PressureAndOrientationAxes) {
    const auto pressure = Axis(InfoAnswer(WTI_DEVICES, DVC_NPRESSURE, false, Environment()));
    EXPECT_EQ(pressure.axMin, 0);
    EXPECT_EQ(pressure.axMax, 1023);
    const auto orientation = InfoAnswer(WTI_DEVICES, DVC_ORIENTATION, false, Environment());
    ASSERT_EQ(orientation.size(), 3 * sizeof(AXIS));
    EXPECT_EQ(Axis(orientation, 0).axMax, 3599);
    EXPECT_EQ(Axis(orientation, 1).axMin, -900);
    EXPECT_EQ(Axis(orientation, 1).axMax, 900);
    EXPECT_EQ(Axis(orientation, 1).axUnits, TU_CIRCLE);
    EXPECT_EQ(Axis(orientation, 0).axResolution, 3600u << 16);
}

// Unsupported categories and items give an empty vector. The items just past CTX_MAX and
// IFC_NMANAGERS mark the ends of their categories.
TEST(InfoAnswers, UnsupportedItemsAndCategoriesAnswerNothing) {
    for (uint32_t category : {WTI_EXTENSIONS, WTI_DEVICES + 1, WTI_CURSORS + 3, 7u})
        EXPECT_TRUE(InfoAnswer(category, 0, false, Environment()).empty()) << category;
    EXPECT_TRUE(InfoAnswer(WTI_DEVICES, DVC_Z, false, Environment()).empty());
    EXPECT_TRUE(InfoAnswer(WTI_DEVICES, DVC_ROTATION, false, Environment()).empty());
    EXPECT_TRUE(InfoAnswer(WTI_DEFCONTEXT, CTX_MAX + 1, false, Environment()).empty());
    EXPECT_TRUE(InfoAnswer(WTI_INTERFACE, IFC_NMANAGERS + 1, false, Environment()).empty());
}

// Narrow strings include their terminator, so "Eraser" is 7 bytes; wide strings take two bytes per
// character, low byte first, 14 here. The id's product part comes from env.productId.
TEST(InfoAnswers, StringsComeNarrowOrWide) {
    const auto narrow = InfoAnswer(WTI_CURSORS + 2, CSR_NAME, false, Environment());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(narrow.data())), "Eraser");
    EXPECT_EQ(narrow.size(), 7u);
    const auto wide = InfoAnswer(WTI_CURSORS + 2, CSR_NAME, true, Environment());
    ASSERT_EQ(wide.size(), 14u);
    EXPECT_EQ(wide[0], 'E');
    EXPECT_EQ(wide[1], 0);
    const auto id = InfoAnswer(WTI_DEVICES, DVC_PNPID, false, Environment());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(id.data())), "USB\\VID_4B54&PID_8202");
}

// Button names are consecutive terminated strings closed by one more empty one, 17 bytes here. The
// system button map has 32 one-byte entries, with unused buttons 0.
TEST(InfoAnswers, ButtonNamesAreAListEndingWithAnEmptyName) {
    const auto names = InfoAnswer(WTI_CURSORS + 1, CSR_BTNNAMES, false, Environment());
    const std::string expected("Tip\0Side button\0\0", 17);
    EXPECT_EQ(std::string(names.begin(), names.end()), expected);
    const auto map = InfoAnswer(WTI_CURSORS + 1, CSR_SYSBTNMAP, false, Environment());
    ASSERT_EQ(map.size(), 32u);
    EXPECT_EQ(map[0], SBN_LCLICK);
    EXPECT_EQ(map[1], SBN_RCLICK);
    EXPECT_EQ(map[2], 0);
}

// Index 0 joins items 1 to DVC_PNPID in index order, and empty items add nothing.
// LargestInfoAnswer must cover that joined answer and a whole wide context.
TEST(InfoAnswers, IndexZeroGivesEveryItemInOrder) {
    const InfoEnvironment env = Environment();
    std::vector<uint8_t> joined;
    for (uint32_t index = 1; index <= DVC_PNPID; ++index) {
        const auto item = InfoAnswer(WTI_DEVICES, index, false, env);
        joined.insert(joined.end(), item.begin(), item.end());
    }
    EXPECT_EQ(InfoAnswer(WTI_DEVICES, 0, false, env), joined);
    EXPECT_GE(LargestInfoAnswer(false, env), joined.size());
    EXPECT_GE(LargestInfoAnswer(true, env), sizeof(LOGCONTEXTW));
}

// The system context's output is the virtual desktop in pixels (Y upwards, as in every Wintab context);
// the digitizing context's stays in tablet units. Both take the whole tablet as input.
TEST(InfoAnswers, TheSystemContextOutputsPixelsAndTheDigitizingContextTabletUnits) {
    InfoEnvironment env = Environment();
    env.screenLeft = -1280;
    env.screenTop = -200;
    env.screenWidth = 2560;
    env.screenHeight = 1224;
    const auto system = DefaultContext(true, env);
    const auto digitizing = DefaultContext(false, env);
    EXPECT_EQ(system.lcOptions, wintab::CXO_SYSTEM);
    EXPECT_EQ(digitizing.lcOptions, 0u);
    EXPECT_EQ(system.lcMsgBase, wintab::WT_DEFBASE);
    for (const auto* context : {&system, &digitizing}) {
        EXPECT_EQ(context->lcInOrgX, 0);
        EXPECT_EQ(context->lcInExtX, 10206);
        EXPECT_EQ(context->lcInExtY, 7422);
        EXPECT_EQ(context->lcSysOrgX, -1280);
        EXPECT_EQ(context->lcSysOrgY, -200);
        EXPECT_EQ(context->lcSysExtX, 2560);
        EXPECT_EQ(context->lcSysExtY, 1224);
    }
    EXPECT_EQ(system.lcOutOrgX, -1280);
    EXPECT_EQ(system.lcOutOrgY, -200);
    EXPECT_EQ(system.lcOutExtX, 2560);
    EXPECT_EQ(system.lcOutExtY, 1224);
    EXPECT_EQ(digitizing.lcOutOrgX, 0);
    EXPECT_EQ(digitizing.lcOutOrgY, 0);
    EXPECT_EQ(digitizing.lcOutExtX, 10206);
    EXPECT_EQ(digitizing.lcOutExtY, 7422);
    const auto whole = InfoAnswer(WTI_DEFSYSCTX, 0, false, env);
    ASSERT_EQ(whole.size(), sizeof(wintab::LOGCONTEXTA));
    EXPECT_EQ(std::memcmp(whole.data(), &system, sizeof system), 0);
    EXPECT_EQ(U32(InfoAnswer(WTI_DSCTXS, 22, false, env)), 2560u);   // CTX_OUTEXTX
    EXPECT_EQ(U32(InfoAnswer(WTI_DDCTXS, 22, false, env)), 10206u);  // of the digitizing context
}

// IFC_NMANAGERS reports the limit kMaxManagers, while STA_MANAGERS reports how many are open.
TEST(InfoAnswers, ManagersAreCountedAgainstTheirLimit) {
    InfoEnvironment env = Environment();
    env.openManagers = 2;
    EXPECT_EQ(U32(InfoAnswer(WTI_INTERFACE, IFC_NMANAGERS, false, env)), kMaxManagers);
    EXPECT_EQ(U32(InfoAnswer(WTI_STATUS, STA_MANAGERS, false, env)), 2u);
}

// Item indexes follow the LOGCONTEXT field order. The name is 40 bytes narrow and 80 wide, while
// numeric items read the same in either form.
TEST(InfoAnswers, ContextFieldsByIndexFollowTheDeclarationOrder) {
    const InfoEnvironment env = Environment();
    const auto context = DefaultContext(true, env);
    EXPECT_EQ(U32(InfoAnswer(WTI_DEFSYSCTX, 2, false, env)), context.lcOptions);    // CTX_OPTIONS
    EXPECT_EQ(U32(InfoAnswer(WTI_DEFSYSCTX, 8, false, env)), context.lcPktData);    // CTX_PKTDATA
    EXPECT_EQ(U32(InfoAnswer(WTI_DEFSYSCTX, 16, false, env)), 10206u);              // CTX_INEXTX
    EXPECT_EQ(U32(InfoAnswer(WTI_DEFSYSCTX, 34, false, env)), context.lcSysSensY);  // CTX_SYSSENSY
    EXPECT_EQ(InfoAnswer(WTI_DEFSYSCTX, CTX_NAME, false, env).size(), 40u);
    EXPECT_EQ(InfoAnswer(WTI_DEFSYSCTX, CTX_NAME, true, env).size(), 80u);
    EXPECT_EQ(U32(InfoAnswer(WTI_DEFSYSCTX, 16, true, env)), 10206u);
}

// The round trip through the wide form must restore every byte of the narrow context; the
// digitizing context's name starts with P.
TEST(InfoAnswers, WideContextsRoundTrip) {
    const auto context = DefaultContext(false, Environment());
    const auto wide = WidenContext(context);
    EXPECT_EQ(wide.lcName[0], u'P');
    const auto back = NarrowContext(wide);
    EXPECT_EQ(std::memcmp(&back, &context, sizeof context), 0);
}

// Status reports the environment's open-context count and packet-data bits; index 0 gives all
// eight 4-byte items.
TEST(InfoAnswers, StatusCountsThisProcessesContexts) {
    InfoEnvironment env = Environment();
    env.openContexts = 2;
    env.openPacketData = 0x5E0;
    EXPECT_EQ(U32(InfoAnswer(WTI_STATUS, STA_CONTEXTS, false, env)), 2u);
    EXPECT_EQ(U32(InfoAnswer(WTI_STATUS, STA_PKTDATA, false, env)), 0x5E0u);
    EXPECT_EQ(InfoAnswer(WTI_STATUS, 0, false, env).size(), 8 * 4u);
}

}  // namespace
