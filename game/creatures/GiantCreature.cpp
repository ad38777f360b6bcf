// GiantCreature: the count.
#include "game/creatures/GiantCreature.h"

#include "game/owl/PlayerController.h"

namespace game {

// Counts the configured npcType, not the animal's botType, so an object left at the default counts
// as a Rat.
void GiantCreature::Killed(PlayerController& owl) {
    owl.IncrementKilledBots(npcType);
}

void GiantCreature::Reflect(engine::TypeBuilder<GiantCreature>& t) {
    t.Field("npcType", &GiantCreature::npcType).Field("bot", &GiantCreature::bot);
}

QUEN_REGISTER(GiantCreature, QuestCreature);

}  // namespace game
