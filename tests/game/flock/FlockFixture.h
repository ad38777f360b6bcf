// Test fixture for the flock: the owl with its recruiting trigger, the HUD pieces it drives, a baby
// template, and helpers that make owls and creatures.
#pragma once

#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/flock/allyScript.h"
#include "game/flock/neutralToAlly.h"
#include "game/missions/MissionManager.h"
#include "game/owl/PlayerController.h"

#include <string>

namespace quentest {

/// An owl entry named `name` at `position` ("[x, y, z]") with the given tag and allyScript fields.
inline std::string OwlEntry(const std::string& name, const std::string& position,
                            const std::string& tag = "neutral", const std::string& script = "") {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "transform": {"position": )" + position +
           R"(}, "components": [{"type": "Rigidbody", "useGravity": false, "constraints": "FreezeRotation"},
          {"type": "CapsuleCollider", "radius": 0.5, "height": 1.2},
          {"type": "SphereCollider", "isTrigger": true, "radius": 6, "enabled": )" +
           (tag == "ally" ? "true" : "false") + R"(},
          {"type": "allyScript", "turnSpeed": 30, "damage": 10)" +
           (script.empty() ? "" : ", " + script) + "}]}";
}

/// A ground animal that does nothing by itself (its behaviour is switched off) but is seen as one.
inline std::string AnimalEntry(const std::string& name, const std::string& position, bool agressive) {
    return R"({"name": ")" + name + R"(", "tag": "Animal", "transform": {"position": )" + position +
           R"(}, "components": [{"type": "Rigidbody", "isKinematic": true},
          {"type": "SphereCollider", "isTrigger": true, "radius": 0.5},
          {"type": "BotController", "enabled": false, "healthMax": 100, "agressive": )" +
           (agressive ? "true" : "false") + "}]}";
}

/// A returning player's owl "Player" at (0, 10, 0) with the recruiting trigger "Sense" (radius 5) on
/// it, the button "Button", the label "Label", the flash "Flash", the statistics box "Box" with two
/// companion and two baby icons, and the switched-off baby template "Baby". Owls and creatures are
/// added as JSON entries by the helpers; nothing falls.
class FlockFixture : public GameFixture {
protected:
    /// Loads the scene with `extraObjects` (comma-separated entries) and runs one frame.
    bool LoadFlock(const std::string& extraObjects = "") {
        engine::Prefs::SetInt("tutor", 1);
        if (!engine::Prefs::HasKey("GAMEMODE")) engine::Prefs::SetInt("LevelCurrent", 3);
        const std::string scene = R"({"objects": [
          {"name": "SoundPool", "components": [{"type": "Sounder"}]},
          {"name": "GameManager", "components": [
            {"type": "GameManager"},
            {"type": "PlayerController", "player": {"ref": "Player"}, "stPos": {"ref": "Start"}},
            {"type": "MissionManager"}]},
          {"name": "Start", "transform": {"position": [0, 10, 0]}},
          {"name": "Player", "tag": "Player", "transform": {"position": [0, 10, 0]},
           "components": [{"type": "Rigidbody", "useGravity": false, "constraints": "FreezeRotation"},
                          {"type": "SphereCollider", "radius": 0.3}],
           "children": [{"name": "Sense", "components": [
             {"type": "SphereCollider", "isTrigger": true, "radius": 5},
             {"type": "neutralToAlly", "herd_sprite": "ring", "baby_sprite": "heart",
              "btnGetAlly": {"ref": "Button"}, "textLvl": {"ref": "Label"}, "plGm": {"ref": "GameManager"},
              "hChild": {"ref": "Baby"}, "fadeToSex": {"ref": "Flash", "component": "FadeRed"},
              "box": {"ref": "Box", "component": "StatisticBox"}}]}]},
          {"name": "Button", "active": false, "components": [{"type": "UiImage", "sprite": "circle"}]},
          {"name": "Label", "active": false, "components": [{"type": "UiText", "text": "old"}]},
          {"name": "Flash", "components": [{"type": "UiImage", "enabled": false},
                                           {"type": "FadeRed", "intensity": 0.5, "speed": 1}]},
          {"name": "Box", "components": [{"type": "StatisticBox",
            "herd": [{"ref": "Box/Herd1"}, {"ref": "Box/Herd2"}], "breed": [{"ref": "Box/Baby1"}]}],
           "children": [{"name": "Herd1", "active": false}, {"name": "Herd2", "active": false},
                        {"name": "Baby1", "active": false}]},
          )" + OwlEntry("Baby", "[0, -50, 0]") +
                                  (extraObjects.empty() ? "" : ",\n" + extraObjects) + "]}";
        if (!Load(scene)) return false;
        Find("Baby")->SetActive(false);
        Frames(1, kStep);
        return true;
    }

    /// `count` frames of one physics step each.
    void Step(int count) { Frames(count, kStep); }

    game::GameManager::PlayerData& info() { return game::GameManager::Instance->playerInfo; }
    game::PlayerController& owl() { return *game::PlayerController::Instance; }
    game::neutralToAlly& sense() { return *Get<game::neutralToAlly>("Player/Sense"); }
    game::allyScript& script(const std::string& path) { return *Get<game::allyScript>(path); }
    /// Puts the object at world x, y, z and runs a frame, so that triggers see it there.
    void MoveTo(const std::string& path, engine::Vector3 p) {
        Find(path)->transform().SetPosition(p);
        Step(1);
    }

    static constexpr float kStep = 0.02f;
};

}  // namespace quentest
