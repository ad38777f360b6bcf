// The floating health bar of a ground animal.
#pragma once

#include "game/creatures/HealthBar.h"

namespace game {

/// Shows the health of a ground animal (`botc`) over it, facing the camera.
class HealthIndicator : public HealthBar<BotController> {
public:
    static void Reflect(engine::TypeBuilder<HealthIndicator>& t);
};

}  // namespace game
