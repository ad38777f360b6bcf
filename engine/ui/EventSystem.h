// The scene's event system: while one is enabled, pointers reach the UI.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/input/Pointer.h"

namespace engine {

/// One per scene. Its presence is what lets the UI receive pointer events (see UiSystem); code that
/// needs UI input can test for it with EventSystem::current().
class EventSystem final : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// The current world's first enabled event system, or nullptr when the scene has none.
    static EventSystem* current();
    /// Whether the pointer (0 the mouse, else a touch that is down) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
};

}  // namespace engine
