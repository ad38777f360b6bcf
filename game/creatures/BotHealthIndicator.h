// The floating health bar of an eagle.
#pragma once

#include "game/creatures/HealthBar.h"

namespace game {

/// Shows the health of an eagle (`botc`) over it, facing the camera.
class BotHealthIndicator : public HealthBar<Bot> {
public:
    static void Reflect(engine::TypeBuilder<BotHealthIndicator>& t);
};

}  // namespace game
