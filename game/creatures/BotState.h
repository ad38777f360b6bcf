// The motion states of eagles and wizards.
#pragma once

#include <cstdint>

namespace game {

enum class BotState : int32_t {
    Idle = 0,
    Walk = 1,
    Run = 2,
    Attack = 3,
    Death = 4,
};

}  // namespace game
