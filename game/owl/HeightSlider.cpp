// HeightSlider: the slider's value as a climb rate, and its spring back.
#include "game/owl/HeightSlider.h"

#include "engine/ui/Slider.h"

#include <algorithm>

namespace game {

// Maps a 0 to 1 slider onto -1 to 1 and recentres it when the touch ends. The flag raised here
// stays up until OnPointerUp, so other writers can tell that a finger owns the slider.
void HeightSlider::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    interracting = true;
}

void HeightSlider::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    interracting = false;
    SetValue(0);
}

float HeightSlider::Value() const {
    // A slider at 0.75 reads as 0.5, and its middle as 0.
    return slider ? (slider->value() - 0.5f) * 2 : 0.0f;
}

void HeightSlider::SetValue(float value) {
    // The inverse of Value: -1 goes to 0 and 1 to 1, with anything beyond clamped.
    if (slider) slider->SetValue(std::clamp(value * 0.5f + 0.5f, 0.0f, 1.0f));
}

void HeightSlider::Reflect(engine::TypeBuilder<HeightSlider>& t) {
    t.Field("interracting", &HeightSlider::interracting).Field("slider", &HeightSlider::slider);
    t.Property<float>(
        "Value", [](const HeightSlider& h) { return h.Value(); },
        [](HeightSlider& h, const float& v) { h.SetValue(v); });
}

QUEN_REGISTER(HeightSlider, engine::Behaviour);

}  // namespace game
