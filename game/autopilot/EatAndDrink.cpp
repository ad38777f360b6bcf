// EatAndDrink: thresholds, the nearest carcass, the nearest water.
#include "game/autopilot/EatAndDrink.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace game {
namespace {

/// Bar fractions at which the pilot goes for a meal or a drink, and the ones it stops at.
constexpr float kHungryBelow = 0.4f;
constexpr float kThirstyBelow = 0.4f;
constexpr float kFullAt = 0.95f;
/// Game seconds a drink may take, way included, before the pilot gives up on it, and the pause
/// before it tries again.
constexpr float kDrinkPatience = 40;
constexpr float kThirstPause = 60;
/// A carcass further than this (units) is not worth the way.
constexpr float kCarcassRadius = 40;

/// Hovers up to `at` and taps the food button whenever what is in front can be eaten or drunk.
void FeedAt(const PilotSight& sight, const engine::Vector3& at, PilotControls& controls) {
    if (sight.canEat) {
        controls.Release();
        controls.Tap("CombatButtons/FoodButton");
        return;
    }
    const float distance = glm::distance(at, sight.owlPosition);
    controls.Steer(sight.owlPosition, sight.owlHeading, at + engine::Vector3(0, 0.5f, 0),
                   distance < 4 ? 0.3f : 1.0f);
}

}  // namespace

bool EatAndDrink::Act(const PilotSight& sight, PilotMemory& /*memory*/, PilotControls& controls) {
    if (!sight.owlPresent) return false;
    if (sight.food < kHungryBelow) eating_ = true;
    const float dt = engine::Time::deltaTime();
    thirstPause_ = std::max(thirstPause_ - dt, 0.0f);
    if (sight.water < kThirstyBelow && thirstPause_ == 0 && !drinking_) {
        drinking_ = true;
        drinkingFor_ = 0;
    }
    if (sight.food >= kFullAt) eating_ = false;
    if (sight.water >= kFullAt) drinking_ = false;
    if (drinking_ && (drinkingFor_ += dt) > kDrinkPatience) {
        drinking_ = false;
        thirstPause_ = kThirstPause;
    }
    if (eating_) {
        const auto carcass = sight.Nearest([](const SeenCreature& seen) {
            // A fallen wizard is no meal: it vanishes.
            return seen.dead && seen.kind != kWizardKind && seen.distance < kCarcassRadius;
        });
        if (carcass) {
            FeedAt(sight, carcass->position, controls);
            return true;
        }
    }
    if (drinking_ && sight.nearestWater) {
        FeedAt(sight, *sight.nearestWater, controls);
        return true;
    }
    return false;
}

}  // namespace game
