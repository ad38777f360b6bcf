// PlayerController: creation, the per-frame order, hunger and thirst, levels, death and the ad timer.
#include "tests/game/GameFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/FadeRed.h"
#include "game/core/GameManager.h"
#include "game/core/HoltAdsManager.h"
#include "game/core/Sounder.h"
#include "game/owl/PlayerController.h"

#include <gtest/gtest.h>

#include <limits>

namespace quentest {
namespace {

using engine::Prefs;
using engine::Vector3;
using game::GameManager;
using game::PlayerController;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The values are chosen to be told apart from defaults: a turned and shifted start, a forward
// probe with a z scale of 2, and two objects tagged Animal for the controller to find. Energy has
// no Animator, so the low warnings concern health, food and water.
const char* kScene = R"({"objects": [
  {"name": "Ads", "components": [{"type": "HoltAdsManager"}], "children": [{"name": "AdCanvas"}]},
  {"name": "SoundPool", "components": [{"type": "Sounder"}]},
  {"name": "GameManager", "components": [
    {"type": "GameManager"},
    {"type": "PlayerController", "player": {"ref": "Player"}, "stPos": {"ref": "Start"},
     "trForward": {"ref": "Player/trforward"}, "runSpeed": 6, "move": {"ref": "Player/Wing"},
     "barHealth": {"ref": "Hud/Health"}, "barEnergy": {"ref": "Hud/Energy"}, "barFood": {"ref": "Hud/Food"},
     "barWater": {"ref": "Hud/Water"}, "inHp": {"ref": "Hud/Health"}, "inFd": {"ref": "Hud/Food"},
     "inWt": {"ref": "Hud/Water"}, "counterLEVEL": {"ref": "Hud/Level"}, "FadeDeath": {"ref": "Death"}}]},
  {"name": "Start", "transform": {"position": [5, 10, -3], "rotation": [0, 90, 0]}},
  {"name": "Player", "tag": "Player", "components": [{"type": "Rigidbody"}, {"type": "SphereCollider"}], "children": [
    {"name": "trforward", "transform": {"scale": [1, 1, 2]}},
    {"name": "MeshPlayer", "components": [{"type": "Animation", "model": "Owl"}]},
    {"name": "Wing", "components": [{"type": "AudioSource", "playOnAwake": false}]}]},
  {"name": "Hud", "children": [
    {"name": "Health", "components": [{"type": "UiImage", "imageType": "Filled"}, {"type": "Animator", "graph": "StatBar"}]},
    {"name": "Energy", "components": [{"type": "UiImage", "imageType": "Filled"}]},
    {"name": "Food", "components": [{"type": "UiImage", "imageType": "Filled"}, {"type": "Animator", "graph": "StatBar"}]},
    {"name": "Water", "components": [{"type": "UiImage", "imageType": "Filled"}, {"type": "Animator", "graph": "StatBar"}]},
    {"name": "Level", "components": [{"type": "UiText"}]}]},
  {"name": "FadeRed", "components": [{"type": "UiImage"}, {"type": "FadeRed", "intensity": 0.5, "speed": 1}]},
  {"name": "Death", "components": [{"type": "UiImage", "enabled": false}, {"type": "FadeRed", "intensity": 1, "speed": 0.5}]},
  {"name": "Rabbit", "tag": "Animal"},
  {"name": "Rat", "tag": "Animal"}
]})";

class PlayerControllerTest : public GameFixture {
protected:
    /// A returning player (no tutorial) in a mission level unless told otherwise.
    void LoadOwl(int levelCurrent = 3, int gameMode = 0) {
        // These go in before the load because the starting mode and level are taken from the
        // preferences.
        Prefs::SetInt("tutor", 1);
        Prefs::SetInt("LevelCurrent", levelCurrent);
        Prefs::SetInt("GAMEMODE", gameMode);
        ASSERT_TRUE(Load(kScene));
        Frames(1);
    }
    PlayerController& owl() { return *Get<PlayerController>("GameManager"); }
    GameManager::PlayerData& info() { return GameManager::Instance->playerInfo; }
    bool Low(const char* bar) { return Get<engine::Animator>(std::string("Hud/") + bar)->GetBool("LOW"); }
    float Fill(const char* bar) { return Get<engine::UiImage>(std::string("Hud/") + bar)->fillAmount(); }
    bool RedFlashing() { return Get<game::FadeRed>("FadeRed")->on; }
    Vector3 PlayerPosition() { return Find("Player")->transform().position(); }
    bool FakeAdShown() { return Find("Ads/AdCanvas")->activeSelf(); }
};

