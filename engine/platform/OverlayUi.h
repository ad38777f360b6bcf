// Building blocks for the platform's own screens (house ad, banner, rate prompt), made in code.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiText.h"

#include <functional>
#include <string>

namespace engine {

class Button;
class Object;
class UiImage;

/// Drawing orders of the platform's canvases: above every canvas of the game, the house ad on top.
inline constexpr int kRatePromptSortingOrder = 30000;
inline constexpr int kBannerSortingOrder = 31000;
inline constexpr int kHouseAdSortingOrder = 32000;

/// Where a rectangle sits in its parent (see RectTransform); anchors and pivot as fractions.
struct RectPlacement {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100};

    /// Covers the whole parent.
    static RectPlacement Fill();
    /// A fixed size at a point of the parent, which is also the rectangle's own pivot.
    static RectPlacement At(Vector2 anchor, Vector2 size, Vector2 offset = Vector2(0));
};

/// Whether an overlay outlives the scene it was shown over.
enum class OverlayLife { Scene, Persistent };

/// A new root object with a screen-space canvas at `sortingOrder` in the current world. With
/// `hasButtons`, when the scene has no event system the canvas brings one of its own, so that its
/// buttons answer whatever scene it is shown over.
Object& CreateOverlayCanvas(const std::string& name, int sortingOrder, OverlayLife life, bool hasButtons);
/// A child with a rect transform.
Object& AddRect(Object& parent, const std::string& name, const RectPlacement& placement);
/// A child rectangle drawn in one colour; `catchesPointer` lets it block what lies below.
UiImage& AddPanel(Object& parent, const std::string& name, const RectPlacement& placement, Color color,
                  bool catchesPointer);
/// A child text filling its parent; it never catches the pointer.
UiText& AddLabel(Object& parent, const std::string& name, const std::string& text, int fontSize,
                 TextAnchor alignment = TextAnchor::MiddleCenter);
/// A child button with a coloured face and a label (the face's child "Label"), calling `onClick`.
Button& AddButton(Object& parent, const std::string& name, const RectPlacement& placement,
                  const std::string& label, std::function<void()> onClick);
/// Destroys an overlay's root at the end of the frame, if it still exists.
void DestroyOverlay(Object* root);

}  // namespace engine
