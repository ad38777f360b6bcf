// GameManager: reading and writing progress, states, the win and loss flows, level exits, the HUD.
#include "tests/game/GameFixture.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/HoltAdsManager.h"
#include "game/core/IfYouBuyItIGiveYouMoney.h"
#include "game/core/Saturating.h"
#include "game/missions/TutorialController.h"
#include "game/owl/PlayerController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <unistd.h>

namespace quentest {
namespace {

using engine::Prefs;
using engine::Time;
using game::GameManager;
using game::GameState;

// Puts integers into the preference store, loads a small scene around GameManager and checks what
// comes out: the player data, the owl's maxima, the screens, the time scale and the store itself.
// Values have to be stored before LoadScene, or be followed by another LoadPlayerData, to be seen.
// Several tests loop over cases in one process, so they clear or overwrite what the case before
// them saved.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// GameManager finds its screens, texts and tutorial through the refs, so renaming an object here
// means changing its ref and the paths in the tests. Win, Lose and Tutorial start inactive, which
// lets a test see that the code switched them on.
const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Ads", "components": [{"type": "HoltAdsManager"}],
   "children": [{"name": "AdCanvas", "children": [{"name": "FakeMessageText", "components": [{"type": "UiText"}]}]}]},
  {"name": "SoundPool", "components": [{"type": "Sounder"}]},
  {"name": "GameManager", "components": [
    {"type": "GameManager", "screenGame": {"ref": "Screens/Game"}, "screenWin": {"ref": "Screens/Win"},
     "screenLose": {"ref": "Screens/Lose"}, "win_gold": {"ref": "Screens/Win/Reward"},
     "CurrencyText": {"ref": "Hud/Gold"}, "xpBar": {"ref": "Hud/Xp"}, "totObj": {"ref": "Tutorial"}},
    {"type": "PlayerController"},
    {"type": "IfYouBuyItIGiveYouMoney"}]},
  {"name": "Screens", "children": [{"name": "Game"},
    {"name": "Win", "active": false, "children": [{"name": "Reward", "components": [{"type": "UiText"}]}]},
    {"name": "Lose", "active": false}]},
  {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
    {"name": "Gold", "components": [{"type": "UiText"}]},
    {"name": "Xp", "components": [{"type": "UiImage", "imageType": "Filled"}]}]},
  {"name": "Tutorial", "active": false, "components": [{"type": "TutorialController",
    "arrow_values": [[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],
                     [0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]],
    "popup_positions": [[0, 0], [0, 0]]}]}
]})";

class GameManagerTest : public GameFixture {
protected:
    /// Loads the scene as a returning player (tutorial done) unless the store says otherwise.
    void LoadScene(bool tutorialDone = true) {
        // With false the key is left alone instead of being set to 0, so a test can start from a
        // store that has no such key.
        if (tutorialDone) Prefs::SetInt("tutor", 1);
        ASSERT_TRUE(Load(kScene));
    }
    // Can be used only once LoadScene has created the manager.
    GameManager& gm() { return *GameManager::Instance; }
    game::PlayerController& owl() { return *Find("GameManager")->GetComponent<game::PlayerController>(); }
    bool Shown(const std::string& path) { return Find(path)->activeSelf(); }
    bool FakeAdShown() { return Find("Ads/AdCanvas")->activeSelf(); }
};

TEST_F(GameManagerTest, EmptyStoreGivesDefaultsMaximaOfHundredAndTheTutorialPaused) {
    LoadScene(false);
    const GameManager::PlayerData& p = gm().playerInfo;
    EXPECT_EQ(p.LevelCurrent, 0);
    EXPECT_EQ(p.PLEVEL, 1);
    // No upgrade has been bought yet, which is why every maximum below is the base value of 100.
    EXPECT_EQ(p.PHEALTH + p.PENERGY + p.PFOOD + p.PWATER, 0);
    EXPECT_EQ(gm().tutor, 0);
    for (int32_t maximum : {owl().healthMax, owl().energyMax, owl().foodMax, owl().waterMax})
        EXPECT_EQ(maximum, 100);
    EXPECT_EQ(owl().healthCurrent, 100);
    EXPECT_EQ(gm().gameState, GameState::Pause);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Shown("Tutorial"));
    EXPECT_FALSE(gm().loading);
}

