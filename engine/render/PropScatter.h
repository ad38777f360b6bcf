// Many copies of one prop model (trees, rocks, houses, fences, barrels, wheat) placed by list or by seed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Terrain;

/// One hand-placed prop of a PropScatter.
struct PropPlacement {
    static void Reflect(TypeBuilder<PropPlacement>& t);

    /// Offset from the scatter's object, in its frame, units. With snapToGround, y is the height above
    /// the ground.
    Vector3 position{0};
    /// Turn about the vertical axis, degrees, on top of the object's own heading.
    float heading = 0.0f;
    /// Uniform scale of the model.
    float scale = 1.0f;
};

/// A static prop model drawn at every placement plus `count` seeded random spots in `area` around the
/// object, all in one draw call per part group of the model (one for a prop that does not move).
/// Random spots avoid water and cliffs: the ground must lie between minGroundHeight and
/// maxGroundHeight (world y), be no steeper than maxSlope, lie outside every keepOut circle and at
/// least `spacing` from the other random spots. The same seed always gives the same props.
class PropScatter final : public Behaviour {
public:
    PropScatter() = default;
    /// Copies the configuration; the copy places its props afresh.
    PropScatter(const PropScatter& other);

    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<PropScatter>& t);

    /// World matrices of every prop, the placements first. Worked out on first use and again after the
    /// object moved, the ground changed or Invalidate; `ground` (may be null) is what snapToGround and
    /// the scatter rules measure against.
    std::span<const Matrix4> Instances(const Terrain* ground);
    /// The props as last worked out by Instances, without working them out again (empty before that).
    std::span<const Matrix4> Placed() const { return instances_; }
    /// Each instance's uniform scale, in the order of Instances (for culling).
    std::span<const float> Scales() const { return scales_; }
    /// Forgets the computed props, after the configuration was changed in code.
    void Invalidate() { built_ = false; }

    /// Stem of the prop's model file under assets/models/, e.g. "TreePine".
    std::string model;
    std::vector<PropPlacement> placements;
    /// Random spots to add. Default 0.
    int count = 0;
    /// Seed of the random spots. Default 1.
    int seed = 1;
    /// Extent of the scatter area along world x and z, centred on the object, units.
    Vector2 area{100.0f};
    /// Random uniform scale between x and y.
    Vector2 scaleRange{0.8f, 1.2f};
    /// Ground heights (world y) a random prop may stand on; the low bound keeps props out of water.
    float minGroundHeight = 1.0f;
    float maxGroundHeight = 10000.0f;
    /// Steepest ground a random prop may stand on, degrees. Default 30.
    float maxSlope = 30.0f;
    /// Least distance between two random props, units. Default 0.
    float spacing = 0.0f;
    /// Circles kept free of random props, each (world x, world z, radius).
    std::vector<Vector3> keepOut;
    /// Put every prop on the ground (its y is then a height above it). Default true.
    bool snapToGround = true;
    /// Multiplies the model's colours.
    Color color{1};

private:
    void Build(const Terrain* ground);
    void Scatter(const Terrain* ground);
    void Place(const Vector3& world, float headingDegrees, float scale);

    // Runtime, never copied.
    bool built_ = false;
    uint64_t builtVersion_ = 0;
    const Terrain* builtGround_ = nullptr;
    std::vector<Matrix4> instances_;
    std::vector<float> scales_;
};

}  // namespace engine
