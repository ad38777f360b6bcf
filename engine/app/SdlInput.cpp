// Translation of SDL's mouse, touch, keyboard and controller events.
#include "engine/app/SdlInput.h"

#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// The touch device id of fingers that a script pushes; real devices never use a negative id.
constexpr SDL_TouchID kScriptTouchDevice = -77;

// Scales each axis by pixels per window unit, then flips y. With an 800x600 window and a 1600x1200
// drawable, the mouse at (100, 50) becomes (200, 1200 - 100) = (200, 1100). The lower bound of 1
// prevents a division by zero when the window reports no size.
glm::vec2 WindowToScreen(float x, float y, const WindowGeometry& g) {
    const glm::vec2 scale = glm::vec2(g.drawable) / glm::vec2(glm::max(g.window, glm::ivec2(1)));
    return {x * scale.x, static_cast<float>(g.drawable.y) - y * scale.y};
}

// Pairs an SDL controller button with the engine's own.
struct PadButton {
    SDL_GameControllerButton sdl;
    GamepadButton engine;
};
// Read both when a button event arrives and when an unplugged pad has its buttons released, so an
// entry added here is covered in both places. Buttons without an entry are ignored.
constexpr std::array<PadButton, 7> kPadButtons{
    {{SDL_CONTROLLER_BUTTON_A, GamepadButton::A},
     {SDL_CONTROLLER_BUTTON_B, GamepadButton::B},
     {SDL_CONTROLLER_BUTTON_X, GamepadButton::X},
     {SDL_CONTROLLER_BUTTON_Y, GamepadButton::Y},
     {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
     {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
     {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start}}};

}  // namespace

// Letters, digits 1 to 9 and function keys are mapped by their offset from the first of the run,
// so KeyCode must keep A to Z, Alpha1 to Alpha9 and F1 to F12 consecutive and in order.
// SDL_SCANCODE_C, for example, is two past A and gives KeyCode::A + 2.
std::optional<KeyCode> KeyCodeFromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    }
    // SDL numbers the digit row 1 to 9, then 0.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    }
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    }
    switch (s) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        // Both Enter keys become one engine key, so game code cannot tell them apart.
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Enter;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return std::nullopt;
    }
}

// The controller handle is owned here and open only while pad_ is set.
SdlInput::~SdlInput() {
    if (pad_) SDL_GameControllerClose(pad_);
}

// `geometry` must hold the sizes current for this event, since pointer positions are converted
// with it at once. Event types without a case of their own go on to HandleController, which
// ignores what it does not know.
void SdlInput::Handle(const SDL_Event& event, const WindowGeometry& geometry) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A scripted mouse event passes this test because PushPointer leaves `which` at zero,
            // which is not SDL_TOUCH_MOUSEID.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            Input::InjectPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                 kMousePointerId,
                                 WindowToScreen(static_cast<float>(event.button.x),
                                                static_cast<float>(event.button.y), geometry));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::InjectPointer(PointerPhase::Move, kMousePointerId,
                                 WindowToScreen(static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y), geometry));
            return;
        case SDL_FINGERDOWN:
            HandleFinger(event.tfinger, PointerPhase::Down, geometry);
            return;
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger, PointerPhase::Move, geometry);
            return;
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, PointerPhase::Up, geometry);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseKeys();
            return;
        default:
            HandleController(event);
            return;
    }
}

// A finger gets its pointer id on Down and keeps it in fingers_ until Up. Move and Up for a finger
// that is not in the map are dropped, so the engine sees no pointer that was not pressed first.
void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase,
                            const WindowGeometry& geometry) {
    // The device is part of the key because two touch devices may use the same finger id.
    const auto key = std::make_pair(finger.touchId, finger.fingerId);
    auto found = fingers_.find(key);
    if (found == fingers_.end()) {
        if (phase != PointerPhase::Down) return;
        // PushPointer stored the script's pointer id as the finger id, so it is taken back
        // unchanged.
        int id = static_cast<int>(finger.fingerId);
        if (finger.touchId != kScriptTouchDevice) {
            id = 1;
            // Counts up to the first id not in use: with 1 and 3 taken, the new finger becomes 2.
            // Scripted fingers sit in the same map, so their ids are skipped too.
            while (
                std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
                ++id;
        }
        found = fingers_.emplace(key, id).first;
    }
    // Copied before the erase below, which invalidates `found`. Once erased, the id is free for
    // the next finger that goes down.
    const int id = found->second;
    if (phase == PointerPhase::Up) fingers_.erase(found);
    // Fingers come in as fractions of the window.
    const glm::vec2 screen(finger.x * static_cast<float>(geometry.drawable.x),
                           (1.0f - finger.y) * static_cast<float>(geometry.drawable.y));
    Input::InjectPointer(phase, id, screen);
}

// Keeps heldKeys_ in step with what the engine has been told, so that ReleaseKeys knows which keys
// to let go.
void SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const std::optional<KeyCode> code = KeyCodeFromScancode(key.keysym.scancode);
    if (!code) return;
    const bool down = key.type == SDL_KEYDOWN;
    if (down) {
        heldKeys_.insert(*code);
    } else {
        heldKeys_.erase(*code);
    }
    Input::InjectKey(*code, down);
}

