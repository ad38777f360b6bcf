// Marks a wheat field; the owl's feeding knows wheat by the object's name, so it carries no behaviour.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

class wheat_field : public engine::Behaviour {};

}  // namespace game
