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
/// Energy fraction up to which it rests for the heal; a heal still greyed out then lacks water.
constexpr float kRestFull = 0.95f;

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
    // Badly hurt, it keeps out of fights until the heal (or a meal) has brought it back to half.
    if (sight.health < kFleeBelow) recovering_ = true;
    if (sight.health >= kHealBelow) recovering_ = false;
    const SeenCreature* attacker =
        sight.Nearest([](const SeenCreature& seen) { return seen.hostile && seen.distance < kFleeRadius; });
    if (recovering_ && attacker) {
        memory.resting = false;
        const engine::Vector3 away = sight.owlPosition - attacker->position;
        const float heading = glm::degrees(std::atan2(away.x, away.z));
        const float height = sight.groundHeight + 2 * memory.cruiseHeight - sight.owlPosition.y;
        controls.Head(sight.owlHeading, heading, 1, height);
        return true;
    }
    // Out of reach now: it lands for the energy the heal needs, unless what the heal lacks is water.
    const bool healWaits =
        recovering_ && !PilotControls::CanTap("CombatButtons/HealButton") && sight.energy < kRestFull;
    if (sight.energy < kRestBelow) memory.resting = true;
    if (memory.resting && (sight.energy >= kRestUntil || attacker)) memory.resting = false;
    if (!memory.resting && !healWaits) return false;
    // Down onto the ground and still: a resting owl gets its energy back.
    controls.Head(sight.owlHeading, sight.owlHeading, 0, sight.groundHeight - sight.owlPosition.y);
    return true;
}

}  // namespace game
