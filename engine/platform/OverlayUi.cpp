// Building the platform's overlay screens out of UI components.
#include "engine/platform/OverlayUi.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <utility>

namespace engine {
namespace {

// Overlay screens are assembled as a tree of objects: a canvas root first, then rectangles,
// panels, labels and buttons below it. AddRect is the common step that creates a child and copies
// its placement, and the panel and label helpers put their component on top of it. A button is a
// panel with a label inside. The helpers return references to what they created in the world, and
// DestroyOverlay on the root ends the overlay.
const Color buttonFace{0.93f, 0.78f, 0.35f, 1.0f};
const Color buttonText{0.12f, 0.09f, 0.05f, 1.0f};
constexpr int buttonFontSize = 26;

}  // namespace

RectPlacement RectPlacement::Fill() {
    RectPlacement fill;
    fill.anchorMin = Vector2(0);
    fill.anchorMax = Vector2(1);
    // The default size of 100 must be cleared, or it would remain on top of the stretched anchors.
    fill.sizeDelta = Vector2(0);
    return fill;
}

RectPlacement RectPlacement::At(Vector2 anchor, Vector2 size, Vector2 offset) {
    RectPlacement at;
    at.anchorMin = anchor;
    at.anchorMax = anchor;
    // An anchor of (1, 1) also makes (1, 1) the pivot, so with a zero offset that corner of the
    // rectangle lies on the same corner of the parent, whatever the size.
    at.pivot = anchor;
    at.anchoredPosition = offset;
    at.sizeDelta = size;
    return at;
}

Object& CreateOverlayCanvas(const std::string& name, int sortingOrder, OverlayLife life, bool hasButtons) {
    World& world = World::Current();
    const bool needsEventSystem = hasButtons && EventSystem::current() == nullptr;
    Object& root = *world.CreateObject(name);
    if (life == OverlayLife::Persistent) world.DontDestroyOnLoad(&root);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // Sitting on the root, this event system goes away together with the overlay; one that is
    // already current is not doubled.
    if (needsEventSystem) root.AddComponent<EventSystem>();
    return root;
}

Object& AddRect(Object& parent, const std::string& name, const RectPlacement& placement) {
    // The child is created in the parent's own world, not looked up through World::Current.
    Object& child = *parent.world()->CreateObject(name, &parent.transform());
    auto& rect = *child.AddComponent<RectTransform>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.anchoredPosition = placement.anchoredPosition;
    rect.sizeDelta = placement.sizeDelta;
    return child;
}

UiImage& AddPanel(Object& parent, const std::string& name, const RectPlacement& placement, Color color,
                  bool catchesPointer) {
    auto& image = *AddRect(parent, name, placement).AddComponent<UiImage>();
    image.color = color;
    image.raycastTarget = catchesPointer;
    return image;
}

UiText& AddLabel(Object& parent, const std::string& name, const std::string& text, int fontSize,
                 TextAnchor alignment) {
    auto& label = *AddRect(parent, name, RectPlacement::Fill()).AddComponent<UiText>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

Button& AddButton(Object& parent, const std::string& name, const RectPlacement& placement,
                  const std::string& label, std::function<void()> onClick) {
    UiImage& face = AddPanel(parent, name, placement, buttonFace, true);
    auto& button = *face.object().AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    // The label ignores the pointer, so a press on the text is left to the face behind it, which
    // catches it.
    AddLabel(face.object(), "Label", label, buttonFontSize).color = buttonText;
    return button;
}

void DestroyOverlay(Object* root) {
    // A null root, or one that no longer has a world, is left alone.
    if (root && root->world()) root->world()->Destroy(root);
}

}  // namespace engine
