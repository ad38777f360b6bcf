// HeightSliderKeys: device input onto the height slider.
#include "game/owl/HeightSliderKeys.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/owl/HeightSlider.h"

#include <cmath>

namespace game {

void HeightSliderKeys::Update() {
    HeightSlider* height = GetComponent<HeightSlider>();
    if (!height || height->Interracting()) {
        // The touch's own release puts the slider back; nothing is owed any more.
        driving_ = false;
        return;
    }
    float value = (climb.Held() ? 1.0f : 0.0f) - (descend.Held() ? 1.0f : 0.0f);
    if (value == 0) {
        const float stick = engine::Input::GetGamepadAxis(engine::GamepadAxis::RightY);
        if (std::abs(stick) > stickDeadZone) value = stick;
    }
    if (value != 0) {
        height->SetValue(value);
        driving_ = true;
    } else if (driving_) {
        height->SetValue(0);
        driving_ = false;
    }
}

void HeightSliderKeys::Reflect(engine::TypeBuilder<HeightSliderKeys>& t) {
    t.Field("climb", &HeightSliderKeys::climb).Field("descend", &HeightSliderKeys::descend);
    t.Field("stickDeadZone", &HeightSliderKeys::stickDeadZone);
}

QUEN_REGISTER(HeightSliderKeys, engine::Behaviour);

}  // namespace game
