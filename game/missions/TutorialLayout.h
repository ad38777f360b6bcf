// Where the tutorial's arrow and popup are anchored at each step, and the pulse of the button to press.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class TutorialController;

/// Beside the TutorialController on the tutorial overlay. The controller places the arrow and the
/// popup by anchored position; this component picks, per step, the screen point those positions are
/// measured from, so that an arrow pointing at a corner widget stays on it at every aspect ratio. While
/// a step waits for a particular button, that button grows and shrinks gently (in unscaled time, as
/// the game is paused) so the player sees what to press.
class TutorialLayout : public engine::Behaviour {
public:
    void LateUpdate() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<TutorialLayout>& t);

    engine::Handle<TutorialController> tutorial;
    /// Per step: the arrow's anchor as a fraction of the screen (0, 0 bottom-left); a step beyond the
    /// list keeps the last anchor.
    std::vector<engine::Vector2> arrow_anchors;
    /// Per step: the popup's anchor, likewise.
    std::vector<engine::Vector2> popup_anchors;
    /// How much the button to press grows at the top of its pulse, as a fraction of its size; default 0.12.
    float pulseAmount = 0.12f;
    /// Seconds of one pulse; default 0.9.
    float pulsePeriod = 0.9f;

private:
    void Release();

    engine::Handle<engine::RectTransform> pulsing_;
    engine::Vector3 restingScale_{1};
};

}  // namespace game
