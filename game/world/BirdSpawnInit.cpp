// BirdSpawnInit: the eagle's draw.
#include "game/world/BirdSpawnInit.h"

#include "game/world/SpawnBot.h"

namespace game {

void BirdSpawnInit::CreateBot(SpawnBot& spawn, int randomNumber) {
    if (randomNumber == 5) spawn.CreateBot("BotEagle", 0);
}

QUEN_REGISTER_PLAIN(BirdSpawnInit, SpawnBotInit);

}  // namespace game
