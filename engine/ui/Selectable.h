// Base of the controls a player operates (buttons, sliders): whether they respond right now.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

/// A control takes the pointer-down itself, so that a down handler on a parent (a drag area, a
/// clickable panel) does not steal its presses. One that is not interactable still catches the
/// pointer (through its graphic) but does nothing.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData& /*eventData*/) override {}
    void OnPointerUp(PointerEventData& /*eventData*/) override {}
    static void Reflect(TypeBuilder<Selectable>& t);

    /// Interactable, active and enabled.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    /// Default true; cooldowns and locked features turn it off.
    bool interactable = true;

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
};

}  // namespace engine
