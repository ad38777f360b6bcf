// Two buttons that are on screen exactly while any of a set of menus is open.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <vector>

namespace engine {
class Object;
}

namespace game {

/// Checks the menus every frame and shows or hides `btn1` and `btn2` to match.
class ShowHide : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<ShowHide>& t);

    std::vector<engine::Handle<engine::Object>> menu;
    engine::Handle<engine::Object> btn1;
    engine::Handle<engine::Object> btn2;
    /// Whether any menu was open in the last frame.
    bool b = false;
};

}  // namespace game
