// A push button: a click (down and up on it while interactable) invokes its onClick event.
#pragma once

#include "engine/ui/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// Needs a raycast-target graphic on its object or below it to be hit. onClick holds both the listeners
/// added in code and the method bindings of the scene file (field "onClick", see BoundEvent).
class Button final : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& eventData) override;
    static void Reflect(TypeBuilder<Button>& t);

    BoundEvent onClick;
};

}  // namespace engine
