// The per-world UI: enabled canvases and event systems, the draw list, hit testing, pointer routing.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

class Canvas;
class EventSystem;
class Graphic;
class Object;

/// Created by the first canvas or event system that is enabled. In step 1 of each frame it routes the
/// frame's pointer events (after the input system has applied them) to the UI, provided the scene
/// has an enabled EventSystem; without one the UI receives no pointer events.
class UiSystem final : public System {
public:
    void DeliverInput() override;

    /// The current world's UI system, or nullptr.
    static UiSystem* Find();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddEventSystem(EventSystem& eventSystem);
    void RemoveEventSystem(EventSystem& eventSystem);
    /// The first enabled event system, or nullptr.
    EventSystem* currentEventSystem() const;

    /// Enabled root canvases in drawing order (ascending sortingOrder, then enabling order), into `out`
    /// (cleared first), so a caller that keeps the vector draws frames without allocating.
    void SortedCanvases(std::vector<const Canvas*>& out) const;
    /// The visible graphics of one canvas in drawing order (parents before children, siblings in order).
    void CollectGraphics(const Canvas& canvas, std::vector<UiDrawItem>& out) const;
    /// Every visible graphic of every canvas, in drawing order: the last one is on top.
    std::vector<UiDrawItem> DrawList() const;
    /// The topmost visible raycast target under a screen point, or nullptr.
    const Graphic* Raycast(Vector2 screen) const;
    /// The record of a pointer that is down on the UI (for tests and diagnostics), or nullptr.
    const PointerEventData* pointer(int pointerId) const { return router_.Find(pointerId); }

private:
    void Visit(const Canvas& canvas, const Object& object, const RectLayout& layout,
               std::vector<UiDrawItem>& out) const;

    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
    PointerRouter router_;
};

}  // namespace engine
