// The Input facade over the current world's input system.
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Static reads and injections are forwarded to the current world's InputSystem, and nothing is
// stored here. Reads go through InputSystem::Find, which never creates the system, so asking about
// input has no side effect and falls back to a neutral value. Injections go through
// InputSystem::Get, which creates the system when needed and therefore requires a current world.
// An injection only joins a queue, so a read straight after it still returns the old state until
// the system's next BeginFrame.
PressState KeyState(KeyCode key) {
    const InputSystem* system = InputSystem::Find();
    return system ? system->key(key) : PressState{};
}

// Recasts the mouse's PointerState as a PressState, with began and ended as the two edges, so the
// three mouse reads work just like the key reads.
PressState MouseButtonState(int button) {
    const InputSystem* system = InputSystem::Find();
    if (button != 0 || !system) return {};
    const PointerState& m = system->mouse();
    return {m.pressed, m.began, m.ended};
}

// Each direction counts once however many of its keys are held, and opposite directions cancel: D
// with RightArrow gives 1, D with A gives 1 - 1 = 0.
float KeyAxis(KeyCode positive, KeyCode positiveArrow, KeyCode negative, KeyCode negativeArrow) {
    const float plus = Input::GetKey(positive) || Input::GetKey(positiveArrow) ? 1.0f : 0.0f;
    const float minus = Input::GetKey(negative) || Input::GetKey(negativeArrow) ? 1.0f : 0.0f;
    return plus - minus;
}

const VirtualButton* Button(const std::string& name) {
    const InputSystem* system = InputSystem::Find();
    return system ? system->FindButton(name) : nullptr;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return KeyState(key).held;
}
bool Input::GetKeyDown(KeyCode key) {
    return KeyState(key).wentDown;
}
bool Input::GetKeyUp(KeyCode key) {
    return KeyState(key).wentUp;
}

bool Input::GetMouseButton(int button) {
    return MouseButtonState(button).held;
}
bool Input::GetMouseButtonDown(int button) {
    return MouseButtonState(button).wentDown;
}
bool Input::GetMouseButtonUp(int button) {
    return MouseButtonState(button).wentUp;
}

Vector2 Input::mousePosition() {
    const InputSystem* system = InputSystem::Find();
    return system ? system->mouse().position : Vector2(0);
}

std::vector<Touch> Input::touches() {
    const InputSystem* system = InputSystem::Find();
    return system ? system->touches() : std::vector<Touch>{};
}

bool Input::GetPrimaryPointerUp() {
    if (GetMouseButtonUp(0)) return true;
    const std::vector<Touch> all = touches();
    // The list is ordered by press, so front() is the oldest touch; lifting a second finger while
    // the first stays down does not count.
    return !all.empty() && all.front().phase == TouchPhase::Ended;
}

float Input::GetAxis(const std::string& name) {
    const InputSystem* system = InputSystem::Find();
    if (!system) return 0;
    // A registered axis resting at 0 does not block the other sources; the lookup falls through to
    // keys and stick.
    if (const VirtualAxis* axis = system->FindAxis(name); axis && axis->value() != 0) return axis->value();
    float keys = 0;
    GamepadAxis stick;
    if (name == "Horizontal") {
        keys = KeyAxis(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
        stick = GamepadAxis::LeftX;
    } else if (name == "Vertical") {
        keys = KeyAxis(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
        stick = GamepadAxis::LeftY;
    } else {
        // Leaving here for other names also keeps the unassigned stick from being read below.
        return 0;
    }
    // Keys win over the stick outright, with no blending. A sum of 0 also comes from opposite keys
    // held together, and then the stick decides.
    return keys != 0 ? keys : system->gamepadAxis(stick);
}

bool Input::GetButton(const std::string& name) {
    // The state comes from the registered button object itself; keys and pad buttons are not
    // consulted for a name.
    const VirtualButton* button = Button(name);
    return button && button->held();
}

bool Input::GetButtonDown(const std::string& name) {
    const VirtualButton* button = Button(name);
    return button && button->wentDown();
}

bool Input::GetButtonUp(const std::string& name) {
    const VirtualButton* button = Button(name);
    return button && button->wentUp();
}

float Input::GetGamepadAxis(GamepadAxis axis) {
    const InputSystem* system = InputSystem::Find();
    return system ? system->gamepadAxis(axis) : 0.0f;
}

bool Input::GetGamepadButton(GamepadButton button) {
    const InputSystem* system = InputSystem::Find();
    return system && system->gamepadButton(button).held;
}

bool Input::GetGamepadButtonDown(GamepadButton button) {
    const InputSystem* system = InputSystem::Find();
    return system && system->gamepadButton(button).wentDown;
}

void Input::InjectPointerDown(int pointerId, float x, float y) {
    InputSystem::Get().QueuePointer(PointerPhase::Down, pointerId, {x, y});
}

void Input::InjectPointerMove(int pointerId, float x, float y) {
    InputSystem::Get().QueuePointer(PointerPhase::Move, pointerId, {x, y});
}

void Input::InjectPointerUp(int pointerId, float x, float y) {
    InputSystem::Get().QueuePointer(PointerPhase::Up, pointerId, {x, y});
}

void Input::InjectPointer(PointerPhase phase, int pointerId, Vector2 position) {
    InputSystem::Get().QueuePointer(phase, pointerId, position);
}

void Input::InjectKey(KeyCode key, bool down) {
    InputSystem::Get().QueueKey(key, down);
}

void Input::InjectGamepadButton(GamepadButton button, bool down) {
    InputSystem::Get().QueueGamepadButton(button, down);
}

void Input::InjectGamepadAxis(GamepadAxis axis, float value) {
    InputSystem::Get().QueueGamepadAxis(axis, value);
}

}  // namespace engine
