// ConfineBot: the win.
#include "game/creatures/ConfineBot.h"

#include "game/owl/PlayerController.h"

namespace game {

// Wins unconditionally: neither the mission zone nor a kill count is checked here.
void ConfineBot::Killed(PlayerController& owl) {
    owl.WINWIN();
}

void ConfineBot::Reflect(engine::TypeBuilder<ConfineBot>& t) {
    t.Field("bot", &ConfineBot::bot);
}

QUEN_REGISTER(ConfineBot, QuestCreature);

}  // namespace game
