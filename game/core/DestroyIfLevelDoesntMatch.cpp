// DestroyIfLevelDoesntMatch: the level test.
#include "game/core/DestroyIfLevelDoesntMatch.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"

namespace game {

// Keeps an object only in the level it is meant for, checked once at start; without a GameManager
// the object stays.
void DestroyIfLevelDoesntMatch::Start() {
    // With levelNumber 3 and LevelCurrent 2 the object is destroyed.
    if (GameManager::Instance && GameManager::Instance->playerInfo.LevelCurrent != levelNumber)
        engine::Destroy(&object());
}

void DestroyIfLevelDoesntMatch::Reflect(engine::TypeBuilder<DestroyIfLevelDoesntMatch>& t) {
    t.Field("levelNumber", &DestroyIfLevelDoesntMatch::levelNumber);
}

QUEN_REGISTER(DestroyIfLevelDoesntMatch, engine::Behaviour);

}  // namespace game
