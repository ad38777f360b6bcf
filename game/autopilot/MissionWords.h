// Reading the mission line: which ground animal it asks the owl to kill.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// The BotController kind code of the ground animal a mission title asks for ("Kill 3 rabbits"), or 0
/// when the title asks for something else (an eagle, a giant, a find).
int32_t GroundPreyOfMission(std::string_view title);

}  // namespace game
