// The displays attached to the desktop, as the display devices report them now.
#pragma once

#include <vector>

#include "display_table.h"

namespace pzui {

// Every display device attached to the desktop whose current settings can be read, in device order, with
// its place and size in virtual-desktop pixels and whether it is the primary monitor.
std::vector<AttachedDisplay> EnumerateAttachedDisplays();

// The table the mapping page works from.
DisplayTable CurrentDisplayTable();

}  // namespace pzui
