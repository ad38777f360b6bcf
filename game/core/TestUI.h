// The testers' panel: shortcuts to any level, place, amount of gold or full stats.
#pragma once

#include "engine/core/Reflect.h"

namespace game {

/// Each method is bound to one button of the panel and acts at once, in any game state, on the
/// scene's GameManager, PlayerController, the owl "Player" or the preference store. No fields, no
/// per-frame work. Whether the panel exists at all is scene data (DevelopmentBuildOnly).
class TestUI : public engine::Behaviour {
public:
    /// Player level 35 and three companion and three baby slots; nothing saved.
    void GetMaxLevel();
    /// 100000 gold; nothing saved.
    void GetGold();
    /// Moves the owl to the village "Willages/North" (and East, South).
    void GoToNorth();
    void GoToEast();
    void GoToSouth();
    /// The mission-won path of the owl, so the win screen shows with its reward.
    void Win();
    /// Deletes every saved key, then loads the menu.
    void Reset();
    /// Wins the level with its reward and goes straight to the menu.
    void WinLevel();
    /// Marks level 15 current and ended, wins it and goes to the menu.
    void WinAllLevels();
    /// Fills food, water, energy and health to their maxima.
    void RefillStats();

    static void Reflect(engine::TypeBuilder<TestUI>& t);
};

}  // namespace game
