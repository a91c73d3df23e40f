// The pressure test area of the pen page: the pen's packets draw lines as wide as the pressure with the
// tip and clear squares with the eraser into the area's own white picture, which the area paints in
// WM_PAINT; "Clear" makes it white again. The tilt indicator in its corner follows the pen's orientation
// while the tablet reports tilt.
#pragma once

#include <windows.h>

#include <memory>

#include "controls.h"
#include "orientation_scale.h"
#include "scoped_gdi.h"
#include "test_area_context.h"
#include "tilt_indicator.h"

namespace pzui {

class PenTestArea : public CStatic {
  public:
    // Takes over control `id` of `dialog` and makes its white picture.
    bool Attach(HWND dialog, int id);

    // Creates the tilt indicator in the top-left corner, or destroys it.
    void ShowTiltIndicator(bool show);
    HWND TiltWindow() const { return tilt_ != nullptr ? tilt_->GetSafeHwnd() : nullptr; }

    // The pen touched the area: lines start where the pointer is.
    void StartStroke();
    // Marks the area with each packet: a line to the pointer for the tip, a cleared square at the pointer
    // for the eraser.
    void Mark(const TestAreaPacket* packets, int count);
    void Clear();
    // Moves the tilt hand to each packet's orientation in turn.
    void ShowTilt(const OrientationScale& scale, const TestAreaPacket* packets, int count);

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    POINT PointerInArea() const;
    void Paint();

    std::unique_ptr<MemoryCanvas> picture_;
    std::unique_ptr<TiltIndicator> tilt_;
};

}  // namespace pzui
