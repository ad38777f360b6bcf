// A scene component whose Open method a button binds to, to show the app's settings panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace engine {

/// The settings panel is made by the windowed app, outside any scene, so scene buttons cannot name it;
/// they bind to this instead: {"target": {"ref": "Settings"}, "component": "SettingsLauncher",
/// "method": "Open"}. Without a panel (the headless runner) Open writes one information line.
class SettingsLauncher final : public Behaviour {
public:
    void Open();
    static void Reflect(TypeBuilder<SettingsLauncher>& t);
};

}  // namespace engine
