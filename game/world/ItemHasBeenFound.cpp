// ItemHasBeenFound: the probe test.
#include "game/world/ItemHasBeenFound.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/core/GameManager.h"
#include "game/owl/PlayerController.h"

namespace game {

// Wins the level when the owl's probe enters this trigger while the player's current level is the
// item's own.
void ItemHasBeenFound::OnTriggerEnter(engine::Collider& other) {
    // The name must match exactly, so renaming the probe object would stop the item from reacting.
    if (other.object().name != "trforward") return;
    const GameManager* gm = GameManager::Instance.get();
    // Without a game manager the level cannot be compared, so nothing is won.
    if (!gm || gm->playerInfo.LevelCurrent != levelNumber) return;
    if (PlayerController* owl = PlayerController::Instance.get()) owl->WINWIN();
}

void ItemHasBeenFound::Reflect(engine::TypeBuilder<ItemHasBeenFound>& t) {
    t.Field("levelNumber", &ItemHasBeenFound::levelNumber);
}

QUEN_REGISTER(ItemHasBeenFound, engine::Behaviour);

}  // namespace game
