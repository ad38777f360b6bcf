// ButtonHandler: registering, pressing and releasing a named virtual button.
#include "game/owl/ButtonHandler.h"

#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualInput.h"

namespace game::MobileInput {

void ButtonHandler::OnEnable() {
    button_ = std::make_shared<engine::VirtualButton>(Name);
    engine::VirtualInput::RegisterButton(button_);
}

void ButtonHandler::OnDisable() {
    // A held button is let go with its control, and only our own registration is removed.
    if (engine::VirtualInput::FindButton(Name) == button_.get()) {
        button_->Release();
        engine::VirtualInput::UnregisterButton(Name);
    }
    button_.reset();
}

void ButtonHandler::SetDownState() {
    if (button_) button_->Press();
}

void ButtonHandler::SetUpState() {
    if (button_) button_->Release();
}

void ButtonHandler::Reflect(engine::TypeBuilder<ButtonHandler>& t) {
    t.Field("Name", &ButtonHandler::Name);
    t.Method("SetDownState", &ButtonHandler::SetDownState).Method("SetUpState", &ButtonHandler::SetUpState);
}

QUEN_REGISTER(ButtonHandler, engine::Behaviour);

}  // namespace game::MobileInput
