/*
 * Wraps one Wintab context for the pen test area. Open checks that Wintab is present, remembers
 * the window and reads the tilt scale, and Connect opens the context afterwards. Read, Discard and
 * Overlap act only while the context is open and otherwise do nothing. Close leaves the object
 * ready for another Connect.
 */
#include "test_area_context.h"

#include "wintab_constants.h"

namespace pzui {
namespace {

constexpr uint32_t kTestAreaPacketData = wintab::PK_CURSOR | wintab::PK_BUTTONS | wintab::PK_X | wintab::PK_Y |
                                         wintab::PK_NORMAL_PRESSURE | wintab::PK_ORIENTATION;
// Cursor and buttons reported relative to the previous packet.
constexpr uint32_t kTestAreaPacketMode = wintab::PK_CURSOR | wintab::PK_BUTTONS;
// This is the context's output area: packet x and y run over 0..10000 on both axes, whatever the
// tablet's own resolution.
constexpr int32_t kTestAreaExtent = 10000;

}  // namespace

TestAreaContext::~TestAreaContext() {
    Close();
}

bool TestAreaContext::Open(HWND window) {
    if (WTInfoA(0, 0, nullptr) == 0) return false;
    window_ = window;
    ReadOrientationScale();
    return true;
}

void TestAreaContext::Connect() {
    if (window_ == nullptr || context_ != nullptr) return;
    wintab::LOGCONTEXTA context{};
    // Starts from the system context's defaults. CXO_MESSAGES makes Wintab post packet messages to
    // window_, and button-up events are asked for on the same buttons as button-down events.
    WTInfoA(wt32::WTI_DEFSYSCTX, 0, &context);
    context.lcOptions |= wintab::CXO_MESSAGES;
    context.lcPktData = kTestAreaPacketData;
    context.lcPktMode = kTestAreaPacketMode;
    context.lcMoveMask = kTestAreaPacketData;
    context.lcBtnUpMask = context.lcBtnDnMask;
    context.lcOutOrgX = 0;
    context.lcOutOrgY = 0;
    context.lcOutExtX = kTestAreaExtent;
    context.lcOutExtY = kTestAreaExtent;
    // A failed open leaves context_ null, so IsOpen stays false and a later Connect may try again.
    context_ = WTOpenA(window_, &context, TRUE);
}

void TestAreaContext::ReadOrientationScale() {
    wt32::AXIS axes[3]{};
    if (WTInfoA(wt32::WTI_DEVICES, wt32::DVC_ORIENTATION, axes) == 0) return;
    scale_ = ScaleFromAxes(axes[0].axResolution, axes[1].axResolution, axes[1].axMax);
}

void TestAreaContext::Close() {
    if (context_ != nullptr) WTClose(context_);
    context_ = nullptr;
}

int TestAreaContext::Read(TestAreaPacket (&packets)[kPacketBatch]) {
    if (context_ == nullptr) return 0;
    return WTPacketsGet(context_, kPacketBatch, packets);
}

void TestAreaContext::Discard() {
    // With a null buffer, WTPacketsGet drops up to kPacketBatch queued packets without copying
    // them.
    if (context_ != nullptr) WTPacketsGet(context_, kPacketBatch, nullptr);
}

void TestAreaContext::Overlap(bool toTop) {
    if (context_ != nullptr) WTOverlap(context_, toTop ? TRUE : FALSE);
}

void TestAreaContext::Handover(PenHandover request) {
    WTPzFocus(static_cast<DWORD>(request));
}

}  // namespace pzui
