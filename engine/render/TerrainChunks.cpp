// Cutting a terrain's height field into chunk meshes.
#include "engine/render/TerrainChunks.h"

#include "engine/physics/Terrain.h"
#include "engine/render/TerrainMesh.h"
#include "engine/render/TerrainRenderer.h"

#include <algorithm>

namespace engine {

bool TerrainChunks::Update(const Terrain& terrain, const TerrainRenderer& look) {
    Signature now;
    if (terrain.HasHeights()) {
        now = {terrain.heights.data(), terrain.heights.size(),   terrain.resolution,
               terrain.cellSize,       terrain.cornerPosition(), std::max(look.chunkCells, 4)};
    }
    if (now == built_ && (!chunks_.empty() || !terrain.HasHeights())) return false;
    built_ = now;
    chunks_.clear();
    if (!terrain.HasHeights()) return true;

    HeightField field;
    field.rows = field.cols = terrain.resolution;
    field.cellSize = terrain.cellSize;
    field.origin = now.corner;
    field.heights = terrain.heights;
    const TerrainPalette palette = look.Palette();
    const int cells = terrain.resolution - 1;
    for (int firstRow = 0; firstRow < cells; firstRow += now.chunkCells) {
        for (int firstCol = 0; firstCol < cells; firstCol += now.chunkCells) {
            const TerrainRegion region{firstRow, firstCol, now.chunkCells, now.chunkCells};
            const int lastRow = std::min(cells, firstRow + now.chunkCells);
            const int lastCol = std::min(cells, firstCol + now.chunkCells);
            float low = field.At(firstRow, firstCol), high = low;
            for (int r = firstRow; r <= lastRow; ++r) {
                for (int c = firstCol; c <= lastCol; ++c) {
                    low = std::min(low, field.At(r, c));
                    high = std::max(high, field.At(r, c));
                }
            }
            Chunk chunk{Mesh(BuildTerrainMesh(field, palette, region)), {}, {}};
            chunk.min = now.corner + glm::vec3(static_cast<float>(firstCol) * field.cellSize, low,
                                               static_cast<float>(firstRow) * field.cellSize);
            chunk.max = now.corner + glm::vec3(static_cast<float>(lastCol) * field.cellSize, high,
                                               static_cast<float>(lastRow) * field.cellSize);
            chunks_.push_back(std::move(chunk));
        }
    }
    return true;
}

}  // namespace engine
