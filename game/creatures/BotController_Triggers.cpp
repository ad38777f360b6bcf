// BotController: what an animal does at borders, kill zones and water.
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/creatures/BotController.h"

namespace game {
namespace {

/// Rays cast to find a way out of water, and the growth of the turn between them, degrees.
constexpr int kWaterProbes = 24;
constexpr float kWaterTurnStep = 24.0f;
/// Length of each probe ray, units.
constexpr float kWaterProbeLength = 1.0f;

}  // namespace

void BotController::OnTriggerEnter(engine::Collider& other) {
    const engine::Object& with = other.object();
    if (!object().CompareTag("food") && with.CompareTag("BotBorder")) {
        tq = transform().rotation();
        TurnYaw(180);
        // Calm again until hurt anew: the present health becomes the full health.
        agressive = false;
        healthMax = healthCurrent;
    }
    if (with.CompareTag("DeadForAnimal")) {
        isded = true;
        dedtimer = 3;
    }
    if (with.CompareTag("water")) {
        if (!canBeInWater) TurnBackFromWater();
        isInWater = true;
    }
}

void BotController::OnTriggerExit(engine::Collider& other) {
    if (other.object().CompareTag("water")) isInWater = false;
}

void BotController::TurnBackFromWater() {
    TurnYaw(180);
    for (int k = 0; k < kWaterProbes; ++k) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(transform().position(), transform().forward(), kWaterProbeLength, hit))
            continue;
        if (!hit.collider->object().CompareTag("water")) break;
        // Still water ahead: turn further, by a step that grows with every probe.
        TurnYaw(static_cast<float>(k) * kWaterTurnStep);
    }
}

}  // namespace game
