// PlayerController: flight and movement in the physics step.
#include "game/owl/PlayerController.h"

namespace game {

void PlayerController::UpdateMovement() {}

}  // namespace game
