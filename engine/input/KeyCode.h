// Keyboard keys by our own codes, independent of any windowing library, and their script names.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys the game and the runner know. The windowed app maps its native key codes onto these.
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Enter,
    Escape,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

/// The key's name as scripts write it: "W", "Alpha1", "UpArrow", "Space", "F11".
std::string_view KeyCodeName(KeyCode key);
/// A key by name, ignoring case; also takes "1" for Alpha1, "Up" for UpArrow, "Shift", "Ctrl", "Alt",
/// "Return" and "Esc". Empty for an unknown name.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
