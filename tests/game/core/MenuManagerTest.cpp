// MenuManager: the level buttons' looks, unlocking, starting a level or survival, panels and links.
#include "tests/game/GameFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/core/MenuManager.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Prefs;
using game::MenuManager;

// Five level buttons are enough to have completed, opened and locked ones side by side, with one
// above the usual LevelMax of 4. Tests write progress to Prefs, open a menu that reads it, and
// then look at sprites, panels, the log and the store. OpenMenu replaces the world but keeps
// Prefs, so opening it again acts like coming back to the menu later. Starting a level is seen as
// a pending scene load, which the tests don't carry out.
constexpr int kButtons = 5;

// Button i is the object "L" plus i under Levels, and the refs list them in the same order, so the
// first entry of level_buttons stands for level 1. Every button begins as "locked", so other
// sprites must come from the menu.
std::string MenuScene(int levelMax) {
    std::string buttons, refs;
    for (int i = 1; i <= kButtons; ++i) {
        buttons += std::string(i > 1 ? "," : "") + R"({"name": "L)" + std::to_string(i) +
                   R"(", "components": [{"type": "UiImage", "sprite": "locked"}]})";
        refs += std::string(i > 1 ? "," : "") + R"({"ref": "Levels/L)" + std::to_string(i) + R"("})";
    }
    return R"({"objects": [
      {"name": "Links", "components": [{"type": "URLsManager", "gameURL": "https://example.com/game",
        "freeGamesURL": "https://example.com/more"}]},
      {"name": "Menu", "components": [{"type": "MenuManager", "textLoading": {"ref": "Loading"}, "not": "ScreenButton",
        "modes": {"ref": "Modes"}, "lvls": {"ref": "Levels"}, "completed": "done", "opened": "open",
        "playerInfo": {"LevelMax": )" +
           std::to_string(levelMax) + R"(}, "level_buttons": [)" + refs + R"(]}]},
      {"name": "Loading", "active": false},
      {"name": "Modes", "active": false},
      {"name": "Levels", "active": false, "children": [)" +
           buttons + R"(]}]})";
}

class MenuManagerTest : public GameFixture {
protected:
    /// A fresh menu over the store as it is; LevelMax 4 unless told otherwise.
    void OpenMenu(int levelMax = 4) {
        // Drops the previous menu together with a scene load it may have left pending, which would
        // otherwise be mistaken for a new start.
        FreshWorld();
        ASSERT_TRUE(Load(MenuScene(levelMax)));
        // The menu's start-up work has to run before its sprites, panels or record are looked at.
        Frames(1);
    }
    MenuManager& menu() { return *Get<MenuManager>("Menu"); }
    std::string Sprites() {
        std::string out;
        for (int i = 1; i <= kButtons; ++i)
            out += (i > 1 ? " " : "") + Get<engine::UiImage>("Levels/L" + std::to_string(i))->sprite;
        return out;
    }
    /// Whether the level starts; a refused one leaves no trace.
    bool Starts(int level) {
        OpenMenu();
        // Cleared after the menu has opened, so that what remains in the log comes from LoadLevel
        // alone.
        engine::Log::Clear();
        menu().LoadLevel(level);
        const bool started = world->sceneLoadPending();
        EXPECT_EQ(Find("Loading")->activeSelf(), started) << level;
        EXPECT_EQ(Logged("Level " + std::to_string(level) + " loaded"), started) << level;
        return started;
    }
};

TEST_F(MenuManagerTest, ANewPlayerSeesLevelOneOpenedAndCanStartOnlyItAndSurvival) {
    OpenMenu();
    EXPECT_EQ(Sprites(), "open locked locked locked locked");
    EXPECT_EQ(menu().playerInfo.LevelCurrent, 1);
    EXPECT_TRUE(Starts(1));
    EXPECT_FALSE(Starts(2));
    EXPECT_FALSE(Starts(4));
    // Starts cleared the log before its last, refused attempt, so an empty log means that this
    // attempt wrote nothing at all.
    EXPECT_EQ(engine::Log::Lines().size(), 0u) << "a locked level refuses silently";
}

TEST_F(MenuManagerTest, CompletedLevelsAndTheNextOneArePlayableUpToLevelMax) {
    struct Case {
        int32_t levelDone;
        const char* sprites;
        // The smaller of levelDone + 1 and LevelMax: 2 gives 3, 3 gives 4, and 4 gives 4 because 5
        // is above the limit.
        int highestStart;
    } cases[] = {
        {2, "done done open locked locked", 3},
        {3, "done done done open locked", 4},
        {4, "done done done done open", 4},  // level 5 is unlocked but above LevelMax
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt("LevelDone", c.levelDone);
        OpenMenu();
        EXPECT_EQ(Sprites(), c.sprites) << c.levelDone;
        for (int level = 1; level <= kButtons; ++level) {
            // Put back before each attempt, so that every level is judged against the same
            // progress whatever an earlier start wrote.
            Prefs::SetInt("LevelDone", c.levelDone);
            EXPECT_EQ(Starts(level), level <= c.highestStart) << c.levelDone << ": level " << level;
        }
    }
}

// 2147483647 is the largest int32_t, so working out the next level as levelDone + 1 would overflow
// there. With -3 the next level would be -2, which has no button, so even level 1 stays locked.
TEST_F(MenuManagerTest, ALevelDoneBeyondTheButtonsPaintsThemAllCompleted) {
    struct Case {
        int32_t levelDone;
        const char* sprites;
    } cases[] = {
        {kButtons - 1, "done done done done open"}, {kButtons, "done done done done done"},
        {40, "done done done done done"},           {2147483647, "done done done done done"},
        {-3, "locked locked locked locked locked"},
    };
    for (const Case& c : cases) {
        Prefs::SetInt("LevelDone", c.levelDone);
        OpenMenu();
        EXPECT_EQ(Sprites(), c.sprites) << c.levelDone;
        // Level 4 needs level 3 done. It is also the highest that LevelMax allows, so large values
        // of LevelDone pass here.
        EXPECT_EQ(Starts(4), c.levelDone >= 3) << c.levelDone;
    }
}

TEST_F(MenuManagerTest, StartingWritesTheModeAndLevelForTheGameManager) {
    Prefs::SetInt("LevelDone", 3);
    Prefs::SetInt("LevelEnded", 3);
    Prefs::SetInt("lvls", 1);
    OpenMenu();
    menu().LoadSurvival();
    // Survival is stored as level 0 with GAMEMODE 1. Reading with a default of -1 tells a written
    // 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("LevelCurrent", -1), 0);
    EXPECT_EQ(Prefs::GetInt("GAMEMODE", -1), 1);
    EXPECT_TRUE(Logged("SURVIVAL MODE ACTIVATED"));
    EXPECT_TRUE(Find("Loading")->activeSelf());
    EXPECT_TRUE(world->sceneLoadPending());

    // The store still says GAMEMODE 1 from the survival start, so the level start has to write the
    // 0 itself.
    OpenMenu();
    menu().LoadLevel(2);
    EXPECT_EQ(Prefs::GetInt("LevelCurrent", -1), 2);
    EXPECT_EQ(Prefs::GetInt("GAMEMODE", -1), 0);
    // Starting an earlier level must not lower the progress already made.
    EXPECT_EQ(Prefs::GetInt("LevelDone", -1), 3);
    EXPECT_EQ(Prefs::GetInt("LevelEnded", -1), 3);
    // The request stored above was used up when the menu opened.
    EXPECT_EQ(Prefs::GetInt("lvls", -1), 0);
}

// The request is a flag in the store: opening the menu reads it and sets it back to 0, so the
// second menu shows the mode panel instead.
TEST_F(MenuManagerTest, TheLevelListRequestOpensTheLevelPanelOnce) {
    Prefs::SetInt("lvls", 1);
    OpenMenu();
    EXPECT_TRUE(Find("Levels")->activeSelf());
    EXPECT_FALSE(Find("Modes")->activeSelf());
    EXPECT_EQ(Prefs::GetInt("lvls", -1), 0);
    OpenMenu();
    EXPECT_FALSE(Find("Levels")->activeSelf());
    EXPECT_TRUE(Find("Modes")->activeSelf());
}

TEST_F(MenuManagerTest, StartUpCreatesTheNoticeOnceAndReadsOnlyPresentKeys) {
    Prefs::SetInt("GAMEMODE", 1);
    OpenMenu();
    // Further frames after the one in OpenMenu would reveal a notice that is created again on each
    // update. The level buttons carry just an image, so they don't add to the count.
    Frames(2);
    EXPECT_EQ(world->FindObjectsOfType<engine::Button>().size(), 1u)
        << "one copy of the ScreenButton template";
    EXPECT_EQ(menu().playerInfo.GAMEMODE, 1);
    // Neither of these two keys is stored: LevelEnded keeps its default of 0 and LevelMax keeps
    // the 4 given in the scene.
    EXPECT_EQ(menu().playerInfo.LevelEnded, 0);
    EXPECT_EQ(menu().playerInfo.LevelMax, 4);
}

TEST_F(MenuManagerTest, TheLinkButtonsOpenTheGamePageAndTheFreeGamesPage) {
    OpenMenu();
    menu().OpenGameURL("ignored");
    // Despite its name, this opens the free games page, which is why two links are recorded.
    menu().ResetPlayerData();
    EXPECT_EQ(engine::Platform::Links().RecordedLinks(),
              (std::vector<std::string>{"https://example.com/game", "https://example.com/more"}));
    EXPECT_TRUE(Logged("GameURL"));
    EXPECT_TRUE(Logged("FreeGamesURL"));
    EXPECT_EQ(Prefs::GetInt("LevelDone", -1), -1) << "ResetPlayerData resets nothing";
}

}  // namespace
}  // namespace quentest
