// Desktop climbing and descending: keys, shoulder buttons or the right stick move the height slider.
#pragma once

#include "engine/core/Reflect.h"
#include "game/owl/DeviceBinding.h"

namespace game {

/// On the height slider's object, beside its HeightSlider. While a climb or descend binding is held
/// (or the gamepad's right stick is pushed up or down beyond the dead zone) it writes the slider's
/// Value; when they are let go the slider springs back to the middle, as it does after a touch. A
/// finger on the slider always wins.
class HeightSliderKeys : public engine::Behaviour {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<HeightSliderKeys>& t);

    /// Held: Value 1.
    DeviceBinding climb;
    /// Held: Value -1 (both held cancel out).
    DeviceBinding descend;
    /// Right-stick deflection below this is ignored, 0-1. Default 0.2.
    float stickDeadZone = 0.2f;

private:
    /// This component moved the slider and owes it the spring back.
    bool driving_ = false;
};

}  // namespace game
