// Routing pointer changes to down, drag, up and click handlers.
#include "engine/ui/PointerRouter.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

using namespace ExecuteEvents;

void PointerRouter::Route(const PointerInput& input, const Raycaster& raycast) {
    if (input.phase == PointerPhase::Down) {
        // A repeated down for the same id starts from a blank record, so no press or drag target
        // carries over.
        PointerEventData& data = pointers_[input.pointerId] = PointerEventData{};
        data.pointerId = input.pointerId;
        data.position = input.position;
        data.pressPosition = input.position;
        Object* hit = raycast(input.position);
        data.pointerCurrentRaycast = hit;
        Down(data, hit);
        return;
    }
    const auto it = pointers_.find(input.pointerId);
    // A move or up whose down was never routed here is ignored.
    if (it == pointers_.end()) return;
    PointerEventData& data = it->second;
    // Taken before position is overwritten: from (10, 5) to (14, 5) the delta is (4, 0).
    data.delta = input.position - data.position;
    data.position = input.position;
    Object* hit = raycast(input.position);
    data.pointerCurrentRaycast = hit;
    if (input.phase == PointerPhase::Move) {
        Move(data);
    } else {
        Up(data, hit);
        // Erased only after Up returns, because the handlers work on a reference into the map.
        pointers_.erase(it);
    }
}

const PointerEventData* PointerRouter::Find(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void PointerRouter::Down(PointerEventData& data, Object* hit) {
    // OnPointerDown may destroy the hit object, so the later searches start from a handle and not
    // from the raw pointer.
    Handle<Object> hitHandle(hit);
    Object* press = ExecuteHierarchy<IPointerDownHandler>(hit, &IPointerDownHandler::OnPointerDown, data);
    if (!press) press = FindHandlerObject<IPointerClickHandler>(hitHandle.get());
    // Set after the down handlers have run, so during OnPointerDown the press and drag targets are
    // still empty and eligibleForClick is false.
    data.pointerPress = press;
    data.pointerDrag = FindHandlerObject<IDragHandler>(hitHandle.get());
    data.eligibleForClick = true;
}

// There is no minimum distance: the first move after the down begins the drag.
void PointerRouter::Move(PointerEventData& data) {
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        data.dragging = true;
        Execute<IBeginDragHandler>(data.pointerDrag.get(), &IBeginDragHandler::OnBeginDrag, data);
    }
    // With a click handler inside a draggable parent, the first move sends the child its up and
    // cancels the click. When press and drag are the same object, the click survives the drag.
    // Later moves enter this branch again, but the press is empty by then and Execute does
    // nothing.
    if (data.pointerPress != data.pointerDrag) {
        const Handle<Object> press = data.pointerPress;
        data.pointerPress.reset();
        data.eligibleForClick = false;
        Execute<IPointerUpHandler>(press.get(), &IPointerUpHandler::OnPointerUp, data);
    }
    Execute<IDragHandler>(data.pointerDrag.get(), &IDragHandler::OnDrag, data);
}

void PointerRouter::Up(PointerEventData& data, Object* hit) {
    Handle<Object> hitHandle(hit);
    const Handle<Object> press = data.pointerPress;
    Execute<IPointerUpHandler>(press.get(), &IPointerUpHandler::OnPointerUp, data);
    // Searched after OnPointerUp, so it sees the hierarchy as those handlers left it. Lifting over
    // nothing gives nullptr, which the test of press below keeps from matching an empty press.
    Object* clickHandler = FindHandlerObject<IPointerClickHandler>(hitHandle.get());
    if (press && press.get() == clickHandler && data.eligibleForClick) {
        Execute<IPointerClickHandler>(press.get(), &IPointerClickHandler::OnPointerClick, data);
    }
    if (data.dragging && data.pointerDrag) {
        Execute<IEndDragHandler>(data.pointerDrag.get(), &IEndDragHandler::OnEndDrag, data);
    }
}

}  // namespace engine
