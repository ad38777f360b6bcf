// Keeps a walking creature on the ground under it and leans its model with the slope.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <limits>

namespace engine {
class Transform;
}

namespace game {

/// On ground animals and wizards beside the behaviour that moves them. After every frame's movement it
/// sets the body's height to the terrain under it, as the owl's lift does, and tilts `model` so that the
/// legs stand on the slope; the body itself keeps its heading-only rotation, which the creature's own
/// turning relies on. Nothing changes where there is no terrain below.
class alignas(64) GroundFollower : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    static void Reflect(engine::TypeBuilder<GroundFollower>& t);

private:
    // Declared first, it fills the behaviour's last free bytes: with the class on a cache line, everything
    // a frame reads lies in two lines.
    /// The layer the probe looks for, taken from the project when the follower wakes; 0 when the project
    /// names no terrain layer, and then there is nothing to follow.
    uint32_t terrainMask_ = 0;

public:
    /// The part that leans with the slope (the creature's mesh); none keeps the creature upright.
    engine::Handle<engine::Transform> model;
    /// Units above the body the ground probe starts at, so a creature walking uphill finds the ground
    /// ahead of its feet. Default 4.
    float probeHeight = 4;
    /// Units below the body the probe reaches: a creature over deeper ground stays where it is. Default 60.
    float probeDepth = 60;
    /// Seconds over which the lean follows a change of slope (about two thirds of the way). Default 0.15.
    float tiltEase = 0.15f;
    /// Steepest lean, degrees from upright. Default 30.
    float maxTilt = 30;

private:
    /// Puts the body on the ground and eases the lean, or takes the new lean `atOnce`.
    void Follow(bool atOnce);
    /// How far this frame's lean moves towards the slope's: 1 - exp(-dt / tiltEase), or 1 without easing.
    float LeanBlend();

    engine::Quaternion restRotation_{1, 0, 0, 0};
    /// The exponent of the last lean blend and the blend, which stays the same at a steady frame rate.
    float blendExponent_ = std::numeric_limits<float>::quiet_NaN();
    float blend_ = 1;
};

}  // namespace game
