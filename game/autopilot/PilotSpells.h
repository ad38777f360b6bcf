// When the owl's spells are worth their energy and water.
#pragma once

#include "game/autopilot/PilotBehaviour.h"

namespace game {

/// A blow at `target`, which is under the beak: the swipe (two bites' worth) on an attacker or a
/// wizard while the owl has energy and water to spare for it, else the bite.
void StrikeInFront(const PilotSight& sight, const SeenCreature& target, PilotMemory& memory,
                   PilotControls& controls);

/// Before anything else takes the frame: the back attack on an attacker or a wizard right behind the
/// owl, and a blow at a wizard that comes under the beak. It never takes the frame itself: the owl
/// fights back on its way to the zone, the item or its prey without turning aside.
class CastSpells : public PilotBehaviour {
public:
    bool Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) override;
};

}  // namespace game
