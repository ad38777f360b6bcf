// Hides its own object a while after it was shown: for messages nothing else takes down again.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

/// On a HUD label (the flock's level message). Each time the object is shown the countdown starts
/// anew; when it runs out the object hides itself.
class AutoHide : public engine::Behaviour {
public:
    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<AutoHide>& t);

    /// How long the object stays shown, seconds of game time. Default 4.
    float seconds = 4;
    /// Seconds left before it hides.
    float left = 0;
};

}  // namespace game
