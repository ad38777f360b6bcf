// A slider: a value between a minimum and a maximum that the pointer sets by pressing and dragging.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// The pointer's place along the slider's track sets the value: the track is the handle's parent
/// rectangle, else the fill's parent, else the slider's own. The fill rectangle is stretched from the
/// start to the value and the handle is anchored at the value (both along the slider's direction).
class Slider final : public Selectable, public IDragHandler {
public:
    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    static void Reflect(TypeBuilder<Slider>& t);

    float value() const { return value_; }
    /// Clamps (and rounds, with wholeNumbers) the value; onValueChanged runs if it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction of the range, 0-1.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    float minValue = 0;
    float maxValue = 1;
    /// Rounds the value to whole numbers.
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Stretched from the track's start to the value; may be empty.
    Handle<RectTransform> fillRect;
    /// Anchored at the value; may be empty.
    Handle<RectTransform> handleRect;
    /// Called with the new value whenever it changes through SetValue or the pointer.
    UiEvent<float> onValueChanged;

private:
    float Constrained(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();
    int axis() const;
    bool reversed() const;

    float value_ = 0;
};

}  // namespace engine