TEST_F(GameManagerTest, ReturningPlayerStartsPlayingAndReadsEveryKey) {
    // LoadScene adds "tutor" to the store later, but this map stays as it is and can be compared
    // with the fields read back.
    const std::map<std::string, int32_t> stored = {
        {"LevelDone", 6},    {"LevelCurrent", 7}, {"LevelEnded", 6},  {"GAMEMODE", 1}, {"XP", 55},
        {"PLEVEL", 4},       {"allyAmount", 2},   {"childAmount", 3}, {"MyAlly", 5},   {"MyChildren", 8},
        {"xpCurrency", 900}, {"healthLvl", 1},    {"agilityLvl", 2},  {"foodLvl", 3},  {"waterLvl", 4}};
    for (const auto& [key, value] : stored) Prefs::SetInt(key, value);
    LoadScene();
    const GameManager::PlayerData& p = gm().playerInfo;
    // Building a map under the same keys makes one comparison cover all fields, and a failure
    // prints the key that differs. Note that agilityLvl belongs to PENERGY.
    const std::map<std::string, int32_t> read = {{"LevelDone", p.LevelDone},
                                                 {"LevelCurrent", p.LevelCurrent},
                                                 {"LevelEnded", p.LevelEnded},
                                                 {"GAMEMODE", p.GameMode},
                                                 {"XP", p.XP},
                                                 {"PLEVEL", p.PLEVEL},
                                                 {"allyAmount", p.allyAmount},
                                                 {"childAmount", p.childAmount},
                                                 {"MyAlly", p.MyAlly},
                                                 {"MyChildren", p.MyChildren},
                                                 {"xpCurrency", p.xpCurrency},
                                                 {"healthLvl", p.PHEALTH},
                                                 {"agilityLvl", p.PENERGY},
                                                 {"foodLvl", p.PFOOD},
                                                 {"waterLvl", p.PWATER}};
    EXPECT_EQ(read, stored);
    EXPECT_EQ(gm().gameState, GameState::Play);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Shown("Tutorial"));
    // Each maximum is 100 * (level + 1): healthLvl 1 gives 200 and waterLvl 4 gives 500. The four
    // levels differ, so two swapped keys would show.
    EXPECT_EQ(owl().healthMax, 200);
    EXPECT_EQ(owl().energyMax, 300);
    EXPECT_EQ(owl().foodMax, 400);
    EXPECT_EQ(owl().waterMax, 500);
}

TEST_F(GameManagerTest, LevelEndedAndGameModeKeepZeroWhenAbsent) {
    LoadScene();
    EXPECT_EQ(gm().playerInfo.LevelEnded, 0);
    EXPECT_EQ(gm().playerInfo.GameMode, 0);
}

TEST_F(GameManagerTest, MaximaFollowUpgradeLevelsAndStaySafeForAnyStoredLevel) {
    struct Case {
        // The level counts as 0 to 10 in the formula 100 * (level + 1). Level 3 gives 400, 11 is
        // treated as 10 and gives 1100, and -1 is treated as 0 and gives 100. The two extremes
        // show that nothing overflows.
        int32_t level, maximum;
    } cases[] = {{0, 100}, {3, 400}, {10, 1100}, {11, 1100}, {kMax, 1100}, {-1, 100}, {kMin, 100}};
    LoadScene();
    for (const Case& c : cases) {
        for (const char* key : {"healthLvl", "agilityLvl", "foodLvl", "waterLvl"})
            Prefs::SetInt(key, c.level);
        // Reads the store again without reloading the scene, so one load serves all cases.
        gm().LoadPlayerData();
        EXPECT_EQ(owl().healthMax, c.maximum) << c.level;
        EXPECT_EQ(owl().energyMax, c.maximum) << c.level;
        EXPECT_EQ(owl().foodMax, c.maximum) << c.level;
        EXPECT_EQ(owl().waterMax, c.maximum) << c.level;
        // Loading also refills the current value to the new maximum.
        EXPECT_EQ(owl().waterCurrent, c.maximum) << c.level;
        EXPECT_EQ(gm().playerInfo.PHEALTH, c.level) << "the stored level itself is kept as it is";
    }
}

