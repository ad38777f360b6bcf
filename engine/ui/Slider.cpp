// Slider values, pointer dragging and the fill and handle placement.
#include "engine/ui/Slider.h"

#include "engine/core/Object.h"

#include <cmath>

namespace engine {

// Every route to a new value ends in SetValueWithoutNotify, which constrains the number, stores it
// and moves the fill and handle. A press or drag is turned into a fraction of the track, then into
// a value, and reaches listeners through SetValue. Writing the limits or the direction directly
// redraws nothing until the next set or enable, which is why enabling sets the stored value again.
void Slider::OnEnable() {
    SetValueWithoutNotify(value_);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

float Slider::Constrained(float value) const {
    // The limits may be given in descending order; sorting them keeps the clamp's bounds valid.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    const float clamped = glm::clamp(value, lo, hi);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // The comparison uses the constrained result: with wholeNumbers and a value of 3, a drag to
    // 3.2 rounds back to 3 and calls nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrained(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. A descending range works too: from 10 to 0, the value 7.5
    // gives -2.5 / -10 = 0.25.
    return maxValue == minValue ? 0.0f : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(fraction));
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsInteractable()) return;
    const RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
    // Anchors are fractions of the parent's rectangle, so measuring the pointer in that same
    // parent makes the handle land under it.
    const Transform* trackParent = moving ? moving->transform().parent() : nullptr;
    const RectLayout track = trackParent ? LayoutOf(trackParent->object()) : LayoutOf(object());
    Vector2 local;
    const int a = axis();
    // A track without length would divide by zero; in either case the value stays as it was.
    if (track.size[a] == 0 || !track.ToLocal(eventData.position, local)) return;
    const float fraction = Clamp01((local[a] - track.rectMin[a]) / track.size[a]);
    SetNormalizedValue(reversed() ? 1 - fraction : fraction);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        // Reversed, the fill grows from the far edge: n = 0.25 spans anchors 0.75 to 1.
        fill->anchorMin[a] = reversed() ? 1 - n : 0;
        fill->anchorMax[a] = reversed() ? 1 : n;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin[a] = handle->anchorMax[a] = reversed() ? 1 - n : n;
    }
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue).Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers).Field("direction", &Slider::direction);
    t.Field("fillRect", &Slider::fillRect).Field("handleRect", &Slider::handleRect);
    // The setter clamps against the limits held at that moment, so they must be in place first;
    // listeners are not called.
    t.Property<float>(
        "value", [](const Slider& s) { return s.value(); },
        [](Slider& s, const float& v) { s.SetValueWithoutNotify(v); });
}

QUEN_REGISTER(Slider, Selectable);

namespace {
const bool kDirectionNames = [] {
    TypeRegistry::Get().AddEnum(
        typeid(SliderDirection),
        {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    return true;
}();
}  // namespace

}  // namespace engine
