// PlayerController: the testers' shortcut to breeding.
#include "engine/core/Object.h"
#include "game/core/GameManager.h"
#include "game/owl/PlayerController.h"
#include "game/owl/RegisteredAccess.h"

namespace game {

void PlayerController::TestBreed() {
    // The first owl of the flock found is the partner.
    if (engine::Object* companion = FindWithRegistered("allyScript"); companion && player) {
        player->transform().SetPosition(companion->transform().position() + engine::kRight * 3.0f);
    }
    if (!gm) return;
    gm->playerInfo.PLEVEL = 35;
    gm->playerInfo.allyAmount = 10;
    gm->playerInfo.childAmount = 10;
}

}  // namespace game
