// The VirtualInput facade over the current world's input system.
#include "engine/input/VirtualInput.h"

#include "engine/input/InputSystem.h"

namespace engine {

// Passes static calls on to the current world's input system. Registration goes through Get, while
// removal and lookup go through Find and accept a null result: removal then does nothing and
// lookup returns null. SetAxis and SetButton build on the lookups, so they report false in that
// case too.
bool VirtualInput::RegisterAxis(std::shared_ptr<VirtualAxis> axis) {
    return InputSystem::Get().RegisterAxis(std::move(axis));
}

void VirtualInput::UnregisterAxis(const std::string& name) {
    if (InputSystem* system = InputSystem::Find()) system->UnregisterAxis(name);
}

VirtualAxis* VirtualInput::FindAxis(const std::string& name) {
    const InputSystem* system = InputSystem::Find();
    return system ? system->FindAxis(name) : nullptr;
}

bool VirtualInput::SetAxis(const std::string& name, float value) {
    VirtualAxis* axis = FindAxis(name);
    if (axis) axis->SetValue(value);
    return axis != nullptr;
}

bool VirtualInput::RegisterButton(std::shared_ptr<VirtualButton> button) {
    return InputSystem::Get().RegisterButton(std::move(button));
}

void VirtualInput::UnregisterButton(const std::string& name) {
    if (InputSystem* system = InputSystem::Find()) system->UnregisterButton(name);
}

VirtualButton* VirtualInput::FindButton(const std::string& name) {
    const InputSystem* system = InputSystem::Find();
    return system ? system->FindButton(name) : nullptr;
}

bool VirtualInput::SetButton(const std::string& name, bool pressed) {
    VirtualButton* button = FindButton(name);
    if (!button) return false;
    // Repeating the current state changes nothing, because Press and Release return early and keep
    // the earlier frame stamp; the result is still true.
    pressed ? button->Press() : button->Release();
    return true;
}

}  // namespace engine
