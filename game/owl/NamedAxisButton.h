// An on-screen button that holds a named virtual button down while a finger is on it.
#pragma once

#include "engine/ui/EventHandlers.h"
#include "game/owl/ButtonHandler.h"

namespace game::MobileInput {

/// On a UI graphic that catches pointers. No game code reads the virtual button; it serves whatever
/// reads the input layer by name.
class NamedAxisButton : public ButtonHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace game::MobileInput
