// What a UI handler learns about the pointer that caused an event.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Object;

/// One record per pointer while it is down, kept by the event system and passed to every handler.
/// Positions are screen pixels (origin bottom-left, y up).
struct PointerEventData {
    /// 0 is the mouse; other ids are touches.
    int pointerId = 0;
    Vector2 position{0};
    /// Movement since this pointer's previous event.
    Vector2 delta{0};
    /// Where the pointer went down.
    Vector2 pressPosition{0};
    /// The object that took the pointer-down (or, failing that, the click handler under it).
    Handle<Object> pointerPress;
    /// The drag handler under the pointer when it went down; drags and the end of the drag go here.
    /// A handler may clear it to stop the drag.
    Handle<Object> pointerDrag;
    /// The topmost raycast target under the pointer at this event.
    Handle<Object> pointerCurrentRaycast;
    bool dragging = false;
    /// Cleared when a drag goes to another object than the press, which cancels the click.
    bool eligibleForClick = false;
};

}  // namespace engine
