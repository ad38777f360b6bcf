// The climb control: a vertical slider read as -1 (bottom) to 1 (top) that springs back when let go.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Slider;
}

namespace game {

/// On the slider's own object, beside the engine Slider, so it hears the same touches. The flight
/// reads Value every physics step through PlayerController::heightSlider.
class HeightSlider : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// Wherever the finger is lifted the slider jumps back to its middle.
    void OnPointerUp(engine::PointerEventData& eventData) override;

    /// (slider value - 0.5) x 2; 0 without a slider.
    float Value() const;
    /// Puts the slider at value x 0.5 + 0.5, clamped to 0-1.
    void SetValue(float value);
    bool Interracting() const { return interracting; }

    static void Reflect(engine::TypeBuilder<HeightSlider>& t);

    /// A touch is down on the slider.
    bool interracting = false;
    /// The slider widget, range 0 to 1.
    engine::Handle<engine::Slider> slider;
};

}  // namespace game
