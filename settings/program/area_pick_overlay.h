// "Part of Monitor": a translucent veil over one display that takes two clicks, the corners of the part
// of the display the tablet is to map onto. Run modally; the clicks are read afterwards.
#pragma once

#include <windows.h>

#include "dialog.h"
#include "part_of_monitor.h"

namespace pzui {

class AreaPickOverlay : public CDialog {
  public:
    // The veil covers `target` (screen coordinates); its owner is disabled while it runs.
    AreaPickOverlay(const RECT& target, HWND owner);
    ~AreaPickOverlay() override;

    // The two clicks relative to the top-left of the target, the first holding the smaller x and y; both
    // (-1, -1) when the run ended without two clicks.
    const PickedPoints& Points() const { return points_; }

  protected:
    BOOL OnInitDialog() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

  private:
    void OnButtonUp(POINT point);

    RECT target_;
    HCURSOR cursor_ = nullptr;
    int clicks_ = 0;
    PickedPoints points_{{-1, -1}, {-1, -1}};
};

}  // namespace pzui
