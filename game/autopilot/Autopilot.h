// The autopilot: plays the game as a decent player would, through the player's own controls.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "game/autopilot/PilotBehaviour.h"

#include <memory>
#include <vector>

namespace game {

/// On a persistent object made by the apps' --autopilot. Each frame it takes one look (PilotSight:
/// the HUD, the screens, the arrow, the creatures in sight, the map's water) and lets its behaviours
/// act in priority order: the screens, staying alive, eating and drinking, the mission's prey, giving
/// up on a mission it cannot play, and the way to and around the zone. It only moves the virtual axes
/// and the height slider and taps buttons. A person who touches any control takes over for good.
class Autopilot : public engine::Behaviour {
public:
    Autopilot();
    /// A copy (an instance of the template) starts with fresh behaviours and an empty memory.
    Autopilot(const Autopilot& other);
    Autopilot& operator=(const Autopilot&) = delete;
    ~Autopilot() override;

    void Update() override;

    static void Reflect(engine::TypeBuilder<Autopilot>& t);

    /// Units above the ground the owl cruises at on its way (default 12).
    float cruiseHeight = 12;
    /// Game seconds a mission may take before the pilot gives up on it (default 300).
    float skipAfter = 450;
    /// Real seconds the pilot gives each menu, tutorial and end screen in the window, so that a watcher
    /// can read them (default 1.5); headless it taps at once.
    float readingTime = 1.5f;
    /// Plays the survival mode instead of the levels (default false), for this many game seconds
    /// (default 1800), then logs what it survived and killed.
    bool survival = false;
    float surviveFor = 1800;
    /// The line on screen that says the game is playing itself; hidden when a person takes over.
    engine::Handle<engine::Object> banner;

private:
    /// The behaviours, highest priority first.
    static std::vector<std::unique_ptr<PilotBehaviour>> Behaviours();
    /// A key, a mouse button, a finger, or the gamepad this frame that is not the pilot's own tap.
    static bool PersonTouchedAControl();
    /// The creature last chased lies dead: one more kill for the survival score.
    void CountKill(const PilotSight& sight);

    std::vector<std::unique_ptr<PilotBehaviour>> behaviours_;
    PilotMemory memory_;
    PilotControls controls_;
    /// The level's residents, and its owl, whose end (a new scene, or the level restarted) calls
    /// for a new look-up.
    LevelResidents residents_;
    engine::Handle<engine::Object> residentsOwl_;
};

}  // namespace game
