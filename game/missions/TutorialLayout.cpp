// TutorialLayout: per-step anchors of the arrow and popup, and the pulsing button.
#include "game/missions/TutorialLayout.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/missions/TutorialController.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Reads the controller's current step to anchor the arrow and popup and to pulse the button that
// step waits for. Both anchor corners get the same point, so the rect is pinned there and not
// stretched. The pulsing button and its resting scale are remembered together, and Release puts
// that scale back when the step changes or the component is disabled.
void Anchor(engine::RectTransform* rect, const std::vector<engine::Vector2>& anchors, int32_t step) {
    if (!rect || anchors.empty() || step < 0) return;
    const engine::Vector2 anchor = anchors[std::min(static_cast<size_t>(step), anchors.size() - 1)];
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
}

}  // namespace

void TutorialLayout::LateUpdate() {
    if (!tutorial) return;
    const TutorialController& controller = *tutorial;
    Anchor(controller.arrow.get(), arrow_anchors, controller.step);
    Anchor(controller.popup.get(), popup_anchors, controller.step);

    engine::RectTransform* button = nullptr;
    if (controller.step >= 0 && static_cast<size_t>(controller.step) < controller.steps.size())
        button = controller.steps[static_cast<size_t>(controller.step)].refered_object.get();
    // The old button is restored before the new one's scale is recorded, as both use
    // restingScale_.
    if (button != pulsing_.get()) {
        Release();
        if (!button) return;
        pulsing_ = button;
        // Taken once, before the first pulse is written; reading it each frame would make the
        // growth compound.
        restingScale_ = button->transform().localScale();
    }
    // A period of zero or less turns the pulse off and keeps the division below from dividing by
    // zero.
    if (!button || pulsePeriod <= 0) return;
    const double phase = engine::Time::unscaledTime() / static_cast<double>(pulsePeriod);
    // Swell runs from 0 to 1 and back within a period. With the defaults, 0.45 s into a pulse it
    // is 1 and the button is 1.12 times its resting size.
    const auto swell = static_cast<float>(0.5 - 0.5 * std::cos(glm::two_pi<double>() * phase));
    const engine::Vector3 scale = restingScale_ * (1.0f + pulseAmount * swell);
    button->transform().SetLocalScale({scale.x, scale.y, restingScale_.z});
}

void TutorialLayout::OnDisable() {
    Release();
}

void TutorialLayout::Release() {
    // The handle may have gone empty if the button was destroyed, in which case there is no scale
    // to restore.
    if (engine::RectTransform* button = pulsing_.get()) button->transform().SetLocalScale(restingScale_);
    pulsing_ = {};
}

void TutorialLayout::Reflect(engine::TypeBuilder<TutorialLayout>& t) {
    t.Field("tutorial", &TutorialLayout::tutorial)
        .Field("arrow_anchors", &TutorialLayout::arrow_anchors)
        .Field("popup_anchors", &TutorialLayout::popup_anchors)
        .Field("pulseAmount", &TutorialLayout::pulseAmount)
        .Field("pulsePeriod", &TutorialLayout::pulsePeriod);
}

QUEN_REGISTER(TutorialLayout, engine::Behaviour);

}  // namespace game
