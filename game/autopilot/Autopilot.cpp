// Autopilot: the behaviour list, the frame's look, and the hand-over to a person.
#include "game/autopilot/Autopilot.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ClickButton.h"
#include "game/autopilot/BuyUpgrades.h"
#include "game/autopilot/EatAndDrink.h"
#include "game/autopilot/FindQuestItem.h"
#include "game/autopilot/HuntMissionPrey.h"
#include "game/autopilot/KeepAlive.h"
#include "game/autopilot/PilotSpells.h"
#include "game/autopilot/PressScreens.h"
#include "game/autopilot/RecruitOwls.h"
#include "game/autopilot/SearchZone.h"
#include "game/autopilot/SkipMission.h"
#include "game/autopilot/Survive.h"

#include <cmath>

namespace game {
namespace {

/// A stick pushed further than this is a person's thumb.
constexpr float kStickTouched = 0.5f;

}  // namespace

// Runs the pilot as a priority list: each update checks for a person, refreshes the shared memory,
// takes one look at the game and offers it to the behaviours in this order until one acts. Moving
// an entry changes what wins when two want the same frame; KeepAlive, for instance, comes before
// EatAndDrink. The behaviours keep their own state between frames and share the memory and the
// controls, which the autopilot owns.
std::vector<std::unique_ptr<PilotBehaviour>> Autopilot::Behaviours() {
    std::vector<std::unique_ptr<PilotBehaviour>> list;
    list.push_back(std::make_unique<BuyUpgrades>());
    list.push_back(std::make_unique<PressScreens>());
    list.push_back(std::make_unique<CastSpells>());
    list.push_back(std::make_unique<KeepAlive>());
    list.push_back(std::make_unique<EatAndDrink>());
    list.push_back(std::make_unique<RecruitOwls>());
    list.push_back(std::make_unique<Survive>());
    list.push_back(std::make_unique<SkipMission>());
    list.push_back(std::make_unique<HuntMissionPrey>());
    list.push_back(std::make_unique<FindQuestItem>());
    list.push_back(std::make_unique<SearchZone>());
    return list;
}

Autopilot::Autopilot() : behaviours_(Behaviours()) {}

// The behaviours are held by unique_ptr and cannot be copied, so a new list is built. Memory,
// controls and residents are left out of the initialisers and start at their defaults.
Autopilot::Autopilot(const Autopilot& other)
    : engine::Behaviour(other),
      cruiseHeight(other.cruiseHeight),
      skipAfter(other.skipAfter),
      readingTime(other.readingTime),
      survival(other.survival),
      surviveFor(other.surviveFor),
      behaviours_(Behaviours()) {}

Autopilot::~Autopilot() = default;

bool Autopilot::PersonTouchedAControl() {
    // Starts at 1, so key code 0 is never asked for.
    for (int key = 1; key < engine::kKeyCodeCount; ++key)
        if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>(key))) return true;
    for (int button = 0; button < 3; ++button)
        if (engine::Input::GetMouseButtonDown(button)) return true;
    // The pilot's own taps arrive as touches with the click button's pointer id; without this
    // exception its first tap would count as a person and switch it off.
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.fingerId != engine::kClickButtonPointerId && touch.phase == engine::TouchPhase::Began)
            return true;
    for (int button = 0; button < engine::kGamepadButtonCount; ++button)
        if (engine::Input::GetGamepadButtonDown(static_cast<engine::GamepadButton>(button))) return true;
    // The absolute value catches both directions: -0.7 counts as touched, while 0.5 exactly does
    // not.
    for (int axis = 0; axis < engine::kGamepadAxisCount; ++axis)
        if (std::abs(engine::Input::GetGamepadAxis(static_cast<engine::GamepadAxis>(axis))) > kStickTouched)
            return true;
    return false;
}

void Autopilot::Update() {
    if (PersonTouchedAControl()) {
        // Let go before disabling: later updates no longer run to do it, and a held control would
        // work against the person.
        controls_.Release();
        engine::Log::Info("autopilot: a player took over");
        if (banner) banner->SetActive(false);
        SetEnabled(false);
        return;
    }
    // An empty handle means the owl is gone or not found yet. Without a "Player" the residents are
    // reset and the search repeats next frame.
    if (!residentsOwl_) {
        residentsOwl_ = engine::World::Current().FindPath("Player");
        residents_ = residentsOwl_ ? LevelResidents::Find() : LevelResidents();
    }
    // Copied each frame, so a change to the public settings reaches the behaviours at once.
    memory_.cruiseHeight = cruiseHeight;
    memory_.skipAfter = skipAfter;
    memory_.surviving = survival;
    memory_.surviveFor = surviveFor;
    memory_.readingTime = engine::Platform::Host() == engine::PlatformHost::Headless ? 0.0f : readingTime;
    const PilotSight sight = PilotSight::Look(residents_);
    // Only time in the game scene counts towards a level or a survival run; menus do not.
    if (sight.scene == "game") {
        memory_.campaign.AddTime(engine::Time::deltaTime());
        if (survival) memory_.survival.AddTime(engine::Time::deltaTime());
    }
    // Must come before the behaviours act, since they share this memory and may pick another
    // quarry in it.
    CountKill(sight);
    memory_.campaign.SeeHud(sight.gold, sight.playerLevel);
    // The first behaviour to return true ends the frame, so those after it are not called and keep
    // their state unchanged.
    for (const auto& behaviour : behaviours_)
        if (behaviour->Act(sight, memory_, controls_)) return;
    // Nobody wanted the frame, so steering left over from an earlier one must not go on.
    controls_.Release();
}

void Autopilot::CountKill(const PilotSight& sight) {
    if (!memory_.quarry) return;
    for (const SeenCreature& seen : sight.creatures) {
        if (seen.body.get() != memory_.quarry.get() || !seen.dead) continue;
        memory_.survival.AddKill(seen.kind);
        // Forgetting the quarry keeps a body that stays in sight from being counted again next
        // frame.
        memory_.quarry = {};
    }
}

void Autopilot::Reflect(engine::TypeBuilder<Autopilot>& t) {
    t.Field("cruiseHeight", &Autopilot::cruiseHeight).Field("skipAfter", &Autopilot::skipAfter);
    t.Field("readingTime", &Autopilot::readingTime).Field("banner", &Autopilot::banner);
    t.Field("survival", &Autopilot::survival).Field("surviveFor", &Autopilot::surviveFor);
}

QUEN_REGISTER(Autopilot, engine::Behaviour);

}  // namespace game
