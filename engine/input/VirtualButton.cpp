// Press and release bookkeeping of virtual buttons, stamped with the frame that will see them.
#include "engine/input/VirtualButton.h"

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace engine {

void VirtualButton::Press() {
    if (held_) return;
    held_ = true;
    downFrame_ = InputSystem::EventFrame();
}

void VirtualButton::Release() {
    if (!held_) return;
    held_ = false;
    upFrame_ = InputSystem::EventFrame();
}

bool VirtualButton::wentDown() const {
    return downFrame_ == Time::frameCount();
}

bool VirtualButton::wentUp() const {
    return upFrame_ == Time::frameCount();
}

}  // namespace engine
