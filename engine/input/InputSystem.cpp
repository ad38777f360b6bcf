// Applying queued device events once per frame, and the registry of virtual controls.
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

// Device events collect in queue_ and take effect together when BeginFrame runs, which first
// clears the previous frame's edges and then passes each event through Apply. Keys and pad buttons
// change through Press, pointers through ApplyPointer, which also records the changes in
// frameEvents_ for readers of pointerEvents. Held states, positions and stick values persist
// between frames, while edges last until the next BeginFrame. The virtual axes and buttons live in
// separate maps by name and are not touched by the queue.
void NewFrame(PressState& state) {
    state.wentDown = false;
    state.wentUp = false;
}

// A repeated down or up changes nothing, so key repeat raises no second wentDown. Edges are only
// added: a press and release applied in one frame leave held false with both edges true.
void Press(PressState& state, bool down) {
    if (down == state.held) return;
    state.held = down;
    (down ? state.wentDown : state.wentUp) = true;
}

void NewFrame(PointerState& state) {
    state.began = false;
    state.ended = false;
    state.moved = false;
    state.frameStart = state.position;
}

}  // namespace

InputSystem& InputSystem::Get() {
    return World::Current().GetSystem<InputSystem>();
}

InputSystem* InputSystem::Find() {
    World* world = World::CurrentOrNull();
    return world ? world->FindSystem<InputSystem>() : nullptr;
}

int64_t InputSystem::EventFrame() {
    const InputSystem* system = Find();
    // With frameCount at 10, the answer is 10 between BeginFrame and EndOfFrame, and 11 outside
    // that span or when there is no system.
    return system && system->inFrame_ ? Time::frameCount() : Time::frameCount() + 1;
}

void InputSystem::BeginFrame() {
    // A second call in the same frame must stop here, or it would clear the edges that the first
    // call has just set.
    if (appliedFrame_ == Time::frameCount()) return;
    appliedFrame_ = Time::frameCount();
    inFrame_ = true;
    for (PressState& k : keys_) NewFrame(k);
    for (PressState& b : padButtons_) NewFrame(b);
    // A lifted touch stays in the map for the rest of its frame so that its end can be read; it is
    // dropped here, one frame later.
    std::erase_if(touches_, [](const auto& entry) { return !entry.second.pressed; });
    NewFrame(mouse_);
    for (auto& [id, touch] : touches_) NewFrame(touch);
    frameEvents_.clear();

    std::vector<Queued> events;
    // Emptying queue_ before applying means that anything queued from here on waits for the next
    // frame.
    events.swap(queue_);
    for (const Queued& event : events) Apply(event);
}

void InputSystem::QueuePointer(PointerPhase phase, int pointerId, Vector2 position) {
    queue_.push_back({Queued::Kind::Pointer, phase, pointerId, position, 0, false});
}

void InputSystem::QueueKey(KeyCode key, bool down) {
    // The phase is a filler for kinds other than Pointer; Apply reads only the fields that belong
    // to the kind.
    queue_.push_back({Queued::Kind::Key, PointerPhase::Down, static_cast<int>(key), {}, 0, down});
}

void InputSystem::QueueGamepadButton(GamepadButton button, bool down) {
    queue_.push_back({Queued::Kind::PadButton, PointerPhase::Down, static_cast<int>(button), {}, 0, down});
}

void InputSystem::QueueGamepadAxis(GamepadAxis axis, float value) {
    queue_.push_back({Queued::Kind::PadAxis, PointerPhase::Down, static_cast<int>(axis), {}, value, false});
}

void InputSystem::Apply(const Queued& event) {
    // A negative id turns into a huge index and fails the range checks below. Pointers use the
    // signed id instead, as it is a map key and not an array index.
    const auto index = static_cast<size_t>(event.id);
    switch (event.kind) {
        case Queued::Kind::Pointer:
            ApplyPointer(event.phase, event.id, event.position);
            break;
        case Queued::Kind::Key:
            if (index < keys_.size()) Press(keys_[index], event.down);
            break;
        case Queued::Kind::PadButton:
            if (index < padButtons_.size()) Press(padButtons_[index], event.down);
            break;
        case Queued::Kind::PadAxis:
            // The value stays until another event replaces it; with several in one frame the last
            // one wins.
            if (index < padAxes_.size()) padAxes_[index] = event.value;
            break;
    }
}

PointerState* InputSystem::Pointer(int pointerId, bool create) {
    if (const PointerState* known = FindPointer(pointerId)) return const_cast<PointerState*>(known);
    return create ? &touches_[pointerId] : nullptr;
}

