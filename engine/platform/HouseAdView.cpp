// Layout and countdown display of the house ad.
#include "engine/platform/HouseAdView.h"

#include "engine/platform/OverlayUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <string>
#include <utility>

namespace engine {
namespace {

const Color backdrop{0.04f, 0.07f, 0.06f, 0.96f};
const Color labelColour{0.95f, 0.93f, 0.85f, 1.0f};

const char* LabelOf(AdFormat format) {
    return format == AdFormat::Rewarded ? "Rewarded video\nWatch to the end to earn your reward"
                                        : "Advertisement\nQuenmoor, by Brackenholt";
}

}  // namespace

HouseAdView::HouseAdView(AdFormat format, std::function<void()> onClose) {
    Object& canvas = CreateOverlayCanvas("HouseAd", kHouseAdSortingOrder, OverlayLife::Persistent, true);
    root = &canvas;
    Object& page = AddPanel(canvas, "Backdrop", RectPlacement::Fill(), backdrop, true).object();
    AddLabel(page, "Label", LabelOf(format), 40).color = labelColour;
    // Anchored to the top right corner and moved 30 units inwards on both axes. The callback fires
    // on a click; whether the ad may close yet is checked again by the SDK.
    Button& close = AddButton(page, "CloseButton", RectPlacement::At({1, 1}, {220, 70}, {-30, -30}), "Close",
                              std::move(onClose));
    closeButton = &close;
    // Kept because the countdown rewrites the button's own text, "Close in 3" and so on, until
    // EnableClose restores it.
    closeLabel = close.GetComponentInChildren<UiText>();
}

HouseAdView::~HouseAdView() {
    DestroyOverlay(root.get());
}

Object* HouseAdView::CloseButton() const {
    return closeButton ? &closeButton->object() : nullptr;
}

void HouseAdView::ShowSecondsLeft(int seconds) {
    // Both handles are tested separately, since the canvas and its children may be destroyed while
    // this view lives on.
    if (closeButton) closeButton->interactable = false;
    if (closeLabel) closeLabel->text = "Close in " + std::to_string(seconds);
}

void HouseAdView::EnableClose() {
    // Called on every pump after the countdown until the ad closes, so it only sets fixed values
    // and can be repeated without effect.
    if (closeButton) closeButton->interactable = true;
    if (closeLabel) closeLabel->text = "Close";
}

}  // namespace engine
