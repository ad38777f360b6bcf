// PlayerController: choosing the model's clips by motion state.
#include "game/owl/PlayerController.h"

namespace game {

void PlayerController::AnimUpdate() {}

}  // namespace game