TEST_F(PlayerControllerTest, CreationPlacesTheOwlFillsItsStatsAndFindsItsParts) {
    // Creation turns this stored level into a food maximum of 300; with nothing stored the maximum
    // is 100, as the other tests expect.
    Prefs::SetInt("foodLvl", 2);
    LoadOwl();
    EXPECT_EQ(PlayerPosition(), Vector3(5, 10, -3));
    EXPECT_NEAR(Find("Player")->transform().eulerAngles().y, 90, 1e-3);
    // The scene does not set useGravity, so it is the controller that has to turn gravity off.
    EXPECT_FALSE(Get<engine::Rigidbody>("Player")->useGravity());
    EXPECT_EQ(owl().maxspeed, 6);
    // The probe's scale is remembered at creation, because it is the value to restore after each
    // collapse.
    EXPECT_EQ(owl().trforlocalscale, Vector3(1, 1, 2));
    EXPECT_EQ(owl().animals.size(), 2u);
    EXPECT_EQ(owl().gm.get(), GameManager::Instance.get());
    EXPECT_EQ(owl().anim.get(), Get<engine::Animation>("Player/MeshPlayer"));
    EXPECT_FLOAT_EQ(owl().attacktimer, 0.8f);
    EXPECT_EQ(owl().foodMax, 300);
    EXPECT_EQ(owl().foodCurrent, 300);
    EXPECT_EQ(owl().healthCurrent, 100);
    EXPECT_EQ(PlayerController::Instance.get(), &owl());
}

TEST_F(PlayerControllerTest, APlayerLevelBelowOneBecomesOne) {
    struct Case {
        int32_t stored, level;
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {4, 4}};
    for (const Case& c : cases) {
        // Written before LoadOwl, since the stored level is corrected while the scene starts up.
        Prefs::SetInt("PLEVEL", c.stored);
        LoadOwl();
        EXPECT_EQ(info().PLEVEL, c.level) << c.stored;
    }
}

TEST_F(PlayerControllerTest, FoodAndWaterDrainEveryFourSecondsAndHurtWhenEmpty) {
    struct Case {
        // A tick takes 2 food and 1 water and stops at 0, so 1 food becomes 0 and not -1. Each
        // stat that is empty after the tick costs 1 health: 0/0 ends at 98, while 2/50 empties
        // food in this very tick and ends at 99.
        int32_t food, water;
        int32_t foodAfter, waterAfter, healthAfter;
        bool flash, foodLow, waterLow;
    } cases[] = {
        {100, 100, 98, 99, 100, false, false, false}, {1, 50, 0, 49, 99, true, true, false},
        {2, 50, 0, 49, 99, true, true, false},        {3, 2, 1, 1, 100, false, true, true},
        {0, 0, 0, 0, 98, true, true, true},
    };
    for (const Case& c : cases) {
        LoadOwl();
        owl().foodCurrent = c.food;
        owl().waterCurrent = c.water;
        // LoadOwl has already run a frame, so the timer is set back to make the 4 seconds count
        // from here.
        owl().t = 0;
        // The two waits bracket the tick: 3.95 s falls short of it and 4.05 s is past it.
        Simulate(3.95f);
        EXPECT_EQ(owl().foodCurrent, c.food) << "no tick before 4 s";
        Simulate(0.1f);
        EXPECT_EQ(owl().foodCurrent, c.foodAfter) << c.food << "/" << c.water;
        EXPECT_EQ(owl().waterCurrent, c.waterAfter) << c.food << "/" << c.water;
        EXPECT_EQ(owl().healthCurrent, c.healthAfter) << c.food << "/" << c.water;
        EXPECT_EQ(RedFlashing(), c.flash) << c.food << "/" << c.water;
        EXPECT_EQ(Low("Food"), c.foodLow) << c.food;
        EXPECT_EQ(Low("Water"), c.waterLow) << c.water;
    }
}

