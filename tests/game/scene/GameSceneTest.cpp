// The real game scene: its wiring and layout, and the first layer's whole-scene scenarios.
#include "tests/game/GameFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/core/FadeRed.h"
#include "game/core/GameManager.h"
#include "game/core/HoltAdsManager.h"
#include "game/core/IfYouBuyItIGiveYouMoney.h"
#include "game/core/Sounder.h"
#include "game/core/StaticData.h"
#include "game/flock/AllayManager.h"
#include "game/missions/TutorialController.h"
#include "game/owl/PlayerController.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Prefs;
using engine::Time;
using game::GameManager;
using game::GameState;
using game::PlayerController;

class GameSceneTest : public GameFixture {
protected:
    // The real scene names the project's layers.
    void SetUp() override {
        ASSERT_TRUE(engine::Project::Load());
        engine::Project::Mutable().developmentBuild = true;
    }
    bool EnterGame() {
        const bool loaded = world->LoadSceneNow("game");
        EXPECT_TRUE(loaded) << engine::Log::Lines().back().text;
        Frames(1);
        return loaded;
    }
    /// A player who has seen the tutorial, in a mission level or (level 0) in survival mode.
    bool EnterAsReturningPlayer(int levelCurrent) {
        Prefs::SetInt("tutor", 1);
        Prefs::SetInt("LevelCurrent", levelCurrent);
        Prefs::SetInt("GAMEMODE", levelCurrent == 0 ? 1 : 0);
        return EnterGame();
    }
    GameManager& gm() { return *GameManager::Instance; }
    PlayerController& owl() { return *PlayerController::Instance; }
    game::TutorialController& tutorial() { return *Get<game::TutorialController>("Tutorial"); }
    bool FakeAdShown() { return Find("AdService/AdCanvas")->activeSelf(); }
    engine::Vector2 ScreenCentre(const std::string& path) {
        return Get<engine::RectTransform>(path)->layout().Centre();
    }
};

