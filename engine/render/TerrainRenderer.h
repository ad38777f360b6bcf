// Draws the Terrain on its object from the very heights the physics collides with.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/TerrainMesh.h"

namespace engine {

class Terrain;

/// Put next to a Terrain. The landscape is cut into square chunks of `chunkCells` cells, each culled
/// on its own, and coloured by height and slope (heights above the terrain's corner). The meshes are
/// built on first draw and again whenever the terrain's heights are replaced.
class TerrainRenderer final : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<TerrainRenderer>& t);

    /// The Terrain on the same object, or nullptr.
    Terrain* terrain() const;
    /// The colouring rules these fields describe.
    TerrainPalette Palette() const;

    /// Cells along each side of a chunk; at least 4. Default 32.
    int chunkCells = 32;
    /// RGB ("#rrggbb") of each kind of ground.
    Color grass{0.35f, 0.54f, 0.21f, 1.0f};
    Color forestFloor{0.26f, 0.39f, 0.17f, 1.0f};
    Color rock{0.47f, 0.44f, 0.41f, 1.0f};
    Color snow{0.93f, 0.95f, 0.97f, 1.0f};
    Color sand{0.80f, 0.74f, 0.52f, 1.0f};
    /// Heights in units where grass gives way to forest floor, where everything is rock, where gentle
    /// faces are snow, and below which gentle faces are sand.
    float forestHeight = 25.0f;
    float rockHeight = 520.0f;
    float snowHeight = 700.0f;
    float sandHeight = 2.0f;
    /// Slopes in degrees from horizontal: steeper faces are rock; snow does not lie on steeper ones.
    float rockSlope = 38.0f;
    float snowSlope = 32.0f;
    /// Per-face brightness jitter, 0 to about 0.2. Default 0.07.
    float variation = 0.07f;
    /// RGB of the second grass colour, laid in large soft patches over grass and forest floor.
    Color meadow{0.50f, 0.60f, 0.27f, 1.0f};
    /// Typical width of a meadow patch, units; 0 (the default) lays none.
    float patchSize = 0.0f;
    /// Share of each height and slope limit by which it wanders, for ragged edges between kinds of
    /// ground; 0 (the default) to about 0.3.
    float edgeJitter = 0.0f;
};

}  // namespace engine
