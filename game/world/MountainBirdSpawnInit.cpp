// MountainBirdSpawnInit: the mountain eagle's draw.
#include "game/world/MountainBirdSpawnInit.h"

#include "game/world/SpawnBot.h"

namespace game {

void MountainBirdSpawnInit::CreateBot(SpawnBot& spawn, int randomNumber) {
    if (randomNumber == 3) spawn.CreateBot("BotEagle", 0);
}

QUEN_REGISTER_PLAIN(MountainBirdSpawnInit, SpawnBotInit);

}  // namespace game
