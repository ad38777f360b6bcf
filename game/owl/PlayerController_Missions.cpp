// PlayerController: setting up the level's mission before the first frame, and checking it.
#include "game/core/GameManager.h"
#include "game/owl/PlayerController.h"

namespace game {

void PlayerController::Start() {
    Instance = this;
    if (gm && gm->playerInfo.LevelCurrent == 0) StartCoroutine(TimeAds());
}

void PlayerController::UpdateMissionCheck() {}

}  // namespace game
