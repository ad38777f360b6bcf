// BotHealthIndicator: registration.
#include "game/creatures/BotHealthIndicator.h"

namespace game {

// Passing this class's own builder makes the shared bar fields register as members of
// BotHealthIndicator.
void BotHealthIndicator::Reflect(engine::TypeBuilder<BotHealthIndicator>& t) {
    ReflectBar(t);
}

QUEN_REGISTER(BotHealthIndicator, engine::Behaviour);

}  // namespace game
