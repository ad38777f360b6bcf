// WizardHealthIndicator: registration.
#include "game/creatures/WizardHealthIndicator.h"

namespace game {

// Leaves the reflection of a Bot's health bar entirely to the shared ReflectBar.
void WizardHealthIndicator::Reflect(engine::TypeBuilder<WizardHealthIndicator>& t) {
    ReflectBar(t);
}

QUEN_REGISTER(WizardHealthIndicator, engine::Behaviour);

}  // namespace game
