// The floating health bar of a wizard.
#pragma once

#include "game/creatures/HealthBar.h"

namespace game {

/// Shows the health of a wizard (`botc`) over it, facing the camera.
class WizardHealthIndicator : public HealthBar<Bot> {
public:
    static void Reflect(engine::TypeBuilder<WizardHealthIndicator>& t);
};

}  // namespace game
