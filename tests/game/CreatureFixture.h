// Test fixture for creatures and the owl's fights: a game manager, an owl, a flash, a zone and animals.
#pragma once

#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "game/core/GameManager.h"
#include "game/core/Sounder.h"
#include "game/missions/MissionManager.h"
#include "game/missions/TaskAuxScript.h"
#include "game/owl/PlayerController.h"

#include <string>

namespace quentest {

/// The owl ("Player") is by default a kinematic body 50 above the origin, out of every animal's notice until
/// a test moves it; the level is a quest level without a counter (so kills never win it) and the zone covers
/// everything until a test says otherwise.
class CreatureFixture : public GameFixture {
protected:
    CreatureFixture() {
        engine::Project::Mutable().layers[9] = "Animals";
        engine::Project::Mutable().layers[10] = "Player";
        engine::Prefs::SetInt("tutor", 1);
        engine::Prefs::SetInt("LevelCurrent", 3);
        engine::Prefs::SetInt("GAMEMODE", 0);
    }

    /// Loads the base scene plus `objects` (comma-separated JSON object entries); `owlFields` are extra
    /// PlayerController fields (", \"key\": value ..."). The owl has a front and a back probe and an
    /// eat/drink button "FoodButton"; a dynamic owl (no gravity) shows its lunges. No frame has run yet.
    bool LoadWith(const std::string& objects, const std::string& owlFields = "", bool kinematicOwl = true) {
        const std::string scene = R"({"objects": [
          {"name": "SoundPool", "components": [{"type": "Sounder"}]},
          {"name": "GameManager", "components": [
            {"type": "GameManager", "PL": {"ref": "Player"}, "playerHead": {"ref": "Player"}},
            {"type": "PlayerController", "player": {"ref": "Player"}, "task_aux": {"ref": "Zone"},
             "PTC": {"ref": "Player/trforward"}, "PTCBack": {"ref": "Player/trback"}, "Damage": 25,
             "attackSpeed": 6, "btnFood": {"ref": "FoodButton"}, "eat_sprite": "drumstick", "drink_sprite": "drop")" +
                                  owlFields + R"(},
            {"type": "MissionManager"}]},
          {"name": "Player", "tag": "Player", "transform": {"position": [0, 50, 0]}, "components": [
            {"type": "Rigidbody", "isKinematic": )" +
                                  std::string(kinematicOwl ? "true" : "false") +
                                  R"(, "useGravity": false}, {"type": "SphereCollider", "radius": 0.3}],
           "children": [
             {"name": "trforward", "tag": "Player", "transform": {"position": [0, 0, 0.9]}, "components": [
               {"type": "BoxCollider", "isTrigger": true, "size": [1.2, 1.2, 1.2]}, {"type": "PlayerTriggerCollider"}]},
             {"name": "trback", "tag": "Player", "transform": {"position": [0, 0, -0.9]}, "components": [
               {"type": "BoxCollider", "isTrigger": true, "size": [1.2, 1.2, 1.2]}, {"type": "PlayerTriggerCollider"}]}]},
          {"name": "FoodButton", "active": false, "components": [{"type": "UiImage"}]},
          {"name": "Zone", "components": [{"type": "SphereCollider", "isTrigger": true}, {"type": "TaskAuxScript"}]},
          {"name": "FadeRed", "components": [{"type": "UiImage"}, {"type": "FadeRed", "intensity": 0.5, "speed": 1}]})" +
                                  (objects.empty() ? "" : ",\n" + objects) + "]}";
        return Load(scene);
    }

    game::PlayerController& owl() { return *Get<game::PlayerController>("GameManager"); }
    game::GameManager& gm() { return *Get<game::GameManager>("GameManager"); }
    game::MissionManager& missions() { return *Get<game::MissionManager>("GameManager"); }
    void SetInZone(bool inside) { Get<game::TaskAuxScript>("Zone")->correct_zone = inside; }
    void MoveOwl(const engine::Vector3& position) { Find("Player")->transform().SetPosition(position); }
    bool Sounding(const std::string& clip) {
        return game::Sounder::Instance && game::Sounder::Instance->IsPlaying(clip);
    }
};

}  // namespace quentest
