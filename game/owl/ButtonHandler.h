// An on-screen control's hold on a named virtual button of the input layer.
#pragma once

#include "engine/core/Reflect.h"

#include <memory>
#include <string>

namespace engine {
class VirtualButton;
}

namespace game::MobileInput {

/// Registers the virtual button `Name` while enabled (unless another control already did, which the
/// input layer reports) and presses and releases it. The methods can be bound to UI events directly.
class ButtonHandler : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void SetDownState();
    void SetUpState();

    static void Reflect(engine::TypeBuilder<ButtonHandler>& t);

    /// Name of the virtual button.
    std::string Name;

private:
    std::shared_ptr<engine::VirtualButton> button_;
};

}  // namespace game::MobileInput
