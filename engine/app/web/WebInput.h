// The page's mouse, touch and keyboard events into the engine's input, through emscripten's html5 API.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace engine {

/// The engine's key for a KeyboardEvent.code ("KeyW", "Digit1", "ArrowUp", "ShiftLeft"): by position,
/// so WASD stays under the fingers on any layout. Nothing for keys the engine does not know.
std::optional<KeyCode> KeyCodeFromDomCode(std::string_view code);

/// Listens on the canvas and the window from construction on. The left mouse button is pointer 0 (it
/// also moves pointer 0 while up, for hovering); each finger is the lowest free pointer id from 1 up,
/// while it is down. Keys feed Input::InjectKey (repeats ignored, held keys released when the page
/// loses focus). Positions arrive in CSS pixels from the canvas's top-left corner and go in as screen
/// pixels, y up, scaled by the canvas's pixel ratio. The first press or tap also unlocks sound, which
/// browsers keep silent until the player does something.
class WebInput {
public:
    explicit WebInput(const char* canvasSelector);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    /// The canvas's drawing size over its CSS size, and its drawing height, for the next events.
    void SetScale(float pixelsPerCssPixel, int drawableHeight);

    glm::vec2 ToScreen(double cssX, double cssY) const;
    void Mouse(PointerPhase phase, glm::vec2 screen);
    void Touch(PointerPhase phase, long identifier, glm::vec2 screen);
    void Key(std::string_view code, bool down, bool repeat);
    void ReleaseKeys();
    void UnlockAudio();

private:
    const char* canvas_;
    float scale_ = 1.0f;
    int drawableHeight_ = 1;
    std::map<long, int> fingers_;
    std::set<KeyCode> heldKeys_;
    bool audioUnlocked_ = false;
};

}  // namespace engine
