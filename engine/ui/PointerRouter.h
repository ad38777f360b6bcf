// Turns each pointer's down, move and up into UI events for the objects under it.
#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/PointerEventData.h"

#include <functional>
#include <map>

namespace engine {

class Object;

/// Per pointer: the down goes to the nearest down handler above the hit object (or, failing that, the
/// nearest click handler) and fixes that pointer's press and drag targets; every later move drags the
/// drag target wherever the pointer goes; the up goes to the press target, followed by a click when
/// the pointer is lifted over the same click handler. A drag that goes to another object than the
/// press sends the press its up at once and cancels the click. Pointers are independent of each other.
class PointerRouter {
public:
    /// The topmost raycast target's object at a screen point, or nullptr.
    using Raycaster = std::function<Object*(Vector2 screen)>;

    void Route(const PointerInput& input, const Raycaster& raycast);
    /// The record of a pointer that is down, or nullptr.
    const PointerEventData* Find(int pointerId) const;

private:
    void Down(PointerEventData& data, Object* hit);
    void Move(PointerEventData& data);
    void Up(PointerEventData& data, Object* hit);

    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
