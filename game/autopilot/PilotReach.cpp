// PilotReach: the two probe boxes, measured along the owl's heading.
#include "game/autopilot/PilotReach.h"

#include <cmath>

namespace game {
namespace {

/// The probes: boxes this far ahead of (or behind) the owl's centre, this wide and this deep (units),
/// from this far below the owl to this far above it.
constexpr float kProbeOffset = 0.9f;
constexpr float kProbeHalfWidth = 0.65f;
constexpr float kProbeBelow = 1.05f;
constexpr float kProbeAbove = 0.45f;

/// `side` 1: the front probe, -1: the back one.
bool InProbe(const PilotSight& sight, const SeenCreature& creature, float side) {
    const float heading = glm::radians(sight.owlHeading);
    const engine::Vector3 forward = side * engine::Vector3(std::sin(heading), 0, std::cos(heading));
    const engine::Vector3 right(forward.z, 0, -forward.x);
    const engine::Vector3 to = creature.position - sight.owlPosition;
    const float ahead = glm::dot(to, forward) - kProbeOffset;
    const float across = glm::dot(to, right);
    // Its body from the feet up overlaps the probe's height.
    return std::abs(ahead) < kProbeHalfWidth && std::abs(across) < kProbeHalfWidth &&
           to.y + creature.height > -kProbeBelow && to.y < kProbeAbove;
}

}  // namespace

bool InFrontReach(const PilotSight& sight, const SeenCreature& creature) {
    return InProbe(sight, creature, 1);
}

bool InBackReach(const PilotSight& sight, const SeenCreature& creature) {
    return InProbe(sight, creature, -1);
}

}  // namespace game
