// The browser's first gamepad into the engine's gamepad controls, through emscripten's html5 API.
#pragma once

#include "engine/input/Gamepad.h"

#include <array>

namespace engine {

/// Browsers report pads by polling, not by events: `Poll` once a frame samples the first connected
/// pad with the standard layout (the one browsers give every pad they know; others are left alone,
/// as the desktop leaves joysticks it cannot map) and injects what changed, sticks y up as on the
/// desktop. When that pad goes away, its sticks return to rest and its buttons are released.
class WebGamepad {
public:
    void Poll();

private:
    void Release();

    /// The browser's index of the pad being read; -1 while there is none.
    long pad_ = -1;
    std::array<float, kGamepadAxisCount> axes_{};
    std::array<bool, kGamepadButtonCount> buttons_{};
};

}  // namespace engine
