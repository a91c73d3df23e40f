// The settings program's own Wintab context: it feeds the pressure test area and the tilt indicator
// with the pen's packets while the main window is on top of the overlap order.
#pragma once

#include <windows.h>

#include <cstdint>

#include "orientation_scale.h"
#include "wintab_api.h"
#include "wintab_types.h"

namespace pzui {

// The packet as the context asks for it, in Wintab's field order.
struct TestAreaPacket {
    uint32_t cursor;
    uint32_t buttons;
    int32_t x;
    int32_t y;
    uint32_t pressure;
    wintab::ORIENTATION orientation;
};
static_assert(sizeof(TestAreaPacket) == 32, "cursor, buttons, x, y, pressure, orientation");

constexpr int kPacketBatch = 64;

// The maker's extension: 4 gives the pen to this program's context, 5 hands it to another program.
enum class PenHandover : DWORD { kTake = 4, kGive = 5 };

class TestAreaContext {
  public:
    TestAreaContext() = default;
    ~TestAreaContext();
    TestAreaContext(const TestAreaContext&) = delete;
    TestAreaContext& operator=(const TestAreaContext&) = delete;

    // False when Wintab is not there at all. The context itself is opened by Connect, which a window can
    // leave until after its first paint: asking the tablet service for it is a round trip.
    bool Open(HWND window);
    // A context that cannot be opened leaves the object closed: the page then works without drawing and
    // without tilt.
    void Connect();
    void Close();
    bool IsOpen() const { return context_ != nullptr; }

    // Up to kPacketBatch packets, oldest first; 0 when closed.
    int Read(TestAreaPacket (&packets)[kPacketBatch]);
    void Discard();
    void Overlap(bool toTop);
    static void Handover(PenHandover request);

    const OrientationScale& Scale() const { return scale_; }

  private:
    void ReadOrientationScale();

    HWND window_ = nullptr;
    HCTX context_ = nullptr;
    OrientationScale scale_;
};

}  // namespace pzui
