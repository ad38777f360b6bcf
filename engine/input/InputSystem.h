// The per-world input state: queued device events, keys, pointers, the gamepad and virtual controls.
#pragma once

#include "engine/core/System.h"
#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Pointer.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Held state of a key or pad button, with the edges of the current frame.
struct PressState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

/// A pointer as the input layer tracks it. The mouse keeps its state (and position) while up.
struct PointerState {
    bool pressed = false;
    Vector2 position{0};
    /// Position at the start of the frame, for deltas.
    Vector2 frameStart{0};
    bool began = false;
    bool ended = false;
    bool moved = false;
    /// Orders touches by when they went down.
    uint64_t pressOrder = 0;
};

/// Devices (the windowed app) and the headless runner queue events at any time; they are applied in
/// step 1 of the next frame, in the order queued, so "went down this frame" is seen for exactly one
/// frame. Game code reads through the Input and VirtualInput facades, not this class.
class InputSystem final : public System {
public:
    void DeliverInput() override { BeginFrame(); }
    void EndOfFrame() override { inFrame_ = false; }

    /// The current world's input system, created on first use. Needs a current world.
    static InputSystem& Get();
    /// The current world's input system, or nullptr if there is none yet (reads then see no input).
    static InputSystem* Find();
    /// The frame in which something that happens now is seen: the current one during a frame, the
    /// next one between frames.
    static int64_t EventFrame();

    /// Applies the events queued since the last frame, once per frame: whichever of the input and UI
    /// systems runs first in step 1 does it.
    void BeginFrame();

    void QueuePointer(PointerPhase phase, int pointerId, Vector2 position);
    void QueueKey(KeyCode key, bool down);
    void QueueGamepadButton(GamepadButton button, bool down);
    void QueueGamepadAxis(GamepadAxis axis, float value);

    const PressState& key(KeyCode key) const;
    const PressState& gamepadButton(GamepadButton button) const;
    float gamepadAxis(GamepadAxis axis) const;
    /// The pointer changes applied in this frame's step 1, in order. A pointer lifted somewhere else
    /// than it last was gets a Move to that place before its Up.
    const std::vector<PointerInput>& pointerEvents() const { return frameEvents_; }
    const PointerState& mouse() const { return mouse_; }
    /// The mouse (id 0) or a touch that is down or was lifted this frame; nullptr for others.
    const PointerState* FindPointer(int pointerId) const;
    /// Touches down or lifted this frame, oldest first.
    std::vector<Touch> touches() const;

    /// False, with an error line, if the name is taken; the first registration stays.
    bool RegisterAxis(std::shared_ptr<VirtualAxis> axis);
    void UnregisterAxis(const std::string& name);
    VirtualAxis* FindAxis(const std::string& name) const;
    bool RegisterButton(std::shared_ptr<VirtualButton> button);
    void UnregisterButton(const std::string& name);
    VirtualButton* FindButton(const std::string& name) const;

private:
    struct Queued {
        enum class Kind { Pointer, Key, PadButton, PadAxis } kind;
        PointerPhase phase = PointerPhase::Down;
        int id = 0;
        Vector2 position{0};
        float value = 0;
        bool down = false;
    };

    void Apply(const Queued& event);
    void ApplyPointer(PointerPhase phase, int pointerId, Vector2 position);
    PointerState* Pointer(int pointerId, bool create);

    std::vector<Queued> queue_;
    int64_t appliedFrame_ = -1;
    bool inFrame_ = false;
    std::array<PressState, kKeyCodeCount> keys_{};
    std::array<PressState, kGamepadButtonCount> padButtons_{};
    std::array<float, kGamepadAxisCount> padAxes_{};
    PointerState mouse_;
    std::map<int, PointerState> touches_;
    uint64_t pressCounter_ = 0;
    std::vector<PointerInput> frameEvents_;
    std::map<std::string, std::shared_ptr<VirtualAxis>> axes_;
    std::map<std::string, std::shared_ptr<VirtualButton>> buttons_;
};

}  // namespace engine
