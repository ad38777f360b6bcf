// attackCd: registration.
#include "game/owl/attackCd.h"

namespace game {

QUEN_REGISTER_PLAIN(attackCd, engine::Behaviour);

}  // namespace game