TEST_F(PlayerControllerTest, TheLowWarningOfFoodChangesOnlyAtTheTick) {
    LoadOwl();
    owl().foodCurrent = 1;
    // One frame of 1/60 s takes the timer from 3.99 past 4, so the tick comes at once.
    owl().t = 3.99f;
    Frames(2);
    ASSERT_TRUE(Low("Food"));
    owl().foodCurrent = 80;
    // Together with the frame left over from above this stays just under 4 s, and the further 0.2
    // s crosses the next tick.
    Simulate(3.9f);
    EXPECT_TRUE(Low("Food")) << "a meal after a tick leaves the warning on";
    Simulate(0.2f);
    EXPECT_FALSE(Low("Food"));
}

TEST_F(PlayerControllerTest, ExperienceOverTheThresholdLevelsUpOncePerFrameAndGrantsSlots) {
    struct Case {
        // The threshold at level 4 is 4 x 200 + 200 = 1000, so 1201 is enough. Reaching 5, 15 or
        // 50 gives an ally slot and reaching 10 or 20 a child slot, while 40 gives neither. In the
        // last row, 32-bit arithmetic would typically wrap the threshold to 0 and grant a level,
        // so the row also checks that the sum does not overflow.
        int32_t xp, level;
        int32_t levelAfter, xpAfter, allyGain, childGain;
    } cases[] = {
        {400, 1, 1, 400, 0, 0},  // equal to PLEVEL × 200 + 200: not yet
        {401, 1, 2, 0, 0, 0},    // one more point
        {90000, 1, 2, 0, 0, 0},  // one level per frame, the surplus is dropped
        {1201, 4, 5, 0, 1, 0},          {2201, 9, 10, 0, 0, 1},      {3201, 14, 15, 0, 1, 0},
        {4201, 19, 20, 0, 0, 1},        {8001, 39, 39 + 1, 0, 0, 0}, {10001, 49, 50, 0, 1, 0},
        {kMax, kMax, kMax, kMax, 0, 0},  // a stored level this high has an unreachable threshold
    };
    for (const Case& c : cases) {
        LoadOwl();
        info().XP = c.xp;
        info().PLEVEL = c.level;
        // Starting both counters at zero lets the checks below read the gain directly.
        info().allyAmount = 0;
        info().childAmount = 0;
        Frames(1);
        EXPECT_EQ(info().PLEVEL, c.levelAfter) << c.xp << " at " << c.level;
        EXPECT_EQ(info().XP, c.xpAfter) << c.xp << " at " << c.level;
        EXPECT_EQ(info().allyAmount, c.allyGain) << c.level;
        EXPECT_EQ(info().childAmount, c.childGain) << c.level;
        // This counter goes up by one with a level gained and stays at 0 otherwise; it is not the
        // player's level.
        EXPECT_EQ(owl().currentLevel, c.levelAfter != c.level ? 1 : 0);
        EXPECT_EQ(Get<engine::UiText>("Hud/Level")->text, std::to_string(c.levelAfter));
    }
}

TEST_F(PlayerControllerTest, ALevelUpAsksForAnAdvertisementInSurvivalOnly) {
    struct Case {
        int levelCurrent;
        bool ad;
    } cases[] = {{0, true}, {3, false}};
    for (const Case& c : cases) {
        // Level 0 is paired with game mode 1 to get survival, and level 3 with mode 0 to get a
        // mission.
        LoadOwl(c.levelCurrent, c.levelCurrent == 0 ? 1 : 0);
        info().XP = 401;
        Frames(1);
        EXPECT_EQ(info().PLEVEL, 2);
        EXPECT_EQ(FakeAdShown(), c.ad) << c.levelCurrent;
        // A new world keeps the advertisement opened in the first case from being seen in the
        // second.
        FreshWorld();
    }
}

