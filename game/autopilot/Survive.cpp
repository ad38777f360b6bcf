// Survive: fair game, the roaming circle and the end of the run.
#include "game/autopilot/Survive.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/autopilot/PilotChase.h"
#include "game/creatures/BotController.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// The animals an owl takes on in the open.
constexpr std::array<int32_t, 6> kFairGame{BotController::RAT,     BotController::RABBIT,
                                           BotController::CHICKEN, BotController::SNAKE,
                                           BotController::FOX,     BotController::GOAT};
/// Degrees the roaming owl turns per frame of its circle.
constexpr float kRoamTurn = 20;
/// A creature bigger than this many times its kind's usual size is a giant, not prey.
constexpr float kPreySizeAtMost = 1.5f;

}  // namespace

bool Survive::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!memory.surviving || !sight.owlPresent) return false;
    if (memory.survival.time() >= memory.surviveFor) {
        controls.Release();
        if (!reported_) {
            reported_ = true;
            memory.survival.Report();
            if (engine::Platform::Host() == engine::PlatformHost::Headless)
                engine::World::Current().RequestQuit();
        }
        return true;
    }
    const SeenCreature* prey = sight.Nearest([](const SeenCreature& seen) {
        return !seen.dead && !seen.hostile && seen.size < kPreySizeAtMost &&
               std::find(kFairGame.begin(), kFairGame.end(), seen.kind) != kFairGame.end();
    });
    if (prey) {
        ChaseAndBite(sight, *prey, memory, controls);
        return true;
    }
    controls.Head(sight.owlHeading, sight.owlHeading + kRoamTurn, 0.8f,
                  sight.groundHeight + memory.cruiseHeight - sight.owlPosition.y);
    return true;
}

}  // namespace game
