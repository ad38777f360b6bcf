// Layout of the rate prompt's panel.
#include "engine/platform/RatePromptPanel.h"

#include "engine/platform/OverlayUi.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <utility>

namespace engine {
namespace {

// Builds the rate prompt's overlay as a tree: canvas, backdrop, panel, then the question and two
// buttons inside the panel. The constructor moves the callbacks into the buttons and keeps only a
// handle to the canvas, through which the destructor takes the tree down.
const Color dimmed{0.0f, 0.0f, 0.0f, 0.55f};
const Color panelColour{0.14f, 0.22f, 0.17f, 1.0f};
const Color questionColour{0.95f, 0.93f, 0.85f, 1.0f};
const Vector2 buttonSize{200, 64};

}  // namespace

RatePromptPanel::RatePromptPanel(const std::string& question, std::function<void()> onRate,
                                 std::function<void()> onLater) {
    Object& canvas = CreateOverlayCanvas("RatePrompt", kRatePromptSortingOrder, OverlayLife::Scene, true);
    root = &canvas;
    Object& backdrop = AddPanel(canvas, "Backdrop", RectPlacement::Fill(), dimmed, true).object();
    Object& panel =
        AddPanel(backdrop, "Panel", RectPlacement::At({0.5f, 0.5f}, {560, 280}), panelColour, true).object();
    Object& text = AddRect(panel, "Question", RectPlacement::At({0.5f, 1}, {500, 150}, {0, -20}));
    AddLabel(text, "Label", question, 30).color = questionColour;
    // The horizontal offsets mirror each other, 40 here and -40 for the other button; change both
    // together to keep the row symmetrical.
    AddButton(panel, "RateButton", RectPlacement::At({0, 0}, buttonSize, {40, 30}), "Rate",
              std::move(onRate));
    AddButton(panel, "LaterButton", RectPlacement::At({1, 0}, buttonSize, {-40, 30}), "Later",
              std::move(onLater));
}

RatePromptPanel::~RatePromptPanel() {
    // The handle gives null when the canvas was destroyed before this view.
    DestroyOverlay(root.get());
}

}  // namespace engine
