// Translation of the page's mouse, touch and keyboard events.
#include "engine/app/web/WebInput.h"

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

#include <algorithm>
#include <array>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <utility>

namespace engine {
namespace {

PointerPhase PhaseOfMouse(int eventType) {
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) return PointerPhase::Down;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEUP) return PointerPhase::Up;
    return PointerPhase::Move;
}

// A cancelled touch falls through to Up like an ended one, so an interrupted finger still gives
// its pointer id back.
PointerPhase PhaseOfTouch(int eventType) {
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) return PointerPhase::Down;
    if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) return PointerPhase::Move;
    return PointerPhase::Up;
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* user) {
    auto* input = static_cast<WebInput*>(user);
    // Runs before the button filter, so a press of any mouse button unlocks sound.
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) input->UnlockAudio();
    // `button` tells which button changed only for presses and releases, so moves skip the test.
    if (eventType != EMSCRIPTEN_EVENT_MOUSEMOVE && event->button != 0) return EM_FALSE;
    input->Mouse(PhaseOfMouse(eventType), input->ToScreen(event->targetX, event->targetY));
    return EM_TRUE;
}

EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* user) {
    auto* input = static_cast<WebInput*>(user);
    // Browsers count the end of a touch, not its start, as the user action that permits sound.
    if (eventType == EMSCRIPTEN_EVENT_TOUCHEND) input->UnlockAudio();
    const PointerPhase phase = PhaseOfTouch(eventType);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that did not change. When a second finger lands while the
        // first rests, both are listed, and without this test the first would go Down again.
        if (touch.isChanged)
            input->Touch(phase, touch.identifier, input->ToScreen(touch.targetX, touch.targetY));
    }
    // Handled touches make no mouse events of their own, and do not scroll or zoom the page.
    return EM_TRUE;
}

EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* user) {
    auto* input = static_cast<WebInput*>(user);
    if (eventType == EMSCRIPTEN_EVENT_KEYDOWN) input->UnlockAudio();
    const std::optional<KeyCode> code = KeyCodeFromDomCode(event->code);
    // Keys the engine does not know keep their browser behaviour.
    if (!code) return EM_FALSE;
    // A repeat is passed on and dropped in Key, but the handler still returns true, so holding an
    // arrow key does not scroll the page.
    input->Key(event->code, eventType == EMSCRIPTEN_EVENT_KEYDOWN, event->repeat != 0);
    // The game's keys do not also scroll the page or move the focus.
    return EM_TRUE;
}

// Once the page has lost focus the keyup goes elsewhere, so held keys would otherwise stay down.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    static_cast<WebInput*>(user)->ReleaseKeys();
    return EM_FALSE;
}

struct NamedKey {
    std::string_view code;
    KeyCode key;
};
// Codes that the ranges in KeyCodeFromDomCode do not compute. Digit0 and F1 are listed because
// those ranges start at Digit1 and F2.
constexpr std::array<NamedKey, 21> kNamedKeys{{{"ArrowUp", KeyCode::UpArrow},
                                               {"ArrowDown", KeyCode::DownArrow},
                                               {"ArrowLeft", KeyCode::LeftArrow},
                                               {"ArrowRight", KeyCode::RightArrow},
                                               {"Space", KeyCode::Space},
                                               {"Enter", KeyCode::Enter},
                                               {"NumpadEnter", KeyCode::Enter},
                                               {"Escape", KeyCode::Escape},
                                               {"Tab", KeyCode::Tab},
                                               {"Backspace", KeyCode::Backspace},
                                               {"ShiftLeft", KeyCode::LeftShift},
                                               {"ShiftRight", KeyCode::RightShift},
                                               {"ControlLeft", KeyCode::LeftControl},
                                               {"ControlRight", KeyCode::RightControl},
                                               {"AltLeft", KeyCode::LeftAlt},
                                               {"AltRight", KeyCode::RightAlt},
                                               {"F10", KeyCode::F10},
                                               {"F11", KeyCode::F11},
                                               {"F12", KeyCode::F12},
                                               {"Digit0", KeyCode::Alpha0},
                                               {"F1", KeyCode::F1}}};

}  // namespace

