// Pointer records: the frame's pointer events (for the UI) and touches as game code reads them.
//
// Screen coordinates everywhere in the engine: pixels, origin at the bottom-left corner, y up.
// Pointer 0 is the mouse (its left button); other ids are touches.
#pragma once

#include "engine/core/Math.h"

namespace engine {

inline constexpr int kMousePointerId = 0;

enum class PointerPhase { Down, Move, Up };

/// One pointer change applied in step 1 of the current frame, in the order it happened.
struct PointerInput {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    /// Screen pixels, origin bottom-left.
    Vector2 position{0};
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A touch (any pointer but the mouse) that is down, or that was lifted this frame.
struct Touch {
    int fingerId = 0;
    /// Screen pixels, origin bottom-left.
    Vector2 position{0};
    /// Movement since the previous frame, pixels.
    Vector2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Stationary;
};

}  // namespace engine
