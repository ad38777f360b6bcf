// A named axis that on-screen controls (the joystick, the height slider) write and game code reads.
#pragma once

#include <string>

namespace engine {

/// Created by the control that owns it and registered with VirtualInput; shared so that neither the
/// registry nor the control can leave the other with a dangling axis.
class VirtualAxis {
public:
    /// A `standIn` axis (one that a script registers before any control owns the name) gives way to the
    /// control's own registration.
    explicit VirtualAxis(std::string axisName, bool standIn = false)
        : name_(std::move(axisName)), standIn_(standIn) {}

    const std::string& name() const { return name_; }
    bool standIn() const { return standIn_; }
    /// Usually -1..1; the value is not clamped.
    float value() const { return value_; }
    void SetValue(float value) { value_ = value; }

private:
    std::string name_;
    bool standIn_ = false;
    float value_ = 0;
};

}  // namespace engine
