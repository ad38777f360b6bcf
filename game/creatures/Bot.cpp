// Bot: registration of the shared creature face.
#include "game/creatures/Bot.h"

namespace game {

void Bot::Reflect(engine::TypeBuilder<Bot>& t) {
    t.Property<float>("Health", &Bot::Health, &Bot::SetHealth);
    t.Property<float>("HealthMax", &Bot::HealthMax, &Bot::SetHealthMax);
    t.Property<bool>("Agressive", &Bot::Agressive, &Bot::SetAgressive);
    t.Method("GetHit", &Bot::GetHit);
}

QUEN_REGISTER(Bot, engine::Behaviour);

}  // namespace game
