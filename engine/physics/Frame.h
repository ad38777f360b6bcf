// Pose and scale of a transform relative to one of its ancestors, composed from local values.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

/// Position, rotation and lossy scale (the product of the scales, ignoring rotation between levels).
struct Frame {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
};

/// The frame of `t` in the local space of `ancestor` (excluded), or in world space for nullptr.
Frame ComposeFrame(const Transform& t, const Transform* ancestor = nullptr);

/// Largest absolute component: how far spheres and capsules grow with a scale.
float LargestAxis(const Vector3& scale);

}  // namespace engine