TEST_F(GameManagerTest, SavePlayerDataWritesFourteenKeysButNeverTheGameMode) {
    LoadScene();
    // Removes the "tutor" key that LoadScene wrote, so that the store afterwards holds nothing but
    // what SavePlayerData puts there.
    Prefs::DeleteAll();
    GameManager::PlayerData& p = gm().playerInfo;
    // Fifteen different values, given in the order the fields are declared. Any swapped pair shows
    // up in the comparison, and 25 must not appear in the store at all.
    p = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    gm().SavePlayerData();
    const std::map<std::string, int32_t> expected = {
        {"XP", 11},         {"PLEVEL", 12},       {"healthLvl", 13},  {"agilityLvl", 14}, {"foodLvl", 15},
        {"waterLvl", 16},   {"MyAlly", 17},       {"MyChildren", 18}, {"allyAmount", 19}, {"childAmount", 20},
        {"xpCurrency", 21}, {"LevelCurrent", 22}, {"LevelEnded", 23}, {"LevelDone", 24}};
    // Comparing the whole store also catches a key too many, not just a wrong value.
    EXPECT_EQ(Prefs::All(), expected);
}

TEST_F(GameManagerTest, ChangeStateTakesTheFourNamesExactlyAndWarnsOnAnythingElse) {
    struct Case {
        const char* name;
        GameState state;
        float timeScale;
        // The order of the cases matters: an unknown name leaves the state alone, so the last two
        // expect the Lose set by the case before them. "play" fails because upper and lower case
        // are told apart.
        int warnings;
    } cases[] = {{"Pause", GameState::Pause, 0, 0}, {"Play", GameState::Play, 1, 0},
                 {"Win", GameState::Win, 0, 0},     {"Lose", GameState::Lose, 0, 0},
                 {"play", GameState::Lose, 0, 1},   {"", GameState::Lose, 0, 1}};
    LoadScene();
    for (const Case& c : cases) {
        // Makes the warning count below that of this case alone.
        engine::Log::Clear();
        gm().ChangeState(c.name);
        EXPECT_EQ(gm().gameState, c.state) << c.name;
        EXPECT_EQ(Time::timeScale(), c.timeScale) << c.name;
        EXPECT_EQ(CountLogged("STATE NOT FOUND!"), c.warnings) << c.name;
    }
}

TEST_F(GameManagerTest, WinPaysTheLevelAdvancesTheChainSavesAndShowsTheWinScreen) {
    struct Case {
        int32_t levelCurrent, levelDone;
        // The reward is 100 times the level, so level 5 pays 500. The next level is one higher but
        // stops at 15. LevelDone rises by one only when the level played is above it: 14 becomes
        // 15 after level 15, while 7 stays 7 after level 3.
        int32_t reward, nextLevel, nextDone;
    } cases[] = {
        {1, 0, 100, 2, 1},               // the first level
        {15, 14, 1500, 15, 15},          // the last level stays
        {3, 7, 300, 4, 7},               // replaying an earlier level leaves LevelDone
        {5, 1, 500, 6, 2},               // LevelDone grows by one step only
        {0, 0, 0, 1, 0},                 // survival, reachable from the debug panel
        {kMax, kMax, kMax, kMax, kMax},  // a stored value this large saturates
    };
    for (const Case& c : cases) {
        // Win saves its results, so the store is emptied before each case.
        Prefs::DeleteAll();
        Prefs::SetInt("LevelCurrent", c.levelCurrent);
        Prefs::SetInt("LevelDone", c.levelDone);
        // Starting amounts other than zero show that the reward is added and does not replace
        // them: the first level leaves 140 gold and 107 experience.
        Prefs::SetInt("xpCurrency", 40);
        Prefs::SetInt("XP", 7);
        LoadScene();
        gm().Win();
        const GameManager::PlayerData& p = gm().playerInfo;
        EXPECT_EQ(Find("Screens/Win/Reward")->GetComponent<engine::UiText>()->text, std::to_string(c.reward));
        // Holds the level just won, although LevelCurrent has already moved on to the next.
        EXPECT_EQ(p.LevelEnded, c.levelCurrent);
        // With a reward of kMax a plain sum would overflow, so the expected value saturates as
        // well.
        EXPECT_EQ(p.xpCurrency, game::SaturatingAdd(40, c.reward));
        EXPECT_EQ(p.XP, game::SaturatingAdd(7, c.reward));
        EXPECT_EQ(Prefs::GetInt("LevelCurrent", -1), c.nextLevel) << c.levelCurrent;
        EXPECT_EQ(Prefs::GetInt("LevelDone", -1), c.nextDone) << c.levelCurrent;
        EXPECT_EQ(Prefs::GetInt("xpCurrency", -1), p.xpCurrency);
        EXPECT_EQ(gm().gameState, GameState::Win);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_FALSE(Shown("Screens/Game"));
        EXPECT_TRUE(Shown("Screens/Win"));
        EXPECT_TRUE(FakeAdShown()) << "a win asks for an interstitial";
    }
}

