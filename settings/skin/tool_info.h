// The description of one tooltip tool.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace pzui {

// In the size comctl32 5.x takes; version 6 takes it too, so the tooltips work with and without a
// manifest that asks for version 6 (whose own size 5.x refuses).
inline TTTOOLINFOW ToolInfo(HWND owner, UINT_PTR id) {
    TTTOOLINFOW info{};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = owner;
    info.uId = id;
    return info;
}

}  // namespace pzui
