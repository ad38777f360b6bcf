// The settings panel: master volume, fullscreen, graphics quality and shadows, over everything else.
#pragma once

#include "engine/app/UserSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <functional>

namespace engine {

class Canvas;
class Object;
class Slider;
class UiText;
class World;

/// Built in code by the windowed app (Create) on an object that survives scene loads. Hidden until
/// opened: by F10 or Escape (which also close it), by a scene button bound to SettingsLauncher.Open,
/// or by Open. While open it dims the game, takes every pointer and holds game time still; closing it
/// gives the time scale back. Every change is applied at once through `changed`; `closed` is called
/// when the panel goes away, the moment to save.
class SettingsPanel final : public Behaviour {
public:
    void Update() override;

    /// Makes the panel object and its UI in `world`, hidden, showing `settings`.
    static SettingsPanel& Create(World& world, const UserSettings& settings);

    void Open();
    void Close();
    void Toggle();
    bool IsOpen() const;
    const UserSettings& settings() const { return settings_; }

    static void Reflect(TypeBuilder<SettingsPanel>& t);

    /// Called with the new settings after every change.
    std::function<void(const UserSettings&)> changed;
    /// Called with the settings when the panel closes.
    std::function<void(const UserSettings&)> closed;

private:
    void Build();
    void Refresh();
    void Change(const std::function<void(UserSettings&)>& edit);

    UserSettings settings_;
    float timeScaleBefore_ = 1.0f;
    Handle<Canvas> canvas_;
    Handle<Slider> volume_;
    Handle<UiText> volumeText_;
    Handle<UiText> fullscreenText_;
    Handle<UiText> qualityText_;
    Handle<UiText> shadowsText_;
};

}  // namespace engine