TEST_F(GameManagerTest, LoseShowsTheLoseScreenAndKeepsTheStoreAsItWas) {
    Prefs::SetInt("LevelCurrent", 4);
    LoadScene();
    // Taken after the load, because LoadScene itself writes to the store and only changes made by
    // Lose should count.
    const auto before = Prefs::All();
    gm().Lose();
    EXPECT_EQ(gm().gameState, GameState::Lose);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Logged("Lose"));
    EXPECT_FALSE(Shown("Screens/Game"));
    EXPECT_TRUE(Shown("Screens/Lose"));
    EXPECT_TRUE(FakeAdShown());
    EXPECT_EQ(Prefs::All(), before);
}

TEST_F(GameManagerTest, LevelExitsSaveTheLevelToPlayAndLoadOnceHoweverOftenPressed) {
    struct Case {
        void (GameManager::*exit)();
        const char* name;
        // LevelRestartWin goes back one level because a win has already moved on: 4 is saved as 3.
        // Level 15 stays, since winning it does not advance, and kMin stays because subtracting
        // one would overflow.
        int32_t levelCurrent, saved;
    } cases[] = {{&GameManager::LevelRestart, "LevelRestart", 4, 4},
                 {&GameManager::LevelNext, "LevelNext", 4, 4},
                 {&GameManager::LevelRestartWin, "LevelRestartWin", 4, 3},
                 {&GameManager::LevelRestartWin, "LevelRestartWin", 15, 15},
                 {&GameManager::LevelRestartWin, "LevelRestartWin", kMin, kMin}};
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt("LevelCurrent", c.levelCurrent);
        LoadScene();
        // Sets only the state and stops time. Unlike Win() it does not advance the level, so
        // LevelNext is expected to keep 4.
        gm().ChangeState("Win");
        for (int press = 0; press < 3; ++press) {
            // Closes the advertisement of the previous press, so that the check below proves this
            // press asked for a new one.
            game::HoltAdsManager::Instance->CloseFakeAd();
            (gm().*c.exit)();
            EXPECT_TRUE(FakeAdShown()) << c.name << ": every press asks for an interstitial";
        }
        EXPECT_TRUE(gm().loading);
        // No frame has run since the presses, so the load is still waiting and the old scene can
        // be inspected.
        EXPECT_TRUE(world->sceneLoadPending());
        // Three presses of LevelRestartWin from level 4 must give 3, not 1: only the first may
        // change the level.
        EXPECT_EQ(gm().playerInfo.LevelCurrent, c.saved) << c.name << " " << c.levelCurrent;
        EXPECT_EQ(Prefs::GetInt("LevelCurrent", -1), c.saved) << c.name << " " << c.levelCurrent;
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(GameManagerTest, LoadMenuRemembersWhetherToOpenTheLevelListAndSaves) {
    struct Case {
        // Any value other than 0, negative ones included, is stored as 1.
        int lvls, stored;
    } cases[] = {{5, 1}, {1, 1}, {-2, 1}, {0, 0}};
    for (const Case& c : cases) {
        LoadScene();
        gm().ChangeState("Lose");
        // Changed only in memory, so finding 321 in the store shows that LoadMenu saved the player
        // data.
        gm().playerInfo.xpCurrency = 321;
        gm().LoadMenu(c.lvls);
        EXPECT_EQ(Prefs::GetInt("lvls", -1), c.stored) << c.lvls;
        EXPECT_EQ(Prefs::GetInt("xpCurrency", -1), 321);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_TRUE(world->sceneLoadPending());
        EXPECT_FALSE(FakeAdShown()) << "leaving for the menu shows no advertisement";
    }
}

TEST_F(GameManagerTest, SaveTutorPaysTheGiftOncePerInstallAndOnlyWhenEnabled) {
    struct Case {
        bool giftEnabled;
        int32_t moneyBefore;
        // The gift adds 100000 gold to the 50 in the store and sets "money" to 100. A store that
        // already has 100 there gets nothing more, and neither does one with the gift switched
        // off.
        int32_t goldAfter, moneyAfter;
    } cases[] = {{true, 0, 100050, 100}, {true, 100, 50, 100}, {false, 0, 50, 0}};
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::string dir =
        std::filesystem::temp_directory_path() / ("quen-savetutor-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir);
        // Each case gets a store in an empty folder, standing for a new install. The store is
        // closed before another is opened.
        Prefs::Close();
        Prefs::Open(dir);
        // For 0 the key is not written at all, as on a first start.
        if (c.moneyBefore) Prefs::SetInt("money", c.moneyBefore);
        Prefs::SetInt("xpCurrency", 50);
        LoadScene();
        Find("GameManager")->GetComponent<game::IfYouBuyItIGiveYouMoney>()->SetEnabled(c.giftEnabled);
        gm().SaveTutor();
        EXPECT_EQ(Prefs::GetInt("tutor", 0), 1);
        EXPECT_EQ(gm().playerInfo.xpCurrency, c.goldAfter);
        EXPECT_EQ(Prefs::GetInt("money", 0), c.moneyAfter);
        EXPECT_EQ(Prefs::GetInt("xpCurrency", 0), 50)
            << "the gift reaches the store with the next SavePlayerData";
        std::string saved, error;
        // Reads the file itself, because Prefs::GetInt would not tell whether the value had
        // reached the disk.
        ASSERT_TRUE(engine::Assets::ReadText(Prefs::FilePath(), saved, error)) << error;
        EXPECT_EQ(engine::Json::parse(saved).value("tutor", 0), 1)
            << "SaveTutor writes the store to disk at once";
    }
    // The store is closed before its folder is deleted.
    Prefs::Close();
    std::filesystem::remove_all(dir);
}

TEST_F(GameManagerTest, HudShowsGoldAndExperienceInEveryState) {
    struct Case {
        int32_t xp, level;
        // A full bar takes 200 * (level + 1) experience: 200 of 400 fills half at level 1, and 300
        // of 600 at level 2. The fill stays within 0 and 1, also at level -1, where the divisor is
        // 0 and the sign of the experience decides. For kMax the product does not fit 32 bits, and
        // the ratio is about 1/200.
        float fill;
    } cases[] = {{0, 1, 0},      {200, 1, 0.5f}, {400, 1, 1}, {900, 1, 1},
                 {300, 2, 0.5f}, {5, -1, 1},     {-5, -1, 0}, {kMax, kMax, 0.005f}};
    LoadScene();
    // Stops game time, so the values below show that the HUD is updated at time scale 0 too.
    gm().ChangeState("Pause");
    for (const Case& c : cases) {
        gm().playerInfo.XP = c.xp;
        gm().playerInfo.PLEVEL = c.level;
        gm().playerInfo.xpCurrency = c.xp;
        Frames(1);
        EXPECT_NEAR(Find("Hud/Xp")->GetComponent<engine::UiImage>()->fillAmount(), c.fill, 1e-4)
            << c.xp << "/" << c.level;
        EXPECT_EQ(Find("Hud/Gold")->GetComponent<engine::UiText>()->text, std::to_string(c.xp));
    }
}

TEST_F(GameManagerTest, JoystickAxesAreCopiedEveryFrameOverSetJoy) {
    LoadScene();
    auto horizontal = std::make_shared<engine::VirtualAxis>("Horizontal");
    auto vertical = std::make_shared<engine::VirtualAxis>("Vertical");
    engine::VirtualInput::RegisterAxis(horizontal);
    engine::VirtualInput::RegisterAxis(vertical);
    horizontal->SetValue(0.5f);
    vertical->SetValue(-1);
    // Takes effect at once, but lasts only until the next frame copies the axes over it. The
    // values differ from those of the axes, so the checks can tell the two sources apart.
    gm().SetJoy({0.25f, 0.25f});
    EXPECT_EQ(gm().JoyPos, engine::Vector2(0.25f, 0.25f));
    Frames(1);
    EXPECT_EQ(gm().JoyPos, engine::Vector2(0.5f, -1));
}

}  // namespace
}  // namespace quentest
