// The system's mouse_event flags, for the portable code that plans pointer events without Windows
// headers. Composite events (an absolute move over the virtual desktop, ...) are built from these where
// they are used.
#pragma once

#include <cstdint>

namespace pz {

constexpr uint32_t kMouseMove = 0x0001;
constexpr uint32_t kMouseLeftDown = 0x0002;
constexpr uint32_t kMouseLeftUp = 0x0004;
constexpr uint32_t kMouseRightDown = 0x0008;
constexpr uint32_t kMouseRightUp = 0x0010;
constexpr uint32_t kMouseMiddleDown = 0x0020;
constexpr uint32_t kMouseMiddleUp = 0x0040;
constexpr uint32_t kMouseWheel = 0x0800;
constexpr uint32_t kMouseVirtualDesk = 0x4000;
constexpr uint32_t kMouseAbsolute = 0x8000;

}  // namespace pz