void InputSystem::ApplyPointer(PointerPhase phase, int pointerId, Vector2 position) {
    // Only a Down may create a touch, so a stray Move or Up for an unknown id is ignored.
    PointerState* state = Pointer(pointerId, phase == PointerPhase::Down);
    if (!state) return;
    const bool movedWhilePressed = state->pressed && position != state->position;
    if (phase == PointerPhase::Down && !state->pressed) {
        state->pressed = true;
        state->began = true;
        state->position = position;
        // A new touch starts with frameStart at zero, so without this a touch landing at (300,
        // 200) would report a delta of (300, 200). The mouse keeps its own frameStart because it
        // already had a position while up.
        if (pointerId != kMousePointerId) state->frameStart = position;
        state->pressOrder = ++pressCounter_;
        frameEvents_.push_back({pointerId, PointerPhase::Down, position});
        return;
    }
    // Also reached by a Down for a pointer that is already pressed, which then counts as a move
    // and not as a new press.
    if (movedWhilePressed) {
        state->position = position;
        state->moved = true;
        frameEvents_.push_back({pointerId, PointerPhase::Move, position});
    } else if (!state->pressed) {
        // The mouse hovering: it has a position but no button event.
        state->position = position;
    }
    if (phase == PointerPhase::Up && state->pressed) {
        state->pressed = false;
        state->ended = true;
        frameEvents_.push_back({pointerId, PointerPhase::Up, position});
    }
}

const PointerState* InputSystem::FindPointer(int pointerId) const {
    if (pointerId == kMousePointerId) return &mouse_;
    const auto it = touches_.find(pointerId);
    return it == touches_.end() ? nullptr : &it->second;
}

const PressState& InputSystem::key(KeyCode key) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const PressState kNone;
    const auto index = static_cast<size_t>(key);
    return index < keys_.size() ? keys_[index] : kNone;
}

const PressState& InputSystem::gamepadButton(GamepadButton button) const {
    static const PressState kNone;
    const auto index = static_cast<size_t>(button);
    return index < padButtons_.size() ? padButtons_[index] : kNone;
}

float InputSystem::gamepadAxis(GamepadAxis axis) const {
    const auto index = static_cast<size_t>(axis);
    return index < padAxes_.size() ? padAxes_[index] : 0.0f;
}

std::vector<Touch> InputSystem::touches() const {
    std::vector<const std::pair<const int, PointerState>*> listed;
    for (const auto& entry : touches_) {
        if (entry.second.pressed || entry.second.ended) listed.push_back(&entry);
    }
    std::sort(listed.begin(), listed.end(),
              [](const auto* a, const auto* b) { return a->second.pressOrder < b->second.pressOrder; });
    std::vector<Touch> out;
    out.reserve(listed.size());
    for (const auto* entry : listed) {
        const PointerState& s = entry->second;
        // One phase must stand for the whole frame, so the order matters: a touch that began,
        // moved and ended within it is reported as Ended.
        const TouchPhase phase = s.ended   ? TouchPhase::Ended
                                 : s.began ? TouchPhase::Began
                                 : s.moved ? TouchPhase::Moved
                                           : TouchPhase::Stationary;
        // The delta covers the whole frame, however many moves it had: from (100, 50) to (130, 50)
        // gives (30, 0).
        out.push_back({entry->first, s.position, s.position - s.frameStart, phase});
    }
    return out;
}

bool InputSystem::RegisterAxis(std::shared_ptr<VirtualAxis> axis) {
    if (!axis) return false;
    const auto existing = axes_.find(axis->name());
    if (existing != axes_.end() && existing->second->standIn()) {
        existing->second = std::move(axis);
        return true;
    }
    if (existing != axes_.end()) {
        Log::Error("There is already a virtual axis named " + axis->name() + " registered.");
        return false;
    }
    // std::move is only a cast here, so axis->name() still reaches the object whichever argument
    // is evaluated first.
    axes_.emplace(axis->name(), std::move(axis));
    return true;
}

void InputSystem::UnregisterAxis(const std::string& name) {
    // Gives up only the map's share of the axis, which lives on while someone else holds it. An
    // unknown name does nothing.
    axes_.erase(name);
}

VirtualAxis* InputSystem::FindAxis(const std::string& name) const {
    const auto it = axes_.find(name);
    return it == axes_.end() ? nullptr : it->second.get();
}

bool InputSystem::RegisterButton(std::shared_ptr<VirtualButton> button) {
    if (!button) return false;
    if (buttons_.contains(button->name())) {
        Log::Error("There is already a virtual button named " + button->name() + " registered.");
        return false;
    }
    buttons_.emplace(button->name(), std::move(button));
    return true;
}

void InputSystem::UnregisterButton(const std::string& name) {
    buttons_.erase(name);
}

VirtualButton* InputSystem::FindButton(const std::string& name) const {
    const auto it = buttons_.find(name);
    // The pointer carries no ownership, so it can dangle once the button is unregistered; look it
    // up again instead of keeping it.
    return it == buttons_.end() ? nullptr : it->second.get();
}

}  // namespace engine
