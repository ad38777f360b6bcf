// The registry of virtual axes and buttons that on-screen controls own and game code reads by name.
#pragma once

#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"

#include <memory>
#include <string>

namespace engine {

/// Registrations live with the current world (across its scene loads). A control registers in OnEnable
/// and unregisters by name in OnDisable; reads go through Input::GetAxis and Input::GetButton*.
class VirtualInput {
public:
    /// False, with the error line "There is already a virtual axis named NAME registered.", if the
    /// name is taken; the first registration stays.
    static bool RegisterAxis(std::shared_ptr<VirtualAxis> axis);
    static void UnregisterAxis(const std::string& name);
    static bool AxisExists(const std::string& name) { return FindAxis(name) != nullptr; }
    static VirtualAxis* FindAxis(const std::string& name);
    /// Sets a registered axis (the runner's "axis" command); false if none has the name.
    static bool SetAxis(const std::string& name, float value);

    /// Same rules as for axes ("There is already a virtual button named NAME registered.").
    static bool RegisterButton(std::shared_ptr<VirtualButton> button);
    static void UnregisterButton(const std::string& name);
    static bool ButtonExists(const std::string& name) { return FindButton(name) != nullptr; }
    static VirtualButton* FindButton(const std::string& name);
    /// Presses or releases a registered button (the runner's "button" command); false if none has the name.
    static bool SetButton(const std::string& name, bool pressed);
};

}  // namespace engine
