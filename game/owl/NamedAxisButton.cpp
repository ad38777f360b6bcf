// NamedAxisButton: touch down presses, touch up releases.
#include "game/owl/NamedAxisButton.h"

namespace game::MobileInput {

void NamedAxisButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    SetDownState();
}

void NamedAxisButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    SetUpState();
}

QUEN_REGISTER_PLAIN(NamedAxisButton, ButtonHandler);

}  // namespace game::MobileInput
