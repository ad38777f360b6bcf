// KeepAlive: the heal spell, flight away from attackers, and rest on the ground.
#include "game/autopilot/KeepAlive.h"

#include <cmath>

namespace game {
namespace {

/// Health fraction below which the pilot casts the heal whenever it is ready.
constexpr float kHealBelow = 0.5f;
/// Health fraction below which it stops fighting and flies away from attackers.
constexpr float kFleeBelow = 0.3f;
/// Attackers closer than this (units) make it flee.
constexpr float kFleeRadius = 20;
/// Energy fraction at which it lands, and the one at which it takes off again.
constexpr float kRestBelow = 0.08f;
constexpr float kRestUntil = 0.6f;

}  // namespace

bool KeepAlive::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent) return false;
    const bool dead = sight.health <= 0.001f;
    if (dead && !memory.wasDead) {
        if (memory.surviving) {
            memory.survival.AddDeath();
        } else {
            memory.campaign.AddDeath();
        }
    }
    memory.wasDead = dead;
    if (dead) {
        controls.Release();
        return true;
    }
    if (sight.health < kHealBelow && controls.Tap("CombatButtons/HealButton")) memory.campaign.AddSpell();
    const SeenCreature* attacker =
        sight.Nearest([](const SeenCreature& seen) { return seen.hostile && seen.distance < kFleeRadius; });
    if (sight.health < kFleeBelow && attacker) {
        memory.resting = false;
        const engine::Vector3 away = sight.owlPosition - attacker->position;
        const float heading = glm::degrees(std::atan2(away.x, away.z));
        const float height = sight.groundHeight + 2 * memory.cruiseHeight - sight.owlPosition.y;
        controls.Head(sight.owlHeading, heading, 1, height);
        return true;
    }
    if (sight.energy < kRestBelow) memory.resting = true;
    if (memory.resting && (sight.energy >= kRestUntil || attacker)) memory.resting = false;
    if (!memory.resting) return false;
    // Down onto the ground and still: a resting owl gets its energy back.
    controls.Head(sight.owlHeading, sight.owlHeading, 0, sight.groundHeight - sight.owlPosition.y);
    return true;
}

}  // namespace game