// A key let go while another window has the focus may send no key-up here and would stay down in
// the engine. If a key-up does arrive later, HandleKey passes it on as a second release.
void SdlInput::ReleaseKeys() {
    for (const KeyCode code : heldKeys_) Input::InjectKey(code, false);
    heldKeys_.clear();
}

// Follows a single pad. Events from other controllers fail the comparison with padId_, and a pad
// added while one is open is left alone.
void SdlInput::HandleController(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (!pad_) {
                // In an added event `which` is a device index, while removal, axis and button
                // events carry an instance id. The id is therefore looked up after opening. If
                // opening fails, pad_ stays null and the next added event tries again.
                pad_ = SDL_GameControllerOpen(event.cdevice.which);
                padId_ = pad_ ? SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_)) : -1;
            }
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (pad_ && event.cdevice.which == padId_) {
                SDL_GameControllerClose(pad_);
                pad_ = nullptr;
                padId_ = -1;
                // An unplugged pad sends no closing events, so a stick held over or a button held
                // down would stay that way. The cast needs the GamepadAxis values to run from 0 to
                // kGamepadAxisCount - 1.
                for (int axis = 0; axis < kGamepadAxisCount; ++axis)
                    Input::InjectGamepadAxis(static_cast<GamepadAxis>(axis), 0.0f);
                for (const PadButton& b : kPadButtons) Input::InjectGamepadButton(b.engine, false);
            }
            return;
        case SDL_CONTROLLERAXISMOTION: {
            if (event.caxis.which != padId_) return;
            // SDL's range is -32768 to 32767, so full negative deflection divides to slightly
            // below -1 and is clamped.
            const float value = std::clamp(static_cast<float>(event.caxis.value) / 32767.0f, -1.0f, 1.0f);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    Input::InjectGamepadAxis(GamepadAxis::LeftX, value);
                    return;
                // SDL's stick y grows downwards; the engine's grows away from the player.
                case SDL_CONTROLLER_AXIS_LEFTY:
                    Input::InjectGamepadAxis(GamepadAxis::LeftY, -value);
                    return;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    Input::InjectGamepadAxis(GamepadAxis::RightX, value);
                    return;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    Input::InjectGamepadAxis(GamepadAxis::RightY, -value);
                    return;
                default:
                    return;
            }
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.which != padId_) return;
            for (const PadButton& b : kPadButtons) {
                if (event.cbutton.button == b.sdl)
                    Input::InjectGamepadButton(b.engine, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            return;
        default:
            return;
    }
}

// The inverse of WindowToScreen: with an 800x600 window and a 1600x1200 drawable, screen (200,
// 1100) becomes window (100, 50). The event goes through SDL's queue, so it takes effect when it
// is polled and given to Handle, not during this call.
void SdlInput::PushPointer(PointerPhase phase, int pointerId, float x, float y, const WindowGeometry& g) {
    const glm::vec2 scale = glm::vec2(g.window) / glm::vec2(glm::max(g.drawable, glm::ivec2(1)));
    const float windowX = x * scale.x;
    const float windowY = (static_cast<float>(g.drawable.y) - y) * scale.y;
    SDL_Event event{};
    if (pointerId == kMousePointerId) {
        if (phase == PointerPhase::Move) {
            event.type = SDL_MOUSEMOTION;
            // Mouse events carry whole window units, so a HiDPI position can shift slightly: at
            // two pixels per unit, x 201 becomes 100.5, rounds to 101 and comes back as 202.
            event.motion.x = static_cast<Sint32>(std::lround(windowX));
            event.motion.y = static_cast<Sint32>(std::lround(windowY));
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.type = phase == PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = phase == PointerPhase::Down ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<Sint32>(std::lround(windowX));
            event.button.y = static_cast<Sint32>(std::lround(windowY));
        }
    } else {
        event.type = phase == PointerPhase::Down ? SDL_FINGERDOWN
                     : phase == PointerPhase::Up ? SDL_FINGERUP
                                                 : SDL_FINGERMOTION;
        // This device id is what makes HandleFinger keep pointerId instead of handing out a free
        // one.
        event.tfinger.touchId = kScriptTouchDevice;
        event.tfinger.fingerId = pointerId;
        // Fingers travel as fractions of the window with y down, the form HandleFinger undoes: y
        // 1100 of 1200 is sent as about 0.083. No rounding to whole units takes place.
        event.tfinger.x = x / static_cast<float>(std::max(g.drawable.x, 1));
        event.tfinger.y = 1.0f - y / static_cast<float>(std::max(g.drawable.y, 1));
        event.tfinger.pressure = 1.0f;
    }
    SDL_PushEvent(&event);
}

}  // namespace engine
