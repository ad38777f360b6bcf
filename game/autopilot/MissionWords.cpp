// PreyOfMission: the creature names a mission title may use.
#include "game/autopilot/MissionWords.h"

#include "game/autopilot/PilotSight.h"
#include "game/creatures/BotController.h"

#include <array>
#include <utility>

namespace game {

namespace {

// Turns a mission title into a prey by looking for table words inside it, and reads the same table
// backwards to name a kind. In both directions the first matching row wins, so row order matters:
// RAT is named "mouse", not "rat". PilotPlaysMission relies on a kind of 0 meaning that no word
// matched.
constexpr std::array<std::pair<std::string_view, int32_t>, 13> kWords{{
    {"mouse", BotController::RAT},
    {"rat", BotController::RAT},
    {"rabbit", BotController::RABBIT},
    {"snake", BotController::SNAKE},
    {"Snake", BotController::SNAKE},
    {"wolf", BotController::WOLF},
    {"Wolf", BotController::WOLF},
    {"fox", BotController::FOX},
    {"chicken", BotController::CHICKEN},
    {"eagle", kEagleKind},
    {"bear", BotController::BEAR},
    {"Bear", BotController::BEAR},
    {"goat", BotController::GOAT},
}};

}  // namespace

std::string_view NameOfKind(int32_t kind) {
    for (const auto& [word, wordKind] : kWords)
        if (wordKind == kind) return word;
    return "animal";
}

MissionPrey PreyOfMission(std::string_view title) {
    if (!title.starts_with("Kill")) return {};
    const bool giant = title.find("Giant") != std::string_view::npos;
    const bool pack = title.find("pack") != std::string_view::npos;
    // The search respects case: "Kill a Giant Wolf" passes over "wolf", matches "Wolf", and comes
    // back with giant and anywhere set.
    for (const auto& [word, kind] : kWords)
        if (title.find(word) != std::string_view::npos)
            return {kind, giant, giant || kind == kEagleKind, pack};
    return {};
}

bool PilotPlaysMission(std::string_view title) {
    return PreyOfMission(title).kind != 0 || title.starts_with("Find");
}

}  // namespace game
