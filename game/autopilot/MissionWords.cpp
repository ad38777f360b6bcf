// GroundPreyOfMission: the animal names a mission title may use.
#include "game/autopilot/MissionWords.h"

#include "game/creatures/BotController.h"

#include <array>
#include <utility>

namespace game {

int32_t GroundPreyOfMission(std::string_view title) {
    // Quest creatures and finds are other behaviours' work.
    if (!title.starts_with("Kill") || title.find("Giant") != std::string_view::npos) return 0;
    static constexpr std::array<std::pair<std::string_view, int32_t>, 12> kWords{{
        {"mouse", BotController::RAT},
        {"rat", BotController::RAT},
        {"rabbit", BotController::RABBIT},
        {"snake", BotController::SNAKE},
        {"wolf", BotController::WOLF},
        {"fox", BotController::FOX},
        {"chicken", BotController::CHICKEN},
        {"stag", BotController::STAG},
        {"boar", BotController::BOAR},
        {"horse", BotController::HORSE},
        {"goat", BotController::GOAT},
        {"bear", BotController::BEAR},
    }};
    for (const auto& [word, kind] : kWords)
        if (title.find(word) != std::string_view::npos) return kind;
    return 0;
}

}  // namespace game
