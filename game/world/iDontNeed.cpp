// iDontNeed: the mode test.
#include "game/world/iDontNeed.h"

#include "engine/core/Object.h"
#include "game/core/GameManager.h"

namespace game {

void iDontNeed::Start() {
    // Without a manager the object stays active. Switching off the object, not just this
    // component, takes its other components along.
    if (gm && gm->playerInfo.GameMode == 0) object().SetActive(false);
}

void iDontNeed::Reflect(engine::TypeBuilder<iDontNeed>& t) {
    t.Field("gm", &iDontNeed::gm);
}

QUEN_REGISTER(iDontNeed, engine::Behaviour);

}  // namespace game
