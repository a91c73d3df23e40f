/*
 * Tiling origins step by the picture's size from (0, 0), row by row, until they pass the client's
 * size.
 */
#include "background_tiling.h"

namespace pzui {

std::vector<Spot> TileOrigins(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight) {
    std::vector<Spot> origins;
    // A zero step would never end the loops below.
    if (pictureWidth <= 0 || pictureHeight <= 0) return origins;
    for (int y = 0; y < clientHeight; y += pictureHeight)
        for (int x = 0; x < clientWidth; x += pictureWidth) origins.push_back({x, y});
    return origins;
}

}  // namespace pzui
