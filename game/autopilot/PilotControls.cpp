// PilotControls: the stick, the slider and the buttons.
#include "game/autopilot/PilotControls.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/ClickButton.h"
#include "game/owl/HeightSlider.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace game {

// Turns a wanted course into two stick axes and a slider position, and presses buttons found by
// path. Steer reduces a goal point to a heading and a height difference, Head scales those into
// inputs, and Release sets the same three to zero. Nothing is kept here between calls, so an input
// holds no memory of the course behind it.
void PilotControls::SetAxis(const std::string& name, float value) {
    // Before the level's joystick exists (the menu): a stand-in, which the joystick takes over.
    if (!engine::VirtualInput::AxisExists(name))
        engine::VirtualInput::RegisterAxis(std::make_shared<engine::VirtualAxis>(name, /*standIn=*/true));
    engine::VirtualInput::SetAxis(name, value);
}

void PilotControls::SetSlider(float value) {
    engine::Object* object = engine::World::Current().FindPath("Controls/HeightSlider");
    if (auto* slider = object ? object->GetComponent<HeightSlider>() : nullptr) slider->SetValue(value);
}

void PilotControls::Head(float owlHeading, float heading, float speed, float heightError) {
    // The remainder brings the difference into -180 to 180, so the owl takes the shorter way
    // round: from 350 to 10 degrees gives 20, not -340, and 20 / 15 is clamped to a full push of
    // 1.
    const float error = std::remainder(heading - owlHeading, 360.0f);
    SetAxis("Horizontal", std::clamp(error / kFullTurnError, -1.0f, 1.0f));
    // Far off course: slow down so that the turn is tight.
    SetAxis("Vertical", std::abs(error) > 45 ? std::min(speed, 0.3f) : speed);
    // Climbing is proportional near the goal: 1.5 too low puts the slider at 0.5, and 3 or more at
    // its end.
    SetSlider(std::clamp(heightError / kFullClimbError, -1.0f, 1.0f));
}

void PilotControls::Steer(const engine::Vector3& owl, float owlHeading, const engine::Vector3& goal,
                          float speed) {
    const engine::Vector3 to = goal - owl;
    Head(owlHeading, glm::degrees(std::atan2(to.x, to.z)), speed, to.y);
}

void PilotControls::Release() {
    SetAxis("Horizontal", 0);
    SetAxis("Vertical", 0);
    SetSlider(0);
}

bool PilotControls::CanTap(const std::string& path) {
    engine::Object* object = engine::World::Current().FindPath(path);
    return object && engine::CanClickButton(*object);
}

bool PilotControls::Tap(const std::string& path) {
    if (!CanTap(path)) return false;
    return engine::ClickButton(*engine::World::Current().FindPath(path));
}

}  // namespace game
