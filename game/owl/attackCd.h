// A component the bite button carries; it does nothing.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

/// Kept so scenes that name it load; it has no steps of its own.
class attackCd : public engine::Behaviour {};

}  // namespace game
