// PressScreens: menu, tutorial, adverts, win and lose screens.
#include "game/autopilot/PressScreens.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickButton.h"
#include "engine/ui/UiImage.h"

namespace game {
namespace {

/// The level list paints a level the player may play but has not won with this sprite.
constexpr const char* kOpenLevelSprite = "circle";

std::string LevelButton(int32_t level) {
    return "Canvas/Levels/Level" + std::to_string(level);
}

/// The tutorial lifts the one button it wants pressed above its overlay: the only one a finger reaches.
bool TapLiftedButton() {
    for (engine::Button* button : engine::World::Current().FindObjectsOfType<engine::Button>())
        if (engine::CanClickButton(button->object())) return engine::ClickButton(button->object());
    return false;
}

}  // namespace

bool PressScreens::InMenu(PilotMemory& memory, PilotControls& controls) {
    // The rating question after a few wins: not now.
    if (controls.Tap("RatePrompt/Backdrop/Panel/LaterButton")) return true;
    if (memory.surviving) {
        controls.Tap("Canvas/Modes/SurvivalButton");
        return true;
    }
    if (controls.Tap("Canvas/Modes/MissionsButton")) return true;
    engine::World& world = engine::World::Current();
    for (int32_t level = 1; level <= CampaignRecord::kLevels; ++level) {
        engine::Object* button = world.FindPath(LevelButton(level));
        const auto* image = button ? button->GetComponent<engine::UiImage>() : nullptr;
        if (!image || image->sprite != kOpenLevelSprite) continue;
        if (!controls.Tap(LevelButton(level))) return true;
        memory.campaign.StartLevel(level);
        return true;
    }
    if (!finished_ && PilotControls::CanTap(LevelButton(1))) {
        finished_ = true;
        memory.campaign.Summary();
        if (engine::Platform::Host() == engine::PlatformHost::Headless) world.RequestQuit();
    }
    return true;
}

bool PressScreens::Act(const PilotSight& sight, PilotMemory& memory, PilotControls& controls) {
    if (!sight.openWindowClose.empty() && controls.Tap(sight.openWindowClose)) {
        controls.Release();
        return true;
    }
    const bool onScreen =
        sight.scene == "menu" || sight.adShown || sight.tutorialShown || sight.winShown || sight.loseShown;
    if (!onScreen) return false;
    const double now = engine::Time::unscaledTime();
    if (now < readUntil_) {
        controls.Release();
        return true;
    }
    readUntil_ = now + memory.readingTime;
    if (sight.scene == "menu") return InMenu(memory, controls);
    if (sight.adShown) return controls.Tap("AdService/AdCanvas/CloseButton") || true;
    if (sight.tutorialShown) {
        controls.Release();
        if (!controls.Tap("Tutorial/Clicker")) TapLiftedButton();
        return true;
    }
    if (sight.winShown) {
        controls.Release();
        memory.campaign.Won(sight.reward);
        const int32_t next = memory.campaign.level() + 1;
        // To the menu, where the gold buys upgrades before the next level; Next when the menu
        // button is out of reach.
        if (!controls.Tap("HUD/WinScreen/MenuButton") && next <= CampaignRecord::kLevels &&
            controls.Tap("HUD/WinScreen/NextButton"))
            memory.campaign.StartLevel(next);
        memory.ForgetZone();
        return true;
    }
    if (sight.loseShown) {
        controls.Release();
        if (controls.Tap("HUD/LoseScreen/RestartButton")) {
            memory.campaign.AddDeath();
            memory.ForgetZone();
        }
    }
    return true;
}

}  // namespace game
