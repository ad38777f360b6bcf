// Test fixture for the owl's flight, animation and sound: a small playing scene and joystick helpers.
#pragma once

#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualInput.h"
#include "game/core/GameManager.h"
#include "game/owl/HeightSlider.h"
#include "game/owl/PlayerController.h"
#include "game/owl/airChecker.h"

#include <memory>
#include <string>

namespace quentest {

/// A returning player's owl at (0, 10, 0), level and facing +z, with a height slider, a jump target,
/// an air checker, the Owl model and two ambience sources. Step() runs frames of exactly one physics
/// step of 0.02 s.
class OwlFixture : public GameFixture {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        engine::Project::Mutable().layers[0] = "Default";
        engine::Project::Mutable().layers[8] = "terrain";
        engine::Project::Mutable().layers[12] = "AirCheck";
    }

    /// Loads the owl scene with `extraObjects` (JSON object entries, comma-separated) added.
    bool LoadOwl(const std::string& extraObjects = "") {
        engine::Prefs::SetInt("tutor", 1);
        engine::Prefs::SetInt("LevelCurrent", 3);
        const std::string scene = R"({"objects": [
          {"name": "SoundPool", "components": [{"type": "Sounder"}]},
          {"name": "GameManager", "components": [
            {"type": "GameManager"},
            {"type": "PlayerController", "player": {"ref": "Player"}, "stPos": {"ref": "Start"},
             "runSpeed": 6, "inertia": 2, "turnSpeed": 1, "jumpSpeed": 4, "heightSlider": {"ref": "Height"},
             "trJump": {"ref": "Player/JumpTarget"}, "windSound": {"ref": "Player/Wind"},
             "environmentSound": {"ref": "Player/Ground"},
             "stayAnims": ["Owl_Idle_Stand", "Owl_Idle_Preen"]}]},
          {"name": "Start", "transform": {"position": [0, 10, 0]}},
          {"name": "Player", "tag": "Player",
           "components": [{"type": "Rigidbody", "useGravity": false, "constraints": "FreezeRotation"},
                          {"type": "SphereCollider", "radius": 0.3}],
           "children": [
             {"name": "JumpTarget", "transform": {"position": [0, 1, 1]}},
             {"name": "AirCheck", "layer": 12, "components": [{"type": "SphereCollider", "isTrigger": true},
                                                              {"type": "airChecker"}]},
             {"name": "MeshPlayer", "components": [{"type": "Animation", "model": "Owl"}]},
             {"name": "Wind", "components": [{"type": "AudioSource", "clip": "wind_loop", "loop": true}]},
             {"name": "Ground",
              "components": [{"type": "AudioSource", "clip": "ground_loop", "loop": true}]}]},
          {"name": "Height", "components": [{"type": "Slider", "value": 0.5},
                                            {"type": "HeightSlider", "slider": {"ref": "Height"}}]})" +
                                  (extraObjects.empty() ? "" : ",\n" + extraObjects) + "]}";
        if (!Load(scene)) return false;
        Step(1);
        return true;
    }

    /// Holds the joystick at (x, y) from the next physics step on.
    void Joy(float x, float y) {
        for (auto [axis, value] : {std::pair{&horizontal_, x}, std::pair{&vertical_, y}}) {
            if (!*axis) {
                *axis =
                    std::make_shared<engine::VirtualAxis>(axis == &horizontal_ ? "Horizontal" : "Vertical");
                engine::VirtualInput::RegisterAxis(*axis);
            }
            (*axis)->SetValue(value);
        }
        // The game manager copies the axes in its Update, after the frame's physics steps.
        game::GameManager::Instance->JoyPos = {x, y};
    }

    /// `count` frames of exactly one physics step each.
    void Step(int count) { Frames(count, kStep); }

    game::PlayerController& owl() { return *game::PlayerController::Instance; }
    engine::Transform& body() { return Find("Player")->transform(); }
    game::HeightSlider& height() { return *Get<game::HeightSlider>("Height"); }

private:
    std::shared_ptr<engine::VirtualAxis> horizontal_;
    std::shared_ptr<engine::VirtualAxis> vertical_;
};

}  // namespace quentest
