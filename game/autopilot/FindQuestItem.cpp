// FindQuestItem: the nearest item in sight, and the slow last metres onto it.
#include "game/autopilot/FindQuestItem.h"

#include <algorithm>

namespace game {
namespace {

/// Flat distance (units) inside which the owl slows down to put its beak on the item.
constexpr float kCloseIn = 8;
/// The beak sits this far ahead of the owl's middle, units.
constexpr float kBeakAhead = 0.9f;

}  // namespace

bool FindQuestItem::Act(const PilotSight& sight, PilotMemory& /*memory*/, PilotControls& controls) {
    if (!sight.owlPresent || !sight.missionTitle.starts_with("Find") || sight.questItems.empty())
        return false;
    const engine::Vector3 item = *std::min_element(sight.questItems.begin(), sight.questItems.end(),
                                                   [&](const engine::Vector3& a, const engine::Vector3& b) {
                                                       return glm::distance(a, sight.owlPosition) <
                                                              glm::distance(b, sight.owlPosition);
                                                   });
    const engine::Vector2 flat(item.x - sight.owlPosition.x, item.z - sight.owlPosition.z);
    const float distance = glm::length(flat);
    // Far off: on at cruise height; close: down to the item and on through it at a walk.
    engine::Vector3 goal = item;
    if (distance > kCloseIn) goal.y = std::max(item.y, sight.owlPosition.y);
    const float speed = distance > kCloseIn ? 1.0f : distance < kBeakAhead ? 0.0f : 0.35f;
    controls.Steer(sight.owlPosition, sight.owlHeading, goal, speed);
    return true;
}

}  // namespace game
