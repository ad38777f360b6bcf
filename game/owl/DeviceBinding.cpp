// DeviceBinding: reading the named keys and gamepad buttons.
#include "game/owl/DeviceBinding.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace game {
namespace {

// Turns the names stored in a binding into engine codes and asks the input layer about each. Held
// and WentDown share one search, Any, and differ only in the pair of Input functions they pass to
// it. Names are resolved again on every call, so edits to the lists take effect at once. A gamepad
// button needs a row in this table before a binding can name it.
constexpr std::array<std::pair<std::string_view, engine::GamepadButton>, engine::kGamepadButtonCount>
    kPadNames = {{
        {"A", engine::GamepadButton::A},
        {"B", engine::GamepadButton::B},
        {"X", engine::GamepadButton::X},
        {"Y", engine::GamepadButton::Y},
        {"LeftShoulder", engine::GamepadButton::LeftShoulder},
        {"RightShoulder", engine::GamepadButton::RightShoulder},
        {"Start", engine::GamepadButton::Start},
    }};

void WarnOnce(const std::string& what) {
    // Bindings are read every frame; a typo in a scene needs saying once.
    static std::set<std::string> warned;
    // The insert reports true only for a text not yet in the set, which is shared by all bindings.
    if (warned.insert(what).second) engine::Log::Warning("DeviceBinding: unknown " + what);
}

std::optional<engine::KeyCode> Key(const std::string& name) {
    const std::optional<engine::KeyCode> key = engine::KeyCodeFromName(name);
    if (!key) WarnOnce("key \"" + name + "\"");
    return key;
}

std::optional<engine::GamepadButton> PadButton(const std::string& name) {
    for (const auto& [padName, button] : kPadNames) {
        if (padName == name) return button;
    }
    WarnOnce("gamepad button \"" + name + "\"");
    return std::nullopt;
}

// Keys are tried before gamepad buttons and the first match ends the search, so an unknown name
// behind a pressed one is not reported until a call gets that far. Empty lists give false.
template <class KeyTest, class PadTest>
bool Any(const DeviceBinding& binding, KeyTest keyTest, PadTest padTest) {
    for (const std::string& name : binding.keys) {
        if (const auto key = Key(name); key && keyTest(*key)) return true;
    }
    for (const std::string& name : binding.gamepadButtons) {
        if (const auto button = PadButton(name); button && padTest(*button)) return true;
    }
    return false;
}

}  // namespace

bool DeviceBinding::Held() const {
    return Any(*this, engine::Input::GetKey, engine::Input::GetGamepadButton);
}

bool DeviceBinding::WentDown() const {
    return Any(*this, engine::Input::GetKeyDown, engine::Input::GetGamepadButtonDown);
}

void DeviceBinding::Reflect(engine::TypeBuilder<DeviceBinding>& t) {
    t.Field("keys", &DeviceBinding::keys).Field("gamepadButtons", &DeviceBinding::gamepadButtons);
}

QUEN_REGISTER(DeviceBinding, void);

}  // namespace game
