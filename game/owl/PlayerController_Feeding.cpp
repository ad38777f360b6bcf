// PlayerController: the eat and drink prompt.
#include "game/owl/PlayerController.h"

namespace game {

void PlayerController::AnimalEvents() {}

}  // namespace game
