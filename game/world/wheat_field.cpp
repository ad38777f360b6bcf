// wheat_field: registered so that scene files can carry it.
#include "game/world/wheat_field.h"

namespace game {

QUEN_REGISTER_PLAIN(wheat_field, engine::Behaviour);

}  // namespace game
