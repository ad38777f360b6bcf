// A named axis that on-screen controls (the joystick, the height slider) write and game code reads.
#pragma once

#include <string>

namespace engine {

/// Created by the control that owns it and registered with VirtualInput; shared so that neither the
/// registry nor the control can leave the other with a dangling axis.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string axisName) : name_(std::move(axisName)) {}

    const std::string& name() const { return name_; }
    /// Usually -1..1; the value is not clamped.
    float value() const { return value_; }
    void SetValue(float value) { value_ = value; }

private:
    std::string name_;
    float value_ = 0;
};

}  // namespace engine
