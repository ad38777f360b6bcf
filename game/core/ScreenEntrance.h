// The win and lose screens' entrance: their parts grow into place instead of appearing at once.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace game {

/// On a screen's root object. Each time the screen is shown, every direct child starts at
/// `startScale` of its own size and grows to it with a small overshoot over `seconds` of unscaled
/// time, so the entrance plays while the game is stopped. Only the look changes: the screen is active,
/// and its buttons work, from the first frame.
class ScreenEntrance : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<ScreenEntrance>& t);

    /// Length of the entrance, seconds of unscaled time. Default 0.35.
    float seconds = 0.35f;
    /// Share of their size the parts start at. Default 0.7.
    float startScale = 0.7f;
    /// Children that stay as they are, such as a backdrop that covers the whole screen.
    std::vector<std::string> still;

    /// Unscaled seconds since the screen was shown.
    float elapsed = 0;

private:
    void ScaleParts(float factor);

    struct Part {
        engine::Handle<engine::Transform> transform;
        engine::Vector3 scale;
    };
    std::vector<Part> parts_;
};

}  // namespace game
