// Composing local transform values up a hierarchy without building matrices.
#include "engine/physics/Frame.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

Frame ComposeFrame(const Transform& t, const Transform* ancestor) {
    const Frame local{t.localPosition(), t.localRotation(), t.localScale()};
    const Transform* parent = t.parent();
    if (!parent || parent == ancestor) return local;
    const Frame above = ComposeFrame(*parent, ancestor);
    // The scale above applies first, then the rotation, then the position: with position (1, 0,
    // 0), scale 2 and no rotation above, a local (3, 0, 0) lands at (7, 0, 0).
    return {above.position + above.rotation * (above.scale * local.position), above.rotation * local.rotation,
            above.scale * local.scale};
}

// A mirrored axis counts by its size: (-3, 1, 2) gives 3.
float LargestAxis(const Vector3& scale) {
    return std::fmax(std::fabs(scale.x), std::fmax(std::fabs(scale.y), std::fabs(scale.z)));
}

}  // namespace engine
