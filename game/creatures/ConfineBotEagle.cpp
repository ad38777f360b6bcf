// ConfineBotEagle: the win.
#include "game/creatures/ConfineBotEagle.h"

#include "game/owl/PlayerController.h"

namespace game {

void ConfineBotEagle::Killed(PlayerController& owl) {
    owl.WINWIN();
}

void ConfineBotEagle::Reflect(engine::TypeBuilder<ConfineBotEagle>& t) {
    // `bot` is inherited from the template base, so each concrete quest creature registers it
    // under its own type.
    t.Field("bot", &ConfineBotEagle::bot);
}

QUEN_REGISTER(ConfineBotEagle, QuestCreature);

}  // namespace game
