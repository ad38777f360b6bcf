// HealthIndicator: registration.
#include "game/creatures/HealthIndicator.h"

namespace game {

// Hands reflection to the shared bar base, adding no fields of its own.
void HealthIndicator::Reflect(engine::TypeBuilder<HealthIndicator>& t) {
    ReflectBar(t);
}

QUEN_REGISTER(HealthIndicator, engine::Behaviour);

}  // namespace game
