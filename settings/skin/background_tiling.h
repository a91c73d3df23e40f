// Where copies of a background picture go so that whole copies, from the top-left corner on, cover a
// client area of any size.
#pragma once

#include <vector>

#include "skin_geometry.h"

namespace pzui {

std::vector<Spot> TileOrigins(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight);

}  // namespace pzui
