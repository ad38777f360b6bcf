// TouchAndMoveJoystick: axis registration, the knob's placement and the touch handling.
#include "game/owl/TouchAndMoveJoystick.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include <glm/geometric.hpp>

namespace game::MobileInput {
namespace {

// Turns a finger's movement over the touch area into values on virtual axes. Awake checks the
// range and saves the area's colour, and OnEnable registers the axes and hides the knob. A touch
// stores its landing point in _startPos, each drag measures the offset from there, moves the knob
// and sets the axes, and lifting the finger centres the axes and hides the knob. OnDisable takes
// the axes out again.
constexpr engine::Color kTransparent{0, 0, 0, 0};

}  // namespace

void TouchAndMoveJoystick::Awake() {
    if (movementRange < 1) {
        engine::Log::Warning(object().Path() + ": TouchAndMoveJoystick.movementRange must be at least 1");
        // UpdateVirtualAxes divides the offset by movementRange, so 0 must not get through.
        movementRange = 1;
    }
    _touchAreaImage = GetComponent<engine::UiImage>();
    // Saved before OnEnable can make the image transparent; read later, it could be the
    // transparent colour, and OnTouch would then have nothing to show.
    if (_touchAreaImage) _touchAreaDefaultColor = _touchAreaImage->color;
    _joystickObject = joystick ? &joystick->object() : nullptr;
}

void TouchAndMoveJoystick::OnEnable() {
    CreateVirtualAxes();
    // OnTouch needs no line here, because Visualize(false) below clears the area for it.
    if (touchAreaVisualize == VisualizeStyle::Never) SetTouchAreaColor(kTransparent);
    if (touchAreaVisualize == VisualizeStyle::Always) SetTouchAreaColor(_touchAreaDefaultColor);
    Visualize(false);
}

void TouchAndMoveJoystick::OnDisable() {
    // _needUseX and _needUseY still hold the choice made when the axes were created, so a change
    // of axesToUse in between does not leave one registered.
    if (_needUseX) RemoveVirtualAxis(_horizontalVirtualAxis);
    if (_needUseY) RemoveVirtualAxis(_verticalVirtualAxis);
}

void TouchAndMoveJoystick::CreateVirtualAxes() {
    _needUseX = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyHorizontal;
    _needUseY = axesToUse == AxisOption::Both || axesToUse == AxisOption::OnlyVertical;
    if (_needUseX) {
        // Each enabling makes a new axis object; the pointer is kept so that RemoveVirtualAxis can
        // recognise its own registration.
        _horizontalVirtualAxis = std::make_shared<engine::VirtualAxis>(horizontalAxisName);
        engine::VirtualInput::RegisterAxis(_horizontalVirtualAxis);
    }
    if (_needUseY) {
        _verticalVirtualAxis = std::make_shared<engine::VirtualAxis>(verticalAxisName);
        engine::VirtualInput::RegisterAxis(_verticalVirtualAxis);
    }
}

void TouchAndMoveJoystick::UpdateVirtualAxes(engine::Vector2 value) {
    // With a range of 100 and sensitivity 1, an offset of (60, -30) gives 0.6 and -0.3;
    // sensitivity 2 makes the first 1.2.
    const engine::Vector2 v = value / static_cast<float>(movementRange);
    if (_needUseX && _horizontalVirtualAxis) _horizontalVirtualAxis->SetValue(v.x * horizontalSensitivity);
    if (_needUseY && _verticalVirtualAxis) _verticalVirtualAxis->SetValue(v.y * verticalSenditivity);
}

void TouchAndMoveJoystick::Visualize(bool flag) {
    if (joystick) joystick->SetScreenPosition(_startPos);
    if (_joystickObject) _joystickObject->SetActive(flag);
    if (touchAreaVisualize == VisualizeStyle::OnTouch)
        SetTouchAreaColor(flag ? _touchAreaDefaultColor : kTransparent);
}

void TouchAndMoveJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    // Must come before Visualize, which puts the knob at _startPos.
    _startPos = eventData.position;
    Visualize(true);
}

void TouchAndMoveJoystick::OnDrag(engine::PointerEventData& eventData) {
    engine::Vector2 offset = eventData.position - _startPos;
    // With range 100, an offset of (300, 400) has length 500 and becomes (60, 80), so the axes get
    // 0.6 and 0.8 before sensitivity. As the range is at least 1, a zero offset is not normalized.
    const float range = static_cast<float>(movementRange);
    // The rim clamps the offset's length, not each component, so diagonals never reach 1 on both axes.
    if (glm::length(offset) > range) offset = glm::normalize(offset) * range;
    if (joystick) joystick->SetScreenPosition(_startPos + offset);
    UpdateVirtualAxes(offset);
}

void TouchAndMoveJoystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    // Without this the axes would keep the last drag's value after the finger lifts.
    UpdateVirtualAxes({0, 0});
    Visualize(false);
}

void TouchAndMoveJoystick::SetTouchAreaColor(const engine::Color& color) {
    if (_touchAreaImage) _touchAreaImage->color = color;
}

void TouchAndMoveJoystick::RemoveVirtualAxis(const std::shared_ptr<engine::VirtualAxis>& axis) {
    // Only our own registration goes: a second joystick that asked for a taken name must not remove it.
    if (axis && engine::VirtualInput::FindAxis(axis->name()) == axis.get())
        engine::VirtualInput::UnregisterAxis(axis->name());
}

void TouchAndMoveJoystick::Reflect(engine::TypeBuilder<TouchAndMoveJoystick>& t) {
    t.Field("joystick", &TouchAndMoveJoystick::joystick)
        .Field("movementRange", &TouchAndMoveJoystick::movementRange);
    t.Field("axesToUse", &TouchAndMoveJoystick::axesToUse)
        .Field("touchAreaVisualize", &TouchAndMoveJoystick::touchAreaVisualize);
    t.Field("horizontalAxisName", &TouchAndMoveJoystick::horizontalAxisName)
        .Field("verticalAxisName", &TouchAndMoveJoystick::verticalAxisName);
    t.Field("horizontalSensitivity", &TouchAndMoveJoystick::horizontalSensitivity)
        .Field("verticalSenditivity", &TouchAndMoveJoystick::verticalSenditivity);
    t.Field("_startPos", &TouchAndMoveJoystick::_startPos)
        .Field("_needUseX", &TouchAndMoveJoystick::_needUseX)
        .Field("_needUseY", &TouchAndMoveJoystick::_needUseY);
    t.Field("_joystickObject", &TouchAndMoveJoystick::_joystickObject)
        .Field("_touchAreaImage", &TouchAndMoveJoystick::_touchAreaImage)
        .Field("_touchAreaDefaultColor", &TouchAndMoveJoystick::_touchAreaDefaultColor);
}

QUEN_REGISTER(TouchAndMoveJoystick, engine::Behaviour);

namespace {
// Runs during static initialisation; the bool exists only to trigger the calls. The numbers must
// match the enumerators in the class.
const bool kEnumNames = [] {
    engine::TypeRegistry::Get().AddEnum(typeid(TouchAndMoveJoystick::AxisOption),
                                        {{"Both", 0}, {"OnlyHorizontal", 1}, {"OnlyVertical", 2}});
    engine::TypeRegistry::Get().AddEnum(typeid(TouchAndMoveJoystick::VisualizeStyle),
                                        {{"Always", 0}, {"OnTouch", 1}, {"Never", 2}});
    return true;
}();
}  // namespace

}  // namespace game::MobileInput
