// The pilot's hands: the joystick's virtual axes, the height slider and taps on buttons.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace game {

/// Everything the pilot does goes through here, the way a thumb would: it never writes a game field.
class PilotControls {
public:
    /// Turns toward `goal` and flies at `speed` (-1 back to 1 full ahead), climbing toward its height.
    void Steer(const engine::Vector3& owl, float owlHeading, const engine::Vector3& goal, float speed);
    /// Turns to a heading (degrees) and flies on at `speed`, climbing or diving toward `height`.
    void Head(float owlHeading, float heading, float speed, float heightError);
    /// Thumbs off: joystick centred, slider in the middle.
    void Release();
    /// Taps the button at this path if a finger could reach it now; true if it did.
    bool Tap(const std::string& path);
    /// Whether the button at this path could be tapped now.
    static bool CanTap(const std::string& path);

private:
    static void SetAxis(const std::string& name, float value);
    static void SetSlider(float value);
};

/// Degrees of heading error at which the stick is pushed fully sideways.
inline constexpr float kFullTurnError = 15;
/// Metres of height error at which the slider is pushed to its end.
inline constexpr float kFullClimbError = 3;

}  // namespace game
