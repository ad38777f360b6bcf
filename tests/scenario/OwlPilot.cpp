// OwlPilot: heading and height control toward a target, and the bite.
#include "tests/scenario/OwlPilot.h"

#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualInput.h"
#include "game/creatures/Bot.h"
#include "game/creatures/BotController.h"
#include "game/owl/HeightSlider.h"
#include "game/owl/PlayerController.h"
#include "game/owl/PlayerTriggerCollider.h"

#include <algorithm>
#include <cmath>

namespace quentest {
namespace {

/// Degrees of heading error at which the stick is pushed fully sideways.
constexpr float kFullTurnError = 15;
/// Metres of height error at which the slider is pushed to its end.
constexpr float kFullClimbError = 3;
/// The owl's speed at full stick with full energy, units per second, to lead a running target.
constexpr float kOwlSpeed = 18;
/// Height above a far goal at which the owl crosses the country, metres.
constexpr float kCruiseHeight = 40;
/// Distance from the goal, along the ground, at which the owl leaves its cruising height, metres.
constexpr float kApproach = 45;

void SetAxis(const std::string& name, float value) {
    if (!engine::VirtualInput::AxisExists(name))
        engine::VirtualInput::RegisterAxis(std::make_shared<engine::VirtualAxis>(name));
    engine::VirtualInput::SetAxis(name, value);
}

bool Dead(const engine::Object& animal) {
    // An eagle or a wizard dies by its Health, a ground animal by its healthCurrent.
    if (const auto* bot = animal.GetComponent<game::Bot>()) return bot->Health() <= 0;
    const auto* animalBot = animal.GetComponent<game::BotController>();
    return !animalBot || animalBot->healthCurrent <= 0;
}

/// Whether the owl's front probe holds the animal now, so that a bite lands.
bool InFront(const engine::Object& animal) {
    const auto& owl = game::PlayerController::Instance;
    return owl && owl->PTC && owl->PTC->colobj.get() == &animal;
}

/// Whether another living creature is in front of the owl, between it and its prey, so that a player
/// would bite it out of the way.
bool InTheWay() {
    const auto& owl = game::PlayerController::Instance;
    if (!owl || !owl->PTC || !owl->PTC->colobj) return false;
    const std::string& tag = owl->PTC->coltag;
    return (tag == "Animal" || tag == "Bot") && !Dead(*owl->PTC->colobj);
}

/// Whether the owl is below half its health and can pay for the heal spell, as a player would cast it.
bool BadlyHurt() {
    const auto& owl = game::PlayerController::Instance;
    return owl && owl->healthCurrent < owl->healthMax / 2 && owl->energyCurrent >= 80 &&
           owl->waterCurrent >= 30;
}

}  // namespace

void OwlPilot::Steer(const engine::Vector3& goal) {
    const engine::Transform& owl = session_.Find("Player")->transform();
    const engine::Vector3 to = goal - owl.position();
    const float heading = glm::degrees(std::atan2(to.x, to.z));
    const float error = std::remainder(heading - owl.eulerAngles().y, 360.0f);
    SetAxis("Horizontal", std::clamp(error / kFullTurnError, -1.0f, 1.0f));
    // Straight on at full speed, right through a running animal (the probe needs only a moment). With
    // the target off to the side: slow, so the owl turns tightly, or, close by, turn on the spot. Right
    // on top of it, back off until it is in front again.
    const float distance = glm::length(engine::Vector2(to.x, to.z));
    const bool aside = std::abs(error) > 30;
    const float forward = distance < 1.2f ? -0.6f : aside ? (distance < 6 ? 0.0f : 0.3f) : 1.0f;
    SetAxis("Vertical", forward);
    if (auto* slider = session_.Get<game::HeightSlider>("Controls/HeightSlider"))
        slider->SetValue(std::clamp(to.y / kFullClimbError, -1.0f, 1.0f));
}

bool OwlPilot::Hunt(engine::Object& animal, float seconds) {
    const engine::Handle<engine::Object> prey(&animal);
    engine::Vector3 last = animal.transform().position();
    for (float t = 0; t < seconds; t += GameSession::kFrame) {
        if (!prey || Dead(*prey)) {
            Release();
            return true;
        }
        if (BadlyHurt() && session_.Press("CombatButtons/HealButton")) continue;
        if ((InFront(*prey) || InTheWay()) && session_.Press("CombatButtons/BiteButton")) continue;
        // Aim where the animal will be when the owl gets there.
        const engine::Vector3 at = prey->transform().position();
        const engine::Vector3 velocity = (at - last) / GameSession::kFrame;
        last = at;
        const float distance = glm::distance(session_.Find("Player")->transform().position(), at);
        const float lead = std::min(distance / kOwlSpeed, 0.5f);
        Steer(at + velocity * lead + engine::Vector3(0, 0.3f, 0));
        session_.Frames(1);
    }
    Release();
    return false;
}

bool OwlPilot::Reach(const engine::Vector3& goal, float seconds, const std::function<bool()>& done) {
    for (float t = 0; t < seconds; t += GameSession::kFrame) {
        if (done()) {
            Release();
            return true;
        }
        // Over the treetops and the hills on the way, down only for the last stretch.
        const engine::Vector3 owl = session_.Find("Player")->transform().position();
        const float away = glm::length(engine::Vector2(goal.x - owl.x, goal.z - owl.z));
        Steer(away > kApproach ? goal + engine::Vector3(0, kCruiseHeight, 0) : goal);
        session_.Frames(1);
    }
    Release();
    return false;
}

void OwlPilot::Release() {
    SetAxis("Horizontal", 0);
    SetAxis("Vertical", 0);
    if (auto* slider = session_.Get<game::HeightSlider>("Controls/HeightSlider")) slider->SetValue(0);
}

}  // namespace quentest
