// SDL events into the engine's input: mouse and touches as pointers, keys, and one game controller.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace engine {

/// The engine's key for a physical key (by position, so WASD stays under the fingers on any layout),
/// or nothing for keys the engine does not know.
std::optional<KeyCode> KeyCodeFromScancode(SDL_Scancode scancode);

/// Window and drawable sizes, to turn window coordinates (y down) into screen pixels (y up).
struct WindowGeometry {
    glm::ivec2 window{1};
    glm::ivec2 drawable{1};
};

/// The left mouse button is pointer 0 (it also moves pointer 0 while up, for hovering); each finger is
/// the lowest free pointer id from 1 up, while it is down; fingers of the scripted touch device keep
/// the id the script gave them. Mouse events SDL makes up from touches are dropped, so a finger is
/// never two pointers. Keys feed Input::InjectKey (repeats ignored, held keys released when the window
/// loses focus); the first game controller feeds the gamepad axes (y up) and buttons.
class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Handle(const SDL_Event& event, const WindowGeometry& geometry);

    /// Queues a scripted pointer change (screen pixels, y up) as the SDL event a device would send: a
    /// mouse event for pointer 0, a finger of the scripted touch device for any other id.
    static void PushPointer(PointerPhase phase, int pointerId, float x, float y,
                            const WindowGeometry& geometry);

private:
    void HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase, const WindowGeometry& geometry);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleController(const SDL_Event& event);
    void ReleaseKeys();

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    std::set<KeyCode> heldKeys_;
    SDL_GameController* pad_ = nullptr;
    SDL_JoystickID padId_ = -1;
};

}  // namespace engine
