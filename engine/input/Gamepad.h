// Gamepad controls by our own codes; the windowed app feeds the first connected pad's state into them.
#pragma once

namespace engine {

/// Stick axes in -1..1; x is positive to the right, y is positive up (away from the player).
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, Count };

enum class GamepadButton { A, B, X, Y, LeftShoulder, RightShoulder, Start, Count };

inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

}  // namespace engine
