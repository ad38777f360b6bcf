// The surface over one cell of a square height grid, as the terrain splits the cell into triangles.
#pragma once

namespace engine {

/// Heights at the corners of one grid cell: row and column index the grid as the terrain does (rows
/// along +z, columns along +x); `h01` is one column on from `h00`, `h10` one row on.
struct GridCell {
    int row = 0;
    int col = 0;
    float h00 = 0;
    float h01 = 0;
    float h10 = 0;
    float h11 = 0;
};

/// Height of the cell's flat triangle under (u, v), the position within the cell in 0-1 along the
/// columns and the rows. Cells whose row + column is even are split along the diagonal from (row,
/// col + 1) to (row + 1, col), the others from (row, col) to (row + 1, col + 1), as Bullet splits its
/// height field: everything that draws the ground or stands on it must use this split.
float GridCellHeight(const GridCell& cell, float u, float v);

}  // namespace engine
