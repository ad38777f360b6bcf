// Flies the owl toward a target with the player's own controls, for scenarios that hunt.
#pragma once

#include "tests/scenario/GameSession.h"

#include <functional>

namespace quentest {

/// Works the joystick's two virtual axes and the height slider every frame, as a thumb would, and
/// taps the bite button; nothing moves the owl by hand.
class OwlPilot {
public:
    explicit OwlPilot(GameSession& session) : session_(session) {}

    /// Flies to a ground animal, an eagle or a wizard and bites it until it dies, biting anything alive
    /// in the way and casting the heal spell when badly hurt; false if it is still alive after `seconds`.
    bool Hunt(engine::Object& animal, float seconds);
    /// Flies to `goal` (high above the ground until near, then straight at it) until `done` holds; false if
    /// it still does not after `seconds`.
    bool Reach(const engine::Vector3& goal, float seconds, const std::function<bool()>& done);
    /// Thumbs off: joystick centred, slider in the middle.
    void Release();

private:
    /// One frame of steering toward `goal`.
    void Steer(const engine::Vector3& goal);

    GameSession& session_;
};

}  // namespace quentest
