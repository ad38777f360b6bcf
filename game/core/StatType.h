// The owl's four upgradable vital stats.
#pragma once

#include <cstdint>

namespace game {

enum class StatType : int32_t { health = 0, energy = 1, hunger = 2, water = 3 };

}  // namespace game
