#include "pen_test_area.h"

#include "pen_stroke.h"
#include "tilt_indicator.h"

namespace pzui {

PenTestArea::~PenTestArea() {
    Detach();
}

void PenTestArea::Attach(HWND area, HWND tilt) {
    Detach();
    area_ = area;
    dc_ = GetDC(area);
    tilt_ = tilt;
}

void PenTestArea::Detach() {
    if (dc_ != nullptr) ReleaseDC(area_, dc_);
    dc_ = nullptr;
    area_ = nullptr;
    tilt_ = nullptr;
}

POINT PenTestArea::PointerInArea() const {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(area_, &point);
    return point;
}

void PenTestArea::StartStroke() {
    const POINT point = PointerInArea();
    MoveToEx(dc_, point.x, point.y, nullptr);
}

void PenTestArea::Mark(const TestAreaPacket* packets, int count) {
    for (int i = 0; i < count; ++i) {
        const int width = StrokeWidth(packets[i].pressure);
        if (width == 0) continue;
        const POINT point = PointerInArea();
        switch (PenEndOfCursor(packets[i].cursor)) {
            case PenEnd::kTip: {
                HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 0));
                HGDIOBJ previous = SelectObject(dc_, pen);
                LineTo(dc_, point.x, point.y);
                SelectObject(dc_, previous);
                DeleteObject(pen);
                break;
            }
            case PenEnd::kEraser: {
                const RECT square{point.x, point.y, point.x + width, point.y + width};
                InvalidateRect(area_, &square, TRUE);
                break;
            }
            case PenEnd::kNone:
                break;
        }
    }
}

void PenTestArea::Clear() {
    InvalidateRect(area_, nullptr, TRUE);
}

void PenTestArea::ShowTilt(const OrientationScale& scale, const TestAreaPacket* packets, int count) {
    for (int i = 0; i < count; ++i) {
        const TiltReading tilt =
            TiltFromOrientation(scale, packets[i].orientation.orAzimuth, packets[i].orientation.orAltitude);
        SetTiltHand(tilt_, tilt.angle, tilt.length);
    }
}

}  // namespace pzui
