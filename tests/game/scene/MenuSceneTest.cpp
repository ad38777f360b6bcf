// The real menu scene: its panels, its sixteen level buttons and their bindings, its links.
#include "tests/game/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UiImage.h"
#include "game/core/HoltAdsManager.h"
#include "game/core/MenuManager.h"
#include "game/core/URLsManager.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Prefs;

// Clicks through the real menu scene and checks that its panels, level buttons and links agree
// with the saved progress. Progress goes in through the LevelDone pref, set before OpenMenu loads
// the scene; a started level comes out as the LevelCurrent pref and the name of the scene now
// loaded. OpenMenu builds a new world on each call, so one test can run several cases in a row.
class MenuSceneTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_TRUE(engine::Project::Load()); }
    void OpenMenu() {
        FreshWorld();
        ASSERT_TRUE(world->LoadSceneNow("menu"));
        Frames(2);
    }
    game::MenuManager& Menu() { return *Get<game::MenuManager>("MenuManager"); }
};

TEST_F(MenuSceneTest, ItOpensOnTheModesWithSixteenButtonsTheAdServiceAndTheLinks) {
    OpenMenu();
    EXPECT_TRUE(Find("Canvas/Modes")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Levels")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Loading")->activeSelf());
    ASSERT_EQ(Menu().level_buttons.size(), 16u);
    // One less than the number of buttons: the sixteenth has no mission behind it.
    EXPECT_EQ(Menu().playerInfo.LevelMax, 15);
    for (size_t i = 0; i < 16; ++i) {
        // Compares the objects themselves, so two swapped bindings fail even where their pictures
        // are the same. Entry 0 must be Level1, entry 15 Level16.
        EXPECT_EQ(Menu().level_buttons[i].get(),
                  Get<engine::UiImage>("Canvas/Levels/Level" + std::to_string(i + 1)));
        // With nothing won yet, the first level alone is open.
        EXPECT_EQ(Menu().level_buttons[i]->sprite, i == 0 ? "circle" : "ring") << i;
    }
    EXPECT_NE(game::HoltAdsManager::Instance.get(), nullptr);
    ASSERT_NE(game::URLsManager::instance.get(), nullptr);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(MenuSceneTest, LockedLevelsShowALockAndWonLevelsATick) {
    // A level up to levelDone is ticked, the next one is open and later ones are locked: with 3
    // won, level 3 has the tick, 4 has neither mark and 5 has the lock.
    struct Case {
        int levelDone, level;
        bool locked, done;
    } cases[] = {
        {0, 1, false, false}, {0, 2, true, false},   {3, 3, false, true},   {3, 4, false, false},
        {3, 5, true, false},  {15, 15, false, true}, {15, 16, true, false},  // beyond the last mission level,
                                                                             // though the one before is won
    };
    for (const Case& c : cases) {
        Prefs::SetInt("LevelDone", c.levelDone);
        OpenMenu();
        ASSERT_TRUE(Press("Canvas/Modes/MissionsButton"));
        const std::string button = "Canvas/Levels/Level" + std::to_string(c.level);
        EXPECT_EQ(Find(button + "/Lock")->activeSelf(), c.locked) << c.levelDone << ", level " << c.level;
        EXPECT_EQ(Find(button + "/Done")->activeSelf(), c.done) << c.levelDone << ", level " << c.level;
    }
}

TEST_F(MenuSceneTest, EveryLevelButtonStartsItsOwnLevelOnceUnlocked) {
    // The first, a middle and the last mission level; with 15 won they are all open. Each start
    // leaves the menu, so it is opened again for the next.
    for (int level : {1, 9, 15}) {
        Prefs::SetInt("LevelDone", 15);
        OpenMenu();
        ASSERT_TRUE(Press("Canvas/Modes/MissionsButton"));
        ASSERT_TRUE(Press("Canvas/Levels/Level" + std::to_string(level)));
        EXPECT_EQ(Prefs::GetInt("LevelCurrent", -1), level);
        EXPECT_EQ(world->sceneName(), "game") << level;
    }
    Prefs::SetInt("LevelDone", 15);
    OpenMenu();
    ASSERT_TRUE(Press("Canvas/Modes/MissionsButton"));
    // The button has the sprite of an open level and accepts the press, yet the scene must stay
    // the menu.
    EXPECT_EQ(Get<engine::UiImage>("Canvas/Levels/Level16")->sprite, "circle");
    ASSERT_TRUE(Press("Canvas/Levels/Level16"));
    EXPECT_EQ(world->sceneName(), "menu") << "there is no level 16 to start";
}

TEST_F(MenuSceneTest, TheBackButtonAndTheLinkButtonsWork) {
    OpenMenu();
    ASSERT_TRUE(Press("Canvas/Modes/MissionsButton"));
    ASSERT_TRUE(Press("Canvas/Levels/BackButton"));
    EXPECT_TRUE(Find("Canvas/Modes")->activeSelf());
    ASSERT_TRUE(Press("Canvas/GamePageButton"));
    ASSERT_TRUE(Press("Canvas/MoreGamesButton"));
    const auto& links = engine::Platform::Links().RecordedLinks();
    // The links are kept in the order of the clicks, and the count is asserted first because both
    // entries are indexed below.
    ASSERT_EQ(links.size(), 2u);
    // The store link opens the store's web page on a desktop.
    EXPECT_EQ(links[0], "https://play.google.com/store/apps/details?id=com.brackenholt.quenmoor");
    EXPECT_EQ(links[1], game::URLsManager::instance->freeGamesURL);
}

}  // namespace
}  // namespace quentest
