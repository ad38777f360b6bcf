// PilotSpells: the swipe, the back attack and the reserve they leave for flying and healing.
#include "game/autopilot/PilotSpells.h"

#include "game/autopilot/PilotReach.h"

namespace game {
namespace {

/// Bar fractions a spell must leave to spare: energy pays for speed and the heal, and an owl that
/// spends its water on blows flies off to drink in the middle of a fight.
constexpr float kSwipeEnergy = 0.5f;
constexpr float kSwipeWater = 0.6f;
constexpr float kBackAttackEnergy = 0.4f;
constexpr float kBackAttackWater = 0.45f;

bool Threat(const SeenCreature& seen) {
    return !seen.dead && (seen.hostile || seen.kind == kWizardKind);
}

bool TapSpell(const std::string& button, PilotMemory& memory, PilotControls& controls) {
    if (!controls.Tap(button)) return false;
    memory.campaign.AddSpell();
    return true;
}

}  // namespace

void StrikeInFront(const PilotSight& sight, const SeenCreature& target, PilotMemory& memory,
                   PilotControls& controls) {
    const bool worthASpell = Threat(target) && sight.energy >= kSwipeEnergy && sight.water >= kSwipeWater;
    if (worthASpell && TapSpell("CombatButtons/SwipeButton", memory, controls)) return;
    controls.Tap("CombatButtons/BiteButton");
}

bool CastSpells::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.owlPresent || sight.health <= 0) return false;
    const SeenCreature* behind =
        sight.Nearest([&](const SeenCreature& seen) { return Threat(seen) && InBackReach(sight, seen); });
    if (behind && sight.energy >= kBackAttackEnergy && sight.water >= kBackAttackWater)
        TapSpell("CombatButtons/BackAttackButton", memory, controls);
    const SeenCreature* wizard = sight.Nearest([&](const SeenCreature& seen) {
        return seen.kind == kWizardKind && !seen.dead && InFrontReach(sight, seen);
    });
    if (wizard) StrikeInFront(sight, *wizard, memory, controls);
    return false;
}

}  // namespace game
