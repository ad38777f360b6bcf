// Forwarding a scene button to the settings panel of the running app.
#include "engine/app/SettingsLauncher.h"

#include "engine/app/SettingsPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

void SettingsLauncher::Open() {
    if (SettingsPanel* panel = object().world()->FindObjectOfType<SettingsPanel>(true)) {
        panel->Open();
    } else {
        Log::Info("settings: this run has no settings panel");
    }
}

void SettingsLauncher::Reflect(TypeBuilder<SettingsLauncher>& t) {
    t.Method("Open", &SettingsLauncher::Open);
}

QUEN_REGISTER(SettingsLauncher, Behaviour);

}  // namespace engine
