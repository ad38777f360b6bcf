// The upgrade window and the HUD widgets in the real game scene: where a player opens them, buying
// through the buttons, the owl menu's panes, the radar over the live world and the window bar at 16:9
// and 4:3.
#include "tests/game/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/creatures/BotController.h"
#include "game/owl/PlayerController.h"
#include "game/ui/Radar.h"
#include "game/ui/StatisticBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quentest {
namespace {

using engine::Prefs;

// Plays the real game scene through its on-screen buttons and checks the state behind them: the
// player info, the saved prefs, which windows are shown and what their labels say. SetUp loads the
// project and marks the player as a returning one; a test adds the prefs it needs and then calls
// Enter to load the scene. From there Press clicks an object by its scene path, while gm() and the
// PlayerController instance reach the live objects that the windows show or change.
class HudWidgetsSceneTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Project::Load());
        Prefs::SetInt("tutor", 1);
    }
    void Enter() {
        ASSERT_TRUE(world->LoadSceneNow("game")) << engine::Log::Lines().back().text;
        Frames(1);
    }
    game::GameManager& gm() { return *game::GameManager::Instance; }
    // True when the object and all its parents are on, so a window under a closed parent counts as
    // not shown. The result of Find is used directly, so the path must exist in the scene.
    bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
};

TEST_F(HudWidgetsSceneTest, ThePauseScreenOpensTheUpgradeWindowAndItsButtonsBuy) {
    Enter();
    // Pays for exactly two food upgrades: the purchases below end at food level 2 with a balance
    // of 0.
    gm().playerInfo.xpCurrency = 300;
    ASSERT_TRUE(Press("HUD/GameScreen/PauseButton"));
    ASSERT_TRUE(Press("HUD/PauseScreen/UpgradesButton"));
    EXPECT_TRUE(Shown("Windows/UpgradeWindow"));
    EXPECT_EQ(gm().gameState, game::GameState::Pause);
    ASSERT_TRUE(Press("Windows/UpgradeWindow/FoodRow/BuyButton"));
    ASSERT_TRUE(Press("Windows/UpgradeWindow/FoodRow/BuyButton"));
    EXPECT_EQ(gm().playerInfo.PFOOD, 2);
    EXPECT_EQ(gm().playerInfo.xpCurrency, 0);
    // The default of -1 can't be mistaken for a level, so a purchase that was never saved fails
    // here.
    EXPECT_EQ(Prefs::GetInt("foodLvl", -1), 2);
    // The owl's maximum waits for the next level.
    EXPECT_EQ(game::PlayerController::Instance->foodMax, 100);
    ASSERT_TRUE(Press("Windows/BackButton"));
    EXPECT_FALSE(Shown("Windows/UpgradeWindow"));
    EXPECT_TRUE(Shown("HUD/PauseScreen"));
}

TEST_F(HudWidgetsSceneTest, TheOwlMenusUpgradesButtonOpensTheWindowToo) {
    Enter();
    ASSERT_TRUE(Press("HUD/GameScreen/GameMenu/WhaleMenu"));
    ASSERT_TRUE(Press("HUD/GameScreen/GameMenu/Window/UpgradesButton"));
    EXPECT_TRUE(Shown("Windows/UpgradeWindow"));
}

