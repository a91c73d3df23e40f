// The pressure test area of the pen page: the pen's packets draw lines as wide as the pressure with the
// tip and clear squares with the eraser, straight onto the area's own device context; "Clear" and any
// repaint wipe it white again. The tilt indicator in its corner follows the pen's orientation.
#pragma once

#include <windows.h>

#include "orientation_scale.h"
#include "test_area_context.h"

namespace pzui {

class PenTestArea {
  public:
    PenTestArea() = default;
    ~PenTestArea();
    PenTestArea(const PenTestArea&) = delete;
    PenTestArea& operator=(const PenTestArea&) = delete;

    // Keeps the area's window and a device context of it; `tilt` may be null (a pen without tilt).
    void Attach(HWND area, HWND tilt);
    void Detach();

    HWND Window() const { return area_; }
    HWND TiltIndicator() const { return tilt_; }

    // The pen touched the area: lines start where the pointer is.
    void StartStroke();
    // Marks the area with each packet: a line to the pointer for the tip, a cleared square at the pointer
    // for the eraser.
    void Mark(const TestAreaPacket* packets, int count);
    void Clear();
    // Moves the tilt hand to each packet's orientation in turn.
    void ShowTilt(const OrientationScale& scale, const TestAreaPacket* packets, int count);

  private:
    POINT PointerInArea() const;

    HWND area_ = nullptr;
    HDC dc_ = nullptr;
    HWND tilt_ = nullptr;
};

}  // namespace pzui
