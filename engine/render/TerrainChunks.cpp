// Cutting a terrain's height field into chunk meshes.
#include "engine/render/TerrainChunks.h"

#include "engine/core/WorkAhead.h"
#include "engine/physics/Terrain.h"
#include "engine/render/TerrainMesh.h"
#include "engine/render/TerrainRenderer.h"

#include <algorithm>

namespace engine {

// Compares a signature of the terrain and chunk size with the one last built from, and on a
// difference replaces the whole set of chunks. The field is cut into a grid of regions,
// BuildTerrainMesh triangulates them on other threads, and this thread turns each result into a
// Mesh and measures its bounds. The signature holds the address and count of the heights, not
// their values, so it is a replaced array that triggers a build; colours are read during a build
// but do not cause one.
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

    // The mesh jobs capture field, palette and regions by reference. They are declared before
    // `meshes`, so they are destroyed after it, and they must not change once it exists.
    HeightField field;
    field.rows = field.cols = terrain.resolution;
    field.cellSize = terrain.cellSize;
    field.origin = now.corner;
    field.heights = terrain.heights;
    const TerrainPalette palette = look.Palette();
    const int cells = terrain.resolution - 1;
    std::vector<TerrainRegion> regions;
    // With resolution 101 and chunks of 32 there are 100 cells, so chunks start at 0, 32, 64 and
    // 96. The last asks for 32 cells but gets 4, because BuildTerrainMesh clips it to the field.
    for (int firstRow = 0; firstRow < cells; firstRow += now.chunkCells) {
        for (int firstCol = 0; firstCol < cells; firstCol += now.chunkCells)
            regions.push_back({firstRow, firstCol, now.chunkCells, now.chunkCells});
    }
    // Triangulating a chunk is half the work and depends on nothing else: other threads do it while this
    // one, which owns the GL context, uploads the chunks already made, in the same order as ever.
    WorkAhead<MeshData> meshes(regions.size(),
                               [&](std::size_t i) { return BuildTerrainMesh(field, palette, regions[i]); });
    chunks_.reserve(regions.size());
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const TerrainRegion& region = regions[i];
        // These are sample indices and the loops below include them: a chunk of n cells has n + 1
        // samples a side, and neighbours share the samples on their common edge.
        const int lastRow = std::min(cells, region.firstRow + now.chunkCells);
        const int lastCol = std::min(cells, region.firstCol + now.chunkCells);
        float low = field.At(region.firstRow, region.firstCol), high = low;
        for (int r = region.firstRow; r <= lastRow; ++r) {
            for (int c = region.firstCol; c <= lastCol; ++c) {
                low = std::min(low, field.At(r, c));
                high = std::max(high, field.At(r, c));
            }
        }
        Chunk chunk{Mesh(meshes.Take(i)), {}, {}};
        chunk.min = now.corner + glm::vec3(static_cast<float>(region.firstCol) * field.cellSize, low,
                                           static_cast<float>(region.firstRow) * field.cellSize);
        chunk.max = now.corner + glm::vec3(static_cast<float>(lastCol) * field.cellSize, high,
                                           static_cast<float>(lastRow) * field.cellSize);
        chunks_.push_back(std::move(chunk));
    }
    return true;
}

}  // namespace engine
