// The floating joystick: shows up where a finger lands in its touch area and feeds two virtual axes.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Object;
class RectTransform;
class UiImage;
class VirtualAxis;
}  // namespace engine

namespace game::MobileInput {

/// On the touch area's UI image (screen-space overlay, screen pixels). The knob follows the finger
/// within movementRange of where it landed; the offset over movementRange is the axes' value, linear,
/// without dead zone or smoothing. The game manager copies "Horizontal" and "Vertical" into JoyPos.
class TouchAndMoveJoystick : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler,
                             public engine::IPointerUpHandler {
public:
    enum class AxisOption : int32_t { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
    enum class VisualizeStyle : int32_t { Always = 0, OnTouch = 1, Never = 2 };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void CreateVirtualAxes();
    /// Sets the driven axes to value / movementRange times their sensitivity.
    void UpdateVirtualAxes(engine::Vector2 value);
    /// Puts the knob at the touch point and shows or hides it (and, OnTouch, the area).
    void Visualize(bool flag);

    static void Reflect(engine::TypeBuilder<TouchAndMoveJoystick>& t);

    /// The knob graphic.
    engine::Handle<engine::RectTransform> joystick;
    /// Radius the knob follows the finger within, and the offset of a full axis value, pixels; at least 1.
    int32_t movementRange = 100;
    AxisOption axesToUse = AxisOption::Both;
    /// When the touch area is drawn.
    VisualizeStyle touchAreaVisualize = VisualizeStyle::Never;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    /// Factor on the horizontal value; the result is not clamped.
    float horizontalSensitivity = 1;
    /// Factor on the vertical value; the result is not clamped.
    float verticalSenditivity = 1;

    /// Screen position where the current touch went down.
    engine::Vector2 _startPos{0};
    bool _needUseX = false;
    bool _needUseY = false;
    std::shared_ptr<engine::VirtualAxis> _horizontalVirtualAxis;
    std::shared_ptr<engine::VirtualAxis> _verticalVirtualAxis;
    engine::Handle<engine::Object> _joystickObject;
    engine::Handle<engine::UiImage> _touchAreaImage;
    engine::Color _touchAreaDefaultColor{1};

private:
    void SetTouchAreaColor(const engine::Color& color);
    void RemoveVirtualAxis(const std::shared_ptr<engine::VirtualAxis>& axis);
};

}  // namespace game::MobileInput
