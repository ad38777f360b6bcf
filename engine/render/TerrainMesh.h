// Terrain meshes from height fields, coloured by height and slope, and the water plane.
#pragma once

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

/// Heights sampled on a regular grid: columns run along +x, rows along +z.
struct HeightField {
    int rows = 0;
    int cols = 0;
    /// Distance between neighbouring samples, in units (metres).
    float cellSize = 1.0f;
    /// World position of sample (row 0, column 0); every height is added to origin.y.
    glm::vec3 origin{0.0f};
    /// rows x cols heights in units, row after row.
    std::vector<float> heights;

    float At(int row, int col) const { return heights[static_cast<std::size_t>(row) * cols + col]; }
};

/// Colours of the terrain faces and where each applies. Heights are above the field's origin.y.
struct TerrainPalette {
    glm::vec4 grass{0.42f, 0.62f, 0.25f, 1.0f};
    glm::vec4 forestFloor{0.30f, 0.42f, 0.18f, 1.0f};
    glm::vec4 rock{0.47f, 0.44f, 0.41f, 1.0f};
    glm::vec4 snow{0.93f, 0.95f, 0.97f, 1.0f};
    /// Beaches and river banks, and the ground under the water.
    glm::vec4 sand{0.80f, 0.74f, 0.52f, 1.0f};
    /// Height in units below which gentle faces are sand.
    float sandHeight = 2.0f;
    /// Height in units above which grass gives way to forest floor.
    float forestHeight = 25.0f;
    /// Height in units above which everything not snowy is bare rock.
    float rockHeight = 520.0f;
    /// Height in units above which gentle faces are snow.
    float snowHeight = 700.0f;
    /// Faces steeper than this, in degrees from horizontal, are rock at any height.
    float rockSlope = 38.0f;
    /// Snow does not lie on faces steeper than this, in degrees.
    float snowSlope = 32.0f;
    /// Per-face brightness jitter, 0 (none) to about 0.2; deterministic per cell.
    float variation = 0.05f;
    /// A second grass colour, laid over grass and forest floor in large soft patches.
    glm::vec4 meadow{0.50f, 0.60f, 0.27f, 1.0f};
    /// Typical width of a meadow patch, units; 0 lays none.
    float patchSize = 0.0f;
    /// How far the height and slope limits between kinds of ground wander from face to face, as a share
    /// of each limit (0 keeps straight contour lines, 0.2 gives ragged edges).
    float edgeJitter = 0.0f;
};

/// A block of cells to build, so that a large field can be cut into separately drawn chunks.
/// Counts below zero mean "to the end of the field".
struct TerrainRegion {
    int firstRow = 0;
    int firstCol = 0;
    int rows = -1;
    int cols = -1;
};

/// Two flat-shaded triangles per cell of the region, facing up, diagonals alternating.
MeshData BuildTerrainMesh(const HeightField& field, const TerrainPalette& palette, TerrainRegion region = {});

/// A flat water surface centred on `centre`, `size` = (x extent, z extent), facing up. Give the colour
/// an alpha below 1 to have it drawn translucent after the opaque world.
MeshData BuildWaterPlane(const glm::vec3& centre, const glm::vec2& size, const glm::vec4& colour);

}  // namespace engine