TEST_F(HudWidgetsSceneTest, TheOwlMenuShowsTheParametersTheMissionAndTheFlockAddedWhileItIsOpen) {
    Prefs::SetInt("LevelCurrent", 2);
    Enter();
    const std::string window = "HUD/GameScreen/GameMenu/Window/";
    // Looks the label up on each call and returns a copy of its text, so the same path gives the
    // new value after the menu is reopened.
    const auto text = [&](const std::string& path) { return Get<engine::UiText>(window + path)->text; };
    game::PlayerController& owl = *game::PlayerController::Instance;
    // The values go in before the menu is opened, because the labels are filled at that moment.
    // Water at 0 checks that an empty stat is still written as a number.
    gm().playerInfo.PLEVEL = 6;
    owl.healthCurrent = 72;
    owl.waterCurrent = 0;
    ASSERT_TRUE(Press("HUD/GameScreen/GameMenu/WhaleMenu"));
    EXPECT_EQ(text("Parameters/Level"), "Level: 6");
    EXPECT_EQ(text("Parameters/Health"), "Health: 72");
    EXPECT_EQ(text("Parameters/Water"), "Water: 0");
    EXPECT_EQ(text("MissionTitle"), "Kill a rabbit");
    // Reopening reads the values again.
    owl.healthCurrent = 40;
    ASSERT_TRUE(Press(window + "CloseButton"));
    ASSERT_TRUE(Press("HUD/GameScreen/GameMenu/WhaleMenu"));
    EXPECT_EQ(text("Parameters/Health"), "Health: 40");

    // The recruiting trigger tells only the statistics panel; the open menu follows it.
    EXPECT_TRUE(Shown(window + "Flock/HerdMessage"));
    // Each counter is raised first and the panel told second, as the panel's calls carry no number
    // themselves. One ally lights Owl1 and leaves Owl2 off; one child lights Baby1.
    auto& panel = *Get<game::StatisticBox>("Windows/StatisticsPanel");
    ++gm().playerInfo.MyAlly;
    panel.AddToHerd();
    ++gm().playerInfo.MyChildren;
    panel.AddToBreed();
    Frames(1);
    EXPECT_FALSE(Shown(window + "Flock/HerdMessage"));
    EXPECT_TRUE(Shown(window + "Flock/Herd/Owl1"));
    EXPECT_FALSE(Shown(window + "Flock/Herd/Owl2"));
    EXPECT_FALSE(Shown(window + "Flock/BreedMessage"));
    EXPECT_TRUE(Shown(window + "Flock/Breed/Baby1"));
    // Looks at the icon's own switch, since the statistics panel was never opened in this test.
    EXPECT_TRUE(Find("Windows/StatisticsPanel/Herd/Owl1")->activeSelf());
}

TEST_F(HudWidgetsSceneTest, TheStatsAndMapButtonsOpenTheirPanels) {
    Enter();
    ASSERT_TRUE(Press("HUD/GameScreen/HudWidgets/StatsButton"));
    EXPECT_TRUE(Shown("Windows/StatisticsPanel"));
    ASSERT_TRUE(Press("Windows/StatisticsPanel/CloseButton"));
    ASSERT_TRUE(Press("HUD/GameScreen/HudWidgets/MapButton"));
    EXPECT_TRUE(Shown("Windows/MapPanel"));
    EXPECT_FALSE(Shown("Windows/StatisticsPanel"));
}

TEST_F(HudWidgetsSceneTest, TheRadarHasABlipForEveryCreatureTheOwlTracksAndShowsTheNearOnes) {
    Enter();
    // Held by reference, so the wait below sees the list change from frame to frame.
    const auto& animals = game::PlayerController::Instance->animals;
    // The owl tracks what the last spawn point to try a creation counted: the eagle points' birds at the
    // start, the ground animals once a ground point near the owl has had a draw that makes one.
    const auto tracksAGroundAnimal = [&] {
        // Entries can be null and are skipped before their components are asked for.
        return std::any_of(animals.begin(), animals.end(), [](const auto& a) {
            return a && a->template GetComponent<game::BotController>();
        });
    };
    // Stops at the first ground animal and waits 600 frames at most. The frame after the loop
    // gives the radar a turn with the list as it then stands.
    for (int frame = 0; frame < 600 && !tracksAGroundAnimal(); ++frame) Frames(1);
    Frames(1);
    const auto& radar = *Get<game::Radar>("HUD/GameScreen/HudWidgets/Radar/Disc");
    ASSERT_FALSE(animals.empty());
    EXPECT_GE(radar.gr.size(), animals.size());
    int shown = 0;
    // A blip stays in the list while it is hidden, so being shown is judged by an alpha above 0.
    for (const auto& blip : radar.gr) shown += blip->GetComponent<engine::UiImage>()->color.a > 0 ? 1 : 0;
    EXPECT_GT(shown, 0);
}

TEST_F(HudWidgetsSceneTest, TheWindowBarSpreadsToTheScreensAspect) {
    const struct {
        int width, height;
        float x;
    } screens[] = {{1280, 720, -440}, {960, 720, -330}};
    for (const auto& s : screens) {
        FreshWorld();
        // The size is set before the scene loads, so the bar is laid out for this screen from its
        // first frame.
        engine::Screen::SetSize(s.width, s.height);
        Enter();
        EXPECT_NEAR(Get<engine::RectTransform>("Windows/BackButton")->anchoredPosition.x, s.x, 1e-3)
            << s.width;
    }
}

}  // namespace
}  // namespace quentest