// Tries the table first, then three ranges that add an offset to a first key. The ranges need the
// KeyCode values of A to Z, Alpha1 to Alpha9 and F2 to F9 to be consecutive: "KeyW" gives 'W' -
// 'A' = 22, so A + 22.
std::optional<KeyCode> KeyCodeFromDomCode(std::string_view code) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.code == code) return named.key;
    }
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code[3] - 'A'));
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '1' && code[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code[5] - '1'));
    // The length test keeps "F10" and above out of this range; "F5" gives F2 + 3.
    if (code.size() == 2 && code[0] == 'F' && code[1] >= '2' && code[1] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F2) + (code[1] - '2'));
    return std::nullopt;
}

// Each callback gets `this` as its user data, so the object must stay at one address while the
// listeners are set; copying is deleted in the class.
WebInput::WebInput(const char* canvasSelector) : canvas_(canvasSelector) {
    emscripten_set_mousedown_callback(canvas_, this, EM_TRUE, OnMouse);
    // Releases and moves are followed outside the canvas too, so a drag that leaves it still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas_, this, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas_, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas_, this, EM_TRUE, OnTouch);
    // Keys are taken from the window, so the canvas does not need the focus to receive them.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnBlur);
}

// The handlers hold `this` and must not outlive it. The call clears every handler set through the
// html5 API, including those registered outside this class.
WebInput::~WebInput() {
    emscripten_html5_remove_all_event_listeners();
}

// Has to be called again whenever the canvas is resized, as WebSession::FollowCanvas does, because
// ToScreen flips y with this height.
void WebInput::SetScale(float pixelsPerCssPixel, int drawableHeight) {
    scale_ = pixelsPerCssPixel;
    drawableHeight_ = drawableHeight;
}

// With scale 2 and height 1440, the CSS point (100, 50) becomes (200, 1440 - 100) = (200, 1340).
glm::vec2 WebInput::ToScreen(double cssX, double cssY) const {
    return {static_cast<float>(cssX) * scale_,
            static_cast<float>(drawableHeight_) - static_cast<float>(cssY) * scale_};
}

void WebInput::Mouse(PointerPhase phase, glm::vec2 screen) {
    Input::InjectPointer(phase, kMousePointerId, screen);
}

// Maps the browser's touch identifiers, which can be any number, to small pointer ids that stay
// fixed while the finger is down.
void WebInput::Touch(PointerPhase phase, long identifier, glm::vec2 screen) {
    auto found = fingers_.find(identifier);
    if (found == fingers_.end()) {
        // A move or release of a finger whose press was not seen is dropped, so a pointer always
        // begins with Down.
        if (phase != PointerPhase::Down) return;
        int id = 1;
        // Counts up to the first id not in use: with 1 and 3 held, the new finger gets 2. Id 0
        // stays with the mouse.
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
            ++id;
        found = fingers_.emplace(identifier, id).first;
    }
    // Copied out first, because the erase below invalidates `found`.
    const int id = found->second;
    if (phase == PointerPhase::Up) fingers_.erase(found);
    Input::InjectPointer(phase, id, screen);
}

// `heldKeys_` mirrors the keys injected as down, which is what ReleaseKeys works from.
void WebInput::Key(std::string_view code, bool down, bool repeat) {
    const std::optional<KeyCode> key = KeyCodeFromDomCode(code);
    if (!key || repeat) return;
    if (down) {
        heldKeys_.insert(*key);
    } else {
        heldKeys_.erase(*key);
    }
    Input::InjectKey(*key, down);
}

// Clearing the set afterwards means a second blur injects nothing more.
void WebInput::ReleaseKeys() {
    for (const KeyCode key : heldKeys_) Input::InjectKey(key, false);
    heldKeys_.clear();
}

void WebInput::UnlockAudio() {
    if (audioUnlocked_) return;
    // Set before the call, so the page is asked only once. The page must have defined
    // quenResumeAudio by the first press.
    audioUnlocked_ = true;
    EM_ASM({ Module.quenResumeAudio(); });
}

}  // namespace engine