TEST_F(PlayerControllerTest, OutsidePlayStatsStandStillButBarsCapsAndDeathGoOn) {
    LoadOwl();
    GameManager::Instance->ChangeState("Pause");
    // The clock is made to run whatever the state change did to it. The stats must then stand
    // still because of the state, not because no time passes.
    engine::Time::SetTimeScale(1);
    // At level 1 the threshold is 400, so this would give a level at once during play.
    info().XP = 5000;
    owl().foodCurrent = 150;
    owl().healthCurrent = 40;
    owl().waterCurrent = 60;
    Simulate(5);
    EXPECT_EQ(info().PLEVEL, 1);
    EXPECT_EQ(owl().waterCurrent, 60) << "no hunger or thirst tick while paused";
    EXPECT_EQ(owl().foodCurrent, 100) << "gains above the maximum are cut back";
    EXPECT_FLOAT_EQ(Fill("Health"), 0.4f);
    EXPECT_FLOAT_EQ(Fill("Water"), 0.6f);
    // Death is not held back by the pause: one frame with no health is enough to start it.
    owl().healthCurrent = 0;
    Frames(1);
    EXPECT_TRUE(owl().oneDeath);
}

TEST_F(PlayerControllerTest, DeathInSurvivalRespawnsAfterOnePointThreeSecondsWithFullStats) {
    LoadOwl(0, 1);
    // Moving the owl far from its start makes the respawn visible as a jump in position.
    Find("Player")->transform().SetPosition({100, 50, 100});
    owl().healthCurrent = -3;
    owl().foodCurrent = 10;
    Frames(1);
    EXPECT_TRUE(owl().oneDeath);
    EXPECT_EQ(owl().animstate, 12);
    EXPECT_TRUE(Get<engine::UiImage>("Death")->enabled());
    EXPECT_TRUE(game::Sounder::Instance->IsPlaying("owl_hit"));
    EXPECT_FLOAT_EQ(Fill("Health"), 0) << "negative health shows an empty bar";
    // The two waits bracket the respawn at 1.3 s: the owl is still where it died after 1.25 s and
    // back at the start 0.1 s later.
    Simulate(1.25f);
    EXPECT_EQ(PlayerPosition(), Vector3(100, 50, 100));
    Simulate(0.1f);
    EXPECT_EQ(PlayerPosition(), Vector3(5, 10, -3));
    EXPECT_EQ(owl().healthCurrent, 100);
    EXPECT_EQ(owl().foodCurrent, 100);
    EXPECT_TRUE(Get<game::FadeRed>("Death")->on);
    // The flag outlives the respawn. It is cleared between 4.75 and 4.85 s after the frame of the
    // death, when the routine ends and the death image is switched off.
    EXPECT_TRUE(owl().oneDeath);
    Simulate(3.4f);
    EXPECT_TRUE(owl().oneDeath) << "a second death waits for the end of the routine";
    Simulate(0.1f);
    EXPECT_FALSE(owl().oneDeath);
    EXPECT_FALSE(Get<engine::UiImage>("Death")->enabled());
}

TEST_F(PlayerControllerTest, SurvivalShowsAnInterstitialEveryFourMinutesOfPlay) {
    for (int levelCurrent : {0, 5}) {
        LoadOwl(levelCurrent, levelCurrent == 0 ? 1 : 0);
        // Steps of a quarter second keep four minutes of play down to under a thousand frames. The
        // first wait ends just short of 240 s and the next goes past it.
        Simulate(239, 0.25f);
        EXPECT_FALSE(FakeAdShown());
        Simulate(1.5f, 0.25f);
        EXPECT_EQ(FakeAdShown(), levelCurrent == 0);
        // The advertisement has to be closed here, or the check after the second wait would still
        // see the first one.
        game::HoltAdsManager::Instance->CloseFakeAd();
        Simulate(240, 0.25f);
        EXPECT_EQ(FakeAdShown(), levelCurrent == 0) << "the timer starts again";
        FreshWorld();
    }
}

