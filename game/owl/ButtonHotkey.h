// Desktop shortcut of an on-screen button: a key or gamepad button that taps it.
#pragma once

#include "engine/core/Reflect.h"
#include "game/owl/DeviceBinding.h"

namespace game {

/// On a UI Button's object. When the binding goes down it runs the button's click, but only when a
/// finger tapping the button's centre would: the button is active and interactable and nothing lies
/// over it (a pause or end screen, the tutorial). So the scene's bindings stay the one place that
/// says what the button does.
class ButtonHotkey : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<ButtonHotkey>& t);

    DeviceBinding binding;

private:
    bool Tappable() const;
};

}  // namespace game
