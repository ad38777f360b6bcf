// Interpolating flat over the two triangles of a height grid cell.
#include "engine/core/GridSurface.h"

namespace engine {

float GridCellHeight(const GridCell& c, float u, float v) {
    if ((c.row + c.col) % 2 == 0) {
        if (u + v <= 1) return c.h00 + u * (c.h01 - c.h00) + v * (c.h10 - c.h00);
        return c.h11 + (1 - u) * (c.h10 - c.h11) + (1 - v) * (c.h01 - c.h11);
    }
    if (u >= v) return c.h00 + u * (c.h01 - c.h00) + v * (c.h11 - c.h01);
    return c.h00 + v * (c.h10 - c.h00) + u * (c.h11 - c.h10);
}

}  // namespace engine
