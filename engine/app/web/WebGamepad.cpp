// Reading the standard gamepad layout.
#include "engine/app/web/WebGamepad.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cstring>
#include <emscripten/html5.h>

namespace engine {
namespace {

/// The standard layout's button numbers: the bottom, right, left and top face buttons, the front
/// shoulders and the right centre button.
struct PadButton {
    int index;
    GamepadButton engine;
};
// The array is sized by kGamepadButtonCount, so raising that count without adding a row here
// leaves a zero-filled entry that reads browser button 0.
constexpr std::array<PadButton, kGamepadButtonCount> kPadButtons{{{0, GamepadButton::A},
                                                                  {1, GamepadButton::B},
                                                                  {2, GamepadButton::X},
                                                                  {3, GamepadButton::Y},
                                                                  {4, GamepadButton::LeftShoulder},
                                                                  {5, GamepadButton::RightShoulder},
                                                                  {9, GamepadButton::Start}}};

// The axis count check lets Poll read kGamepadAxisCount entries without testing each index.
bool IsStandard(const EmscriptenGamepadEvent& pad) {
    return pad.connected && std::strcmp(pad.mapping, "standard") == 0 && pad.numAxes >= kGamepadAxisCount;
}

}  // namespace

void WebGamepad::Poll() {
    // The status calls below read this snapshot, so it has to be taken first. When sampling fails,
    // the last injected state stands and nothing is released.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    EmscriptenGamepadEvent pad{};
    // The current pad is kept while it still qualifies, even if one with a lower index connects
    // later. The check also fills `pad` for the reads below.
    const bool held =
        pad_ >= 0 &&
        emscripten_get_gamepad_status(static_cast<int>(pad_), &pad) == EMSCRIPTEN_RESULT_SUCCESS &&
        IsStandard(pad);
    if (!held) {
        // Releasing zeroes the remembered state, so a replacement pad found in this same call is
        // compared with controls at rest.
        if (pad_ >= 0) Release();
        pad_ = -1;
        const int count = emscripten_get_num_gamepads();
        for (int i = 0; i < count && pad_ < 0; ++i) {
            if (emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && IsStandard(pad))
                pad_ = i;
        }
        if (pad_ < 0) return;
    }
    // The standard layout's first axes are the engine's, in its order, but with y down.
    for (int axis = 0; axis < kGamepadAxisCount; ++axis) {
        const bool vertical =
            axis == static_cast<int>(GamepadAxis::LeftY) || axis == static_cast<int>(GamepadAxis::RightY);
        const float value =
            std::clamp(static_cast<float>(vertical ? -pad.axis[axis] : pad.axis[axis]), -1.0f, 1.0f);
        // A centred vertical axis can be -0.0 after the sign change; that equals 0.0, so nothing
        // is injected for it.
        if (value == axes_[axis]) continue;
        axes_[axis] = value;
        Input::InjectGamepadAxis(static_cast<GamepadAxis>(axis), value);
    }
    for (const PadButton& button : kPadButtons) {
        // A pad that reports 9 buttons has no index 9, so its Start counts as up.
        const bool down = button.index < pad.numButtons && pad.digitalButton[button.index];
        bool& was = buttons_[static_cast<int>(button.engine)];
        if (down == was) continue;
        was = down;
        Input::InjectGamepadButton(button.engine, down);
    }
}

// Injects only for controls that are not at rest, then forgets them. `pad_` is left for Poll to
// reset.
void WebGamepad::Release() {
    for (int axis = 0; axis < kGamepadAxisCount; ++axis) {
        if (axes_[axis] != 0.0f) Input::InjectGamepadAxis(static_cast<GamepadAxis>(axis), 0.0f);
        axes_[axis] = 0.0f;
    }
    for (const PadButton& button : kPadButtons) {
        bool& was = buttons_[static_cast<int>(button.engine)];
        if (was) Input::InjectGamepadButton(button.engine, false);
        was = false;
    }
}

}  // namespace engine
