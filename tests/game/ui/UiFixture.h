// Test fixture for the upgrade window and the HUD widgets: a game manager with the owl's controller,
// the owl's model, and the scene's windows canvas (assets/templates/Windows.json).
#pragma once

#include "tests/game/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/owl/PlayerController.h"

#include <string>

namespace quentest {

class UiFixture : public GameFixture {
protected:
    /// The scene with `extra` objects (JSON, each followed by a comma) in front of the windows.
    bool LoadWindows(const std::string& extra = "") {
        engine::Prefs::SetInt("tutor", 1);
        return Load(R"({"objects": [
          {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
          {"name": "SoundPool", "components": [{"type": "Sounder"}]},
          {"name": "GameManager", "components": [{"type": "GameManager"}, {"type": "PlayerController"}]},
          {"name": "Player", "children": [{"name": "MeshPlayer", "components": [{"type": "MeshRenderer"}]}]},)" +
                    extra + R"({"template": "Windows"}]})");
    }
    game::GameManager::PlayerData& progress() { return game::GameManager::Instance->playerInfo; }
    game::PlayerController& owl() { return *game::PlayerController::Instance; }
    bool Active(const std::string& path) const {
        engine::Object* object = Find(path);
        return object && object->activeInHierarchy();
    }
};

}  // namespace quentest
