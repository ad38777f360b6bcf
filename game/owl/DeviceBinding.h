// Keys and gamepad buttons that stand in for an on-screen control on a desktop, by their names.
#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace game {

/// A record in scene files: {"keys": ["Space"], "gamepadButtons": ["A"]}. Key names are the runner's
/// ("E", "LeftShift", "UpArrow"); gamepad buttons are A, B, X, Y, LeftShoulder, RightShoulder and
/// Start. An unknown name is a warning line (once per name) and never counts as pressed.
struct DeviceBinding {
    /// Any of them is held.
    bool Held() const;
    /// One of them went down this frame.
    bool WentDown() const;

    static void Reflect(engine::TypeBuilder<DeviceBinding>& t);

    std::vector<std::string> keys;
    std::vector<std::string> gamepadButtons;
};

}  // namespace game
