// The eagle controller of the forest: a draw of 5 makes an eagle.
#pragma once

#include "game/world/SpawnBotInit.h"

namespace game {

/// Visits its points like the ground controller but makes only "BotEagle", for a draw of 5.
class BirdSpawnInit : public SpawnBotInit {
public:
    void CreateBot(SpawnBot& spawn, int randomNumber) override;
};

}  // namespace game
