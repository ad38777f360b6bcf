// PlayerController: wind or ground ambience by altitude.
#include "game/owl/PlayerController.h"

namespace game {

void PlayerController::EnvironmentSound() {}

}  // namespace game
