// Placement and look of the house banner.
#include "engine/platform/BannerView.h"

#include "engine/platform/OverlayUi.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

const Color stripColour{0.16f, 0.27f, 0.2f, 0.95f};
const Color textColour{0.95f, 0.93f, 0.85f, 1.0f};
const Vector2 stripSize{728, 90};

/// The point of the screen the strip hangs from, which is also its own pivot.
Vector2 AnchorOf(BannerPosition position) {
    // Fractions of the screen with y pointing up. As anchor and pivot are the same point, the
    // strip stays inside the edges: TopRight gives {1, 1}, which puts the strip's top right corner
    // in the screen's.
    switch (position) {
        case BannerPosition::TopLeft:
            return {0, 1};
        case BannerPosition::TopCenter:
            return {0.5f, 1};
        case BannerPosition::TopRight:
            return {1, 1};
        case BannerPosition::Centered:
            return {0.5f, 0.5f};
        case BannerPosition::BottomLeft:
            return {0, 0};
        case BannerPosition::BottomCenter:
            return {0.5f, 0};
        case BannerPosition::BottomRight:
            return {1, 0};
    }
    // Reached only by a number outside the seven anchors, which a cast from a stored integer can
    // produce; such a banner goes to the bottom centre.
    return {0.5f, 0};
}

}  // namespace

BannerView::BannerView(BannerPosition position) {
    Object& canvas = CreateOverlayCanvas("Banner", kBannerSortingOrder, OverlayLife::Persistent, false);
    root = &canvas;
    Object& strip =
        AddPanel(canvas, "Strip", RectPlacement::At(AnchorOf(position), stripSize), stripColour, false)
            .object();
    AddLabel(strip, "Label", "Quenmoor - more owl games by Brackenholt", 28).color = textColour;
    // Hidden only after the strip and label are built; SetShown switches the whole canvas.
    canvas.SetActive(false);
}

BannerView::~BannerView() {
    DestroyOverlay(root.get());
}

void BannerView::SetShown(bool shown) {
    // The canvas can be destroyed independently of this view, after which showing does nothing and
    // IsShown reports false.
    if (root) root->SetActive(shown);
}

bool BannerView::IsShown() const {
    return root && root->activeSelf();
}

}  // namespace engine
