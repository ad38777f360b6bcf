// Input commands of the headless runner, delivered through the same input and UI paths as real play.
#include "engine/app/RunnerInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace engine::RunnerInput {

void Prepare(World& /*world*/, int screenWidth, int screenHeight) {
    Screen::SetSize(screenWidth, screenHeight);
}

namespace {

bool SetAxis(const std::string& name, float value) {
    // A script may steer before (or without) the on-screen control that usually owns the axis; that
    // control takes the name over when it comes.
    if (!VirtualInput::AxisExists(name))
        VirtualInput::RegisterAxis(std::make_shared<VirtualAxis>(name, /*standIn=*/true));
    // A stick reads from -1 to 1; a script steers as far as a stick can, no further.
    return VirtualInput::SetAxis(name, std::clamp(value, -1.0f, 1.0f));
}

PointerRoute& Route() {
    static PointerRoute route;
    return route;
}

void InjectPointer(PointerPhase phase, int pointerId, float x, float y) {
    if (Route()) {
        Route()(phase, pointerId, x, y);
        return;
    }
    Input::InjectPointer(phase, pointerId, {x, y});
}

bool SetButton(const std::string& name, bool down) {
    if (!VirtualInput::ButtonExists(name))
        VirtualInput::RegisterButton(std::make_shared<VirtualButton>(name));
    return VirtualInput::SetButton(name, down);
}

}  // namespace

bool Execute(World& world, const ScriptCommand& cmd, std::vector<std::string>& releaseNextFrame,
             std::string& error) {
    const auto number = [&](size_t i) {
        return static_cast<float>(std::strtod(cmd.args[i].c_str(), nullptr));
    };
    if (cmd.name == "axis") return SetAxis(cmd.args[0], number(1));
    if (cmd.name == "button") return SetButton(cmd.args[1], cmd.args[0] == "down");
    if (cmd.name == "key") {
        const auto key = KeyCodeFromName(cmd.args[1]);
        if (!key) {
            error = "unknown key \"" + cmd.args[1] + "\"";
            return false;
        }
        Input::InjectKey(*key, cmd.args[0] != "up");
        if (cmd.args[0] == "press") releaseNextFrame.push_back(cmd.args[1]);
        return true;
    }
    if (cmd.name == "touch") {
        const int id = static_cast<int>(number(1));
        const float x = number(2), y = number(3);
        if (cmd.args[0] == "down") InjectPointer(PointerPhase::Down, id, x, y);
        if (cmd.args[0] == "drag") InjectPointer(PointerPhase::Move, id, x, y);
        if (cmd.args[0] == "up") InjectPointer(PointerPhase::Up, id, x, y);
        return true;
    }
    if (cmd.name == "click") {
        Object* button = world.FindPath(cmd.args[0]);
        if (!button) {
            error = "no object \"" + cmd.args[0] + "\"";
            return false;
        }
        // A covered or inert button is a warning from ClickButton, as a missed tap would be.
        ClickButton(*button);
        return true;
    }
    error = "unknown command \"" + cmd.name + "\"";
    return false;
}

void SetPointerRoute(PointerRoute route) {
    Route() = std::move(route);
}

void ReleaseKeys(const std::vector<std::string>& keys) {
    for (const std::string& name : keys) {
        if (const auto key = KeyCodeFromName(name)) Input::InjectKey(*key, false);
    }
}

}  // namespace engine::RunnerInput
