// What game code reads from the player's devices, and how devices and the runner feed them in.
//
// Screen coordinates: pixels, origin at the bottom-left corner of the screen, y up. Pointer 0 is the
// mouse's left button; any other pointer id is a touch. Injected events are queued and applied in
// step 1 of the next frame (see InputSystem), then routed to the UI by the event system.
#pragma once

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"

#include <string>
#include <vector>

namespace engine {

/// Reads and injections on the current world's input. Without a current world's input system every
/// read is zero or false.
class Input {
public:
    static bool GetKey(KeyCode key);
    /// Pressed in this frame (true for the one frame whose input step applied the press).
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// Only button 0 (the left button, pointer 0) exists.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    /// Touches down or lifted this frame, oldest first.
    static std::vector<Touch> touches();
    static int touchCount() { return static_cast<int>(touches().size()); }
    /// The primary pointer was released this frame: the mouse button 0 or the first touch.
    static bool GetPrimaryPointerUp();

    /// A virtual axis if it is registered and not zero; otherwise, for "Horizontal" and "Vertical", the
    /// keyboard (D/A and the arrows; W/S and the arrows) or, if no key is held, the gamepad's left stick.
    static float GetAxis(const std::string& name);
    /// Virtual buttons by name (false when none is registered).
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    static float GetGamepadAxis(GamepadAxis axis);
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);

    /// Device and script events, queued for the next frame's input step.
    static void InjectPointerDown(int pointerId, float x, float y);
    static void InjectPointerMove(int pointerId, float x, float y);
    static void InjectPointerUp(int pointerId, float x, float y);
    /// One of the three above, by phase: for devices that report the phase with the event.
    static void InjectPointer(PointerPhase phase, int pointerId, Vector2 position);
    static void InjectKey(KeyCode key, bool down);
    static void InjectGamepadButton(GamepadButton button, bool down);
    /// The stick's value as the pad reports it (no dead zone is applied here).
    static void InjectGamepadAxis(GamepadAxis axis, float value);
};

}  // namespace engine
