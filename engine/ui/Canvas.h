// A screen-space overlay: the root of a UI tree, drawn over the 3D view.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/ui/RectLayout.h"

namespace engine {

/// Its object's subtree is the UI tree: children draw after (over) their parents, siblings in sibling
/// order. Canvases draw in ascending sortingOrder, equal ones in the order they were enabled. The
/// layout scales with the screen: a reference resolution is matched in width and height by the
/// weight matchWidthOrHeight (0 = width, 1 = height), so a 1280 x 720 design fills any window.
/// A canvas inside another canvas's tree is laid out like any rectangle; disabling it hides its subtree.
/// Every enabled canvas takes part in hit testing.
class Canvas final : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    static void Reflect(TypeBuilder<Canvas>& t);

    /// Screen pixels per canvas unit.
    float scaleFactor() const;
    /// The whole screen in canvas units, centred on the screen.
    RectLayout layout() const;
    /// Not inside another canvas's tree.
    bool isRootCanvas() const;

    /// Drawing order among canvases; higher draws on top.
    int sortingOrder = 0;
    /// The resolution the layout was designed for, pixels; zero or less turns scaling off (1 unit = 1 pixel).
    Vector2 referenceResolution{1280, 720};
    /// 0 matches the width, 1 the height, 0.5 both equally (in log space).
    float matchWidthOrHeight = 0.5f;
};

}  // namespace engine