TEST_F(GameSceneTest, TheSceneCarriesTheNamedObjectsInTheirOrderAndRunsWithoutErrors) {
    ASSERT_TRUE(EnterAsReturningPlayer(1));
    Simulate(2);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << engine::Log::Lines().back().text;
    const auto& components = Find("GameManager")->components();
    ASSERT_GE(components.size(), 4u);
    EXPECT_NE(dynamic_cast<GameManager*>(components[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerController*>(components[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<game::IfYouBuyItIGiveYouMoney*>(components.back().get()), nullptr);
    EXPECT_NE(dynamic_cast<game::AllayManager*>(components[components.size() - 2].get()), nullptr);
    EXPECT_EQ(Find("Player")->tag, "Player");
    EXPECT_NE(Find("Player/trforward"), nullptr);
    EXPECT_NE(engine::Object::Find("MeshPlayer"), nullptr);
    EXPECT_NE(engine::Object::Find("GameMenu"), nullptr);
    EXPECT_NE(Get<game::FadeRed>("Overlays/FadeRed"), nullptr);
    EXPECT_NE(game::Sounder::Instance.get(), nullptr);
    EXPECT_NE(game::HoltAdsManager::Instance.get(), nullptr);
    EXPECT_EQ(game::Sounder::Instance->sources.size(), 5u);
    for (const auto* bar : {owl().inHp.get(), owl().inFd.get(), owl().inWt.get()}) {
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->graph, "StatBar");
    }
    EXPECT_EQ(gm().gameState, GameState::Play);
}

TEST_F(GameSceneTest, EveryVillageHasAMissionGiverAndNeutralOwlsNearbyAndOneIsInSightOfTheStart) {
    ASSERT_TRUE(EnterAsReturningPlayer(1));
    const std::vector<engine::Object*> owls = engine::Object::FindGameObjectsWithTag("neutral");
    const std::vector<engine::Object*> givers = engine::Object::FindGameObjectsWithTag("misGiver");
    const auto nearest = [](const std::vector<engine::Object*>& objects, engine::Vector3 to) {
        float best = 1e9f;
        for (const engine::Object* o : objects)
            best = std::min(best, glm::distance(o->transform().position(), to));
        return best;
    };
    EXPECT_LT(nearest(owls, Find("PlayerStart")->transform().position()), 60);
    for (const char* village : {"Willages/North", "Willages/East", "Willages/South"}) {
        const engine::Vector3 centre = Find(village)->transform().position();
        EXPECT_LT(nearest(givers, centre), 80) << village;
        EXPECT_LT(nearest(owls, centre), 200) << village;
    }
    EXPECT_EQ(givers.size(), 3u);
    EXPECT_FALSE(Find("Flock/BabyTemplate")->activeSelf()) << "never found as a neutral owl";
}

TEST_F(GameSceneTest, TheHudKeepsToItsCornersAndLeavesTheLowerCornersForTheControls) {
    ASSERT_TRUE(EnterAsReturningPlayer(1));
    struct Case {
        const char* path;
        float minX, maxX, minY, maxY;
    } cases[] = {
        {"HUD/GameScreen/Bars/HealthBar", 0, 320, 620, 720},
        {"HUD/GameScreen/Bars/WaterBar", 0, 320, 560, 720},
        {"HUD/GameScreen/XpBar", 0, 320, 500, 720},
        {"HUD/GameScreen/Level", 0, 120, 500, 720},
        {"HUD/GameScreen/Gold", 1000, 1280, 640, 720},
        {"HUD/GameScreen/PauseButton", 1150, 1280, 560, 720},
        {"HUD/GameScreen/GameMenu/WhaleMenu", 900, 1100, 600, 720},
    };
    for (const Case& c : cases) {
        const engine::Vector2 centre = ScreenCentre(c.path);
        EXPECT_TRUE(centre.x > c.minX && centre.x < c.maxX && centre.y > c.minY && centre.y < c.maxY)
            << c.path << " at " << centre.x << ", " << centre.y;
    }
}

TEST_F(GameSceneTest, ANewPlayerIsWalkedThroughSeventeenStepsAndNeverAgain) {
    ASSERT_TRUE(EnterGame());
    ASSERT_TRUE(Find("Tutorial")->activeSelf());
    EXPECT_EQ(tutorial().step, 0);
    EXPECT_EQ(gm().gameState, GameState::Pause);
    EXPECT_EQ(Time::timeScale(), 0);
    for (int maximum : {owl().healthMax, owl().energyMax, owl().foodMax, owl().waterMax})
        EXPECT_EQ(maximum, 100);

    for (int i = 0; i < 10; ++i) Tap(640, 120);
    ASSERT_EQ(tutorial().step, 10);
    Tap(640, 120);
    EXPECT_EQ(tutorial().step, 10) << "step 10 waits for the owl icon";
    ASSERT_TRUE(Press("Tutorial/WhaleMenu"));
    EXPECT_TRUE(Find("HUD/GameScreen/GameMenu/Window")->activeSelf());
    for (int i = 0; i < 4; ++i) Tap(640, 120);
    ASSERT_EQ(tutorial().step, 15);
    Tap(640, 120);
    EXPECT_EQ(tutorial().step, 15) << "step 15 waits for the upgrades button";
    ASSERT_TRUE(Press("Tutorial/UpgradesButton"));
    Tap(640, 120);

    EXPECT_FALSE(Find("Tutorial")->activeSelf());
    EXPECT_FALSE(Find("HUD/GameScreen/GameMenu/Window")->activeSelf());
    EXPECT_EQ(gm().gameState, GameState::Play);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Prefs::GetInt("tutor", 0), 1);
    EXPECT_EQ(Prefs::GetInt("TutorialCompleted", 0), 1);
    EXPECT_EQ(Prefs::GetInt("money", 0), 0) << "the gift is switched off in this scene";

    ASSERT_TRUE(EnterGame());
    EXPECT_FALSE(Find("Tutorial")->activeSelf());
    EXPECT_EQ(gm().gameState, GameState::Play);
}

TEST_F(GameSceneTest, WinningLevelOnePaysAdvancesAndReplaysTheWonLevelOnce) {
    ASSERT_TRUE(EnterAsReturningPlayer(1));
    gm().Win();
    EXPECT_EQ(Prefs::GetInt("xpCurrency", 0), 100);
    EXPECT_EQ(Prefs::GetInt("XP", 0), 100);
    EXPECT_EQ(Prefs::GetInt("LevelDone", 0), 1);
    EXPECT_EQ(Prefs::GetInt("LevelCurrent", 0), 2);
    EXPECT_EQ(Get<engine::UiText>("HUD/WinScreen/RewardText")->text, "100");
    EXPECT_TRUE(Find("HUD/WinScreen")->activeSelf());
    EXPECT_FALSE(Find("HUD/GameScreen")->activeSelf());
    ASSERT_TRUE(FakeAdShown());
    ASSERT_TRUE(Press("AdService/AdCanvas/CloseButton"));

    engine::Object* replay = Find("HUD/WinScreen/ReplayButton");
    ASSERT_TRUE(engine::ClickButton(*replay));
    ASSERT_TRUE(engine::ClickButton(*replay));
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("LevelCurrent", 0), 1) << "two presses replay level 1, not level 0";
    Frames(1);
    EXPECT_EQ(gm().playerInfo.LevelCurrent, 1);
    EXPECT_FALSE(gm().loading) << "a fresh game manager";
    EXPECT_EQ(gm().gameState, GameState::Play);
}

TEST_F(GameSceneTest, ALostLevelStillDrawsTheOwlOnceItsClipPlayerIsGone) {
    ASSERT_TRUE(EnterAsReturningPlayer(1));
    owl().healthCurrent = 0;
    Frames(2);
    ASSERT_EQ(gm().gameState, GameState::Lose);
    EXPECT_EQ(Find("Player/MeshPlayer")->GetComponent<engine::Animation>(), nullptr);
    EXPECT_EQ(Get<engine::MeshRenderer>("Player/MeshPlayer")->ModelName(), "Owl");
}

TEST_F(GameSceneTest, TheLastLevelStaysFifteenAfterAWinAndTheNextButton) {
    ASSERT_TRUE(EnterAsReturningPlayer(15));
    gm().Win();
    EXPECT_EQ(Prefs::GetInt("LevelCurrent", 0), 15);
    ASSERT_TRUE(Press("AdService/AdCanvas/CloseButton"));
    ASSERT_TRUE(Press("HUD/WinScreen/NextButton"));
    Frames(1);
    EXPECT_EQ(gm().playerInfo.LevelCurrent, 15);
}

TEST_F(GameSceneTest, SurvivalFoodAndWaterDrainLevelsComeOncePerFrameAndDeathRespawns) {
    ASSERT_TRUE(EnterAsReturningPlayer(0));
    owl().t = 0;
    Simulate(4.1f);
    EXPECT_EQ(owl().foodCurrent, 98);
    EXPECT_EQ(owl().waterCurrent, 99);
    owl().foodCurrent = 1;
    owl().waterCurrent = 1;
    owl().t = 3.99f;
    Frames(2);
    EXPECT_EQ(owl().healthCurrent, 98) << "empty food and water cost one health each";
    EXPECT_TRUE(Get<game::FadeRed>("Overlays/FadeRed")->on);

    gm().playerInfo.PLEVEL = 4;
    gm().playerInfo.XP = 100000;
    Frames(1);
    EXPECT_EQ(gm().playerInfo.PLEVEL, 5);
    EXPECT_EQ(gm().playerInfo.XP, 0);
    EXPECT_EQ(gm().playerInfo.allyAmount, 1);
    EXPECT_TRUE(FakeAdShown()) << "a survival level-up asks for an interstitial";

    const engine::Vector3 start = Find("PlayerStart")->transform().position();
    Find("Player")->transform().SetPosition(start + engine::Vector3(50, 0, 0));
    owl().healthCurrent = 0;
    Frames(1);
    EXPECT_TRUE(owl().oneDeath);
    Simulate(1.25f);
    EXPECT_GT(glm::distance(Find("Player")->transform().position(), start), 49.0f);
    Simulate(0.1f);
    EXPECT_LT(glm::distance(Find("Player")->transform().position(), start), 1e-3f);
    EXPECT_EQ(owl().healthCurrent, owl().healthMax);
}

TEST_F(GameSceneTest, ADevelopmentInterstitialIsTheFakeAdAndLeavesVolumeAndTimeAlone) {
    ASSERT_TRUE(EnterAsReturningPlayer(2));
    game::HoltAdsManager::Instance->ShowInterstitial();
    EXPECT_TRUE(FakeAdShown());
    EXPECT_EQ(Get<engine::UiText>("AdService/AdCanvas/FakeMessageText")->text, "Interstitial Ads");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(GameSceneTest, AReleaseInterstitialFreezesAndMutesTheGameUntilItCloses) {
    engine::PlatformOverrides overrides;
    overrides.developmentBuild = false;
    overrides.adSdkKey = "scene-test-key";
    engine::Platform::Configure(engine::PlatformHost::Headless, "", overrides);
    ASSERT_TRUE(EnterAsReturningPlayer(2));
    Simulate(1);
    game::HoltAdsManager::Instance->ShowInterstitial();
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_FALSE(FakeAdShown());
    Simulate(3.5f);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

}  // namespace
}  // namespace quentest
