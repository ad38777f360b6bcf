// The four states of a level; everything that plays tests for Play.
#pragma once

#include <cstdint>

namespace game {

enum class GameState : int32_t { Play = 0, Pause = 1, Win = 2, Lose = 3 };

}  // namespace game
