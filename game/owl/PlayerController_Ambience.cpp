// PlayerController: wind or ground ambience by altitude.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/owl/PlayerController.h"

namespace game {
namespace {

/// Above this height (world y) the owl hears the wind instead of the ground.
constexpr float kWindAltitude = 770;

}  // namespace

void PlayerController::EnvironmentSound() {
    if (!player) return;
    const bool high = player->transform().position().y > kWindAltitude;
    if (windSound) windSound->SetEnabled(high);
    if (environmentSound) environmentSound->SetEnabled(!high);
}

}  // namespace game