TEST_F(PlayerControllerTest, LowHealthTracksTheLowestValueAndWarnsAtAQuarter) {
    struct Step {
        // The recorded low follows health downwards and ignores small recoveries: after 20, a rise
        // to 22 or 25 leaves it at 20. Once health is above 25, a quarter of 100, the record jumps
        // up to it and the warning ends. The steps share one scene, so their order matters.
        int32_t health, hpCheck;
        bool low;
    } steps[] = {{30, 30, false}, {20, 20, true}, {22, 20, true}, {25, 20, true}, {26, 26, false}};
    LoadOwl();
    for (const Step& s : steps) {
        owl().healthCurrent = s.health;
        Frames(1);
        EXPECT_EQ(owl().hpCheck, s.hpCheck) << s.health;
        EXPECT_EQ(Low("Health"), s.low) << s.health;
    }
}

TEST_F(PlayerControllerTest, WingSoundPitchFollowsSpeedWithinItsRange) {
    struct Case {
        // The pitch is runSpeed times focus divided by 12, held between 0.7 and 1.5. Speed 6 gives
        // 0.5 and is raised to 0.7, 30 gives 2.5 and is cut to 1.5, and 6 with a focus of 2 gives
        // exactly 1.
        float runSpeed, focus, pitch;
    } cases[] = {{6, 1, 0.7f}, {12, 1, 1.0f}, {18, 1, 1.5f}, {30, 1, 1.5f}, {6, 2, 1.0f}};
    LoadOwl();
    // The flight sets runSpeed in every physics step; without them the written speed stays.
    GameManager::Instance->gameState = game::GameState::Pause;
    for (const Case& c : cases) {
        owl().runSpeed = c.runSpeed;
        owl().speedFocus = c.focus;
        // A boost ends when its timer runs out, so the timer is kept well above zero for the focus
        // of 2 to last through the frame.
        owl().speedTimer = 10;
        Frames(1);
        EXPECT_FLOAT_EQ(Get<engine::AudioSource>("Player/Wing")->pitch, c.pitch)
            << c.runSpeed << " x" << c.focus;
    }
}

TEST_F(PlayerControllerTest, TheRunBoostEndsWhenItsTimerRunsOut) {
    LoadOwl();
    owl().speedFocus = 2;
    owl().speedTimer = 0.5f;
    // The boost is checked after 0.45 s and again after 0.55 s, on either side of its 0.5 s.
    Simulate(0.45f);
    EXPECT_EQ(owl().speedFocus, 2);
    Simulate(0.1f);
    EXPECT_EQ(owl().speedFocus, 1);
    // The timer must rest at exactly 0 and not at the small negative amount left by the last
    // frame.
    EXPECT_EQ(owl().speedTimer, 0);
}

TEST_F(PlayerControllerTest, TheForwardProbeCollapsesForOneFrameEverySecond) {
    LoadOwl();
    engine::Transform& probe = Find("Player/trforward")->transform();
    int collapsed = 0;
    // At 60 frames per second this is 2.5 s, which has room for two collapses one second apart.
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        if (probe.localScale().z < 0.1f) {
            ++collapsed;
            // Only the z scale shrinks, to 0.01 rather than 0; the next frame must bring back the
            // full remembered scale.
            EXPECT_EQ(probe.localScale(), Vector3(1, 1, 0.01f));
            Frames(1);
            EXPECT_EQ(probe.localScale(), Vector3(1, 1, 2));
            // The frame run inside this branch is counted too, so the loop still covers 2.5 s.
            ++frame;
        }
    }
    EXPECT_EQ(collapsed, 2);
}

}  // namespace
}  // namespace quentest
