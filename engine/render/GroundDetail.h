// Small props strewn on the ground close to the camera: grass tufts, flowers, stones.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Terrain;

/// Breaks up the terrain's large triangles near the eye. The ground within `radius` of the camera is cut
/// into square cells of `cellSize`; each cell always holds the same `perCell` props, worked out from its
/// coordinates and the seed, so nothing shuffles while the camera moves and nothing is stored. Props
/// shrink away over the outer quarter of the radius instead of popping in, and vary in size, heading
/// and tint. Drawn instanced with the other props.
class GroundDetail final : public Behaviour {
public:
    /// One prop near the eye.
    struct Prop {
        /// Index into `models`.
        int model = 0;
        Matrix4 placed{1.0f};
        Color tint{1.0f};
    };

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<GroundDetail>& t);

    /// Appends to `out` the props within the radius of `eye` on `ground`, cell by cell; a cell is kept
    /// only when `keepCell(centre, radius)` says it can be seen.
    void Collect(const Terrain& ground, const Vector3& eye,
                 const std::function<bool(const Vector3& centre, float radius)>& keepCell,
                 std::vector<Prop>& out) const;

    /// Model stems under assets/models/, picked evenly per prop; name one twice to make it twice as common.
    std::vector<std::string> models;
    /// Distance from the eye within which props are drawn, units. Default 40.
    float radius = 40.0f;
    /// Edge of a cell, units. Default 3.
    float cellSize = 3.0f;
    /// Props per cell. Default 2.
    int perCell = 2;
    int seed = 1;
    /// Random uniform scale between x and y.
    Vector2 scaleRange{0.7f, 1.3f};
    /// Ground heights (world y) props grow on; the low bound keeps them out of the water.
    float minGroundHeight = 1.0f;
    float maxGroundHeight = 10000.0f;
    /// Steepest ground that holds props, degrees. Default 35.
    float maxSlope = 35.0f;
    /// How far each prop's tint strays from white, 0 to 1. Default 0.25.
    float tintVariation = 0.25f;

private:
    /// The prop `k` of cell (cx, cz), or false when it falls where nothing grows.
    bool PropOf(const Terrain& ground, int cx, int cz, int k, Prop& prop) const;
};

}  // namespace engine
