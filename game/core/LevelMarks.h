// The marks on a level button of the menu: a lock while the level cannot be started, a tick once won.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <cstdint>

namespace engine {
class Object;
}

namespace game {

class MenuManager;

/// On a level button. Reads the menu's progress every frame, the same progress MenuManager.LoadLevel
/// checks: a level beyond the next unplayed one, or beyond LevelMax, is locked; one up to LevelDone is
/// completed. Only shows and hides its two marks.
class LevelMarks : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<LevelMarks>& t);

    engine::Handle<MenuManager> menu;
    /// The mission level the button starts, 1 for the first.
    int32_t level = 1;
    /// Shown while the level is locked.
    engine::Handle<engine::Object> lockIcon;
    /// Shown once the level has been won.
    engine::Handle<engine::Object> doneMark;
};

}  // namespace game
