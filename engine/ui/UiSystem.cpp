// Canvas bookkeeping, the draw-order walk, hit testing and per-frame pointer routing.
#include "engine/ui/UiSystem.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <algorithm>

namespace engine {

// Keeps the enabled canvases and event systems as plain pointers and derives the rest from them on
// demand. A draw list is built by sorting the root canvases and walking each object tree depth
// first, handing the parent's layout down to place each child. Hit testing reads that same list
// backwards, so what is drawn on top is also what gets the pointer. Nothing is cached between
// calls, so each raycast walks the trees again.
UiSystem* UiSystem::Find() {
    World* world = World::CurrentOrNull();
    return world ? world->FindSystem<UiSystem>() : nullptr;
}

void UiSystem::DeliverInput() {
    InputSystem* input = World::Current().FindSystem<InputSystem>();
    if (!input) return;
    // Runs before the event system check, so the input frame advances even when the UI takes no
    // pointer events.
    input->BeginFrame();
    if (!currentEventSystem()) return;
    const auto raycast = [this](Vector2 screen) -> Object* {
        const Graphic* hit = Raycast(screen);
        return hit ? &hit->object() : nullptr;
    };
    for (const PointerInput& event : input->pointerEvents()) router_.Route(event, raycast);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas twice keeps its first place, which decides ties in sortingOrder.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::AddEventSystem(EventSystem& eventSystem) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), &eventSystem) == eventSystems_.end()) {
        eventSystems_.push_back(&eventSystem);
    }
}

void UiSystem::RemoveEventSystem(EventSystem& eventSystem) {
    std::erase(eventSystems_, &eventSystem);
}

EventSystem* UiSystem::currentEventSystem() const {
    // When the front one is removed, the next in enabling order takes over.
    return eventSystems_.empty() ? nullptr : eventSystems_.front();
}

void UiSystem::SortedCanvases(std::vector<const Canvas*>& out) const {
    out.clear();
    for (const Canvas* c : canvases_) {
        // Nested canvases are skipped here because Visit reaches them through their root; listing
        // them would draw them twice.
        if (!c->isRootCanvas()) continue;
        // Insertion keeps equal orders in enabling order and needs no buffer (there are few canvases).
        auto at = out.end();
        while (at != out.begin() && (*(at - 1))->sortingOrder > c->sortingOrder) --at;
        // With orders 0, 5 in the list, a new 0 steps back past the 5 only and gives 0, 0, 5.
        out.insert(at, c);
    }
}

void UiSystem::CollectGraphics(const Canvas& canvas, std::vector<UiDrawItem>& out) const {
    Visit(canvas, canvas.object(), canvas.layout(), out);
}

void UiSystem::Visit(const Canvas& canvas, const Object& object, const RectLayout& layout,
                     std::vector<UiDrawItem>& out) const {
    for (const auto& c : object.components()) {
        const Graphic* graphic = ComponentAs<Graphic>(c.get());
        // A disabled graphic hides only itself; the object's children are still visited below.
        if (!graphic || !graphic->enabled()) continue;
        const UiImage* image = ComponentAs<UiImage>(graphic);
        const UiText* text = ComponentAs<UiText>(graphic);
        out.push_back({&canvas, graphic, image, text, layout});
    }
    // Children follow the object's own graphics in the list, so they are drawn over them.
    const Transform& t = object.transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        const Object& child = t.GetChild(i)->object();
        if (!child.activeInHierarchy()) continue;
        // A disabled nested canvas hides its whole subtree, unlike a disabled graphic.
        if (const Canvas* nested = FindComponent<Canvas>(child); nested && !nested->enabled()) continue;
        Visit(canvas, child, ChildLayout(layout, child), out);
    }
}

std::vector<UiDrawItem> UiSystem::DrawList() const {
    std::vector<UiDrawItem> out;
    std::vector<const Canvas*> canvases;
    SortedCanvases(canvases);
    for (const Canvas* canvas : canvases) CollectGraphics(*canvas, out);
    return out;
}

const Graphic* UiSystem::Raycast(Vector2 screen) const {
    const std::vector<UiDrawItem> items = DrawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Graphics that are not raycast targets let the pointer through to whatever lies beneath
        // them.
        if (it->graphic->raycastTarget && it->layout.Contains(screen)) return it->graphic;
    }
    return nullptr;
}

}  // namespace engine
