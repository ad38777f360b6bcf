// MissionManager: giving, following, completing and paying side missions.
#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"
#include "game/core/Sounder.h"
#include "game/missions/MissionManager.h"

#include <gtest/gtest.h>

#include <set>

namespace quentest {
namespace {

using game::MissionManager;

// The window starts hidden with its three texts beneath it while the button starts visible, so
// GetMission swapping the two can be seen. Text holds "scene text" in the scene, so the idle
// wording found by the first test must have been written during startup.
const char* kScene = R"({"objects": [
  {"name": "SoundPool", "components": [{"type": "Sounder"}]},
  {"name": "GameManager", "components": [
    {"type": "GameManager"}, {"type": "PlayerController"},
    {"type": "MissionManager", "misText": {"ref": "Panel/Window/Text"}, "misProgress": {"ref": "Panel/Window/Progress"},
     "misCountText": {"ref": "Panel/Window/Reward"}, "misWindow": {"ref": "Panel/Window"}, "misBtn": {"ref": "Panel/Button"}}]},
  {"name": "Panel", "children": [
    {"name": "Window", "active": false, "children": [
      {"name": "Text", "components": [{"type": "UiText", "text": "scene text"}]},
      {"name": "Progress", "components": [{"type": "UiText"}]},
      {"name": "Reward", "components": [{"type": "UiText"}]}]},
    {"name": "Button"}]}
]})";

class MissionManagerTest : public GameFixture {
protected:
    // The preference is stored before Load, so anything that reads it at startup finds 1, the
    // value a finished tutorial leaves. The one frame then runs before a test reads the panel.
    void SetUp() override {
        engine::Prefs::SetInt("tutor", 1);
        ASSERT_TRUE(Load(kScene));
        Frames(1);
    }
    MissionManager& panel() { return *Get<MissionManager>("GameManager"); }
    game::GameManager::PlayerData& info() { return game::GameManager::Instance->playerInfo; }
    std::string Text(const char* name) {
        return Get<engine::UiText>(std::string("Panel/Window/") + name)->text;
    }
    // Progress and reward read the same whenever no mission is open. Only the mission line
    // differs: one wording before the first mission, another after a paid one, so the caller
    // passes it in.
    void ExpectIdle(const char* mission) {
        EXPECT_EQ(Text("Text"), mission);
        EXPECT_EQ(Text("Progress"), "?/?");
        EXPECT_EQ(Text("Reward"), "0");
    }
};

TEST_F(MissionManagerTest, BeforeAnyMissionThePanelSaysThereIsNone) {
    ExpectIdle("Mission doesn't exist");
    EXPECT_EQ(panel().myMisId, 0);
}

TEST_F(MissionManagerTest, ADefeatMissionAsksForOneToFiveAnimalsAtOneHundredTwentyFiveEach) {
    std::set<int32_t> targets;
    // The target is drawn at random on each call. If the five values are equally likely, 60 draws
    // miss one of them less than once in a hundred thousand runs.
    for (int i = 0; i < 60; ++i) {
        panel().GetMission(2, "susla");
        const int32_t target = panel().killMax;
        targets.insert(target);
        // A target of 3 gives a reward of 375 and the line "Defent 3 susla". The spelling is part
        // of the expected text.
        EXPECT_EQ(panel().misCount, target * 125);
        EXPECT_EQ(Text("Text"), "Defent " + std::to_string(target) + " susla");
        EXPECT_EQ(Text("Reward"), std::to_string(target * 125));
    }
    // Comparing whole sets checks both sides: no draw falls outside 1 to 5, and each value in the
    // range does occur.
    EXPECT_EQ(targets, (std::set<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(panel().myMisId, 2);
    EXPECT_TRUE(Find("Panel/Window")->activeSelf());
    EXPECT_FALSE(Find("Panel/Button")->activeSelf());
    EXPECT_TRUE(game::Sounder::Instance->IsPlaying("soundMissionActive"));
}

TEST_F(MissionManagerTest, ACollectMissionAsksForFiveToTenObjectsAndStaysOpen) {
    std::set<int32_t> targets;
    for (int i = 0; i < 80; ++i) {
        panel().GetMission(1, "susla");
        targets.insert(panel().objectMax);
        // Each object is worth 100, so the rewards run from 500 for five objects to 1000 for ten.
        EXPECT_EQ(panel().misCount, panel().objectMax * 100);
        EXPECT_EQ(Text("Text"), "Collected " + std::to_string(panel().objectMax) + " objects");
    }
    EXPECT_EQ(targets, (std::set<int32_t>{5, 6, 7, 8, 9, 10}));
    // With nothing collected, thirty frames must leave the progress at zero of the target and the
    // mission still open.
    Frames(30);
    EXPECT_EQ(Text("Progress"), "0/" + std::to_string(panel().objectMax));
    EXPECT_EQ(panel().myMisId, 1);
}

TEST_F(MissionManagerTest, KillsCountUpAndTheTargetPaysAndClosesTheMission) {
    panel().GetMission(2, "susla");
    // The random target and its reward are replaced by a fixed pair, 3 and 3 * 125 = 375, so the
    // sums below are exact. The manager works from these public fields each frame, so the change
    // takes effect.
    panel().killMax = 3;
    panel().misCount = 375;
    info().XP = 10;
    info().xpCurrency = 20;
    for (int kills = 0; kills < 3; ++kills) {
        panel().killCurrent = kills;
        Frames(1);
        EXPECT_EQ(Text("Progress"), std::to_string(kills) + "/3");
    }
    // The third kill reaches the target, and the next frame pays without a call to SetMission from
    // the test. The same 375 goes to both totals: 10 becomes 385 and 20 becomes 395.
    panel().killCurrent = 3;
    Frames(1);
    EXPECT_EQ(info().XP, 385);
    EXPECT_EQ(info().xpCurrency, 395);
    ExpectIdle("No task");
    EXPECT_EQ(panel().myMisId, 0);
    EXPECT_EQ(panel().killCurrent, 0);
    EXPECT_EQ(panel().killMax, 0);
    EXPECT_FALSE(panel().misCopmlite);
    EXPECT_EQ(engine::Prefs::GetInt("xpCurrency", 0), 0) << "the reward is saved with the next save";
}

TEST_F(MissionManagerTest, KillsBeforeTheMissionCountTowardIt) {
    // The count is set before the mission is given, and GetMission(2) keeps it. Three kills
    // against a target of two also show that passing the target completes the mission, not just
    // meeting it exactly.
    panel().killCurrent = 3;
    panel().GetMission(2, "susla");
    // Without a fixed target, a draw of 4 or 5 would leave three kills short and the test would
    // fail by chance.
    panel().killMax = 2;
    Frames(1);
    EXPECT_EQ(panel().myMisId, 0) << "completed on the first frame";
}

TEST_F(MissionManagerTest, MissionZeroResetsTheCountsAndAnUnknownMissionNeverEnds) {
    panel().GetMission(2, "susla");
    const std::string text = Text("Text");
    // Both counters are made nonzero first, so the zeros read after GetMission(0) can only come
    // from the reset.
    panel().killCurrent = 4;
    panel().objectCurrent = 2;
    panel().GetMission(0, "susla");
    EXPECT_EQ(panel().killCurrent, 0);
    EXPECT_EQ(panel().objectCurrent, 0);
    panel().GetMission(3, "susla");
    EXPECT_EQ(panel().myMisId, 3);
    EXPECT_EQ(Text("Text"), text) << "the window opens on the previous texts";
    // A hundred kills is far above the five a defeat mission can ask for, yet id 3 stays open
    // because kills do not complete it.
    panel().killCurrent = 100;
    Frames(5);
    EXPECT_EQ(panel().myMisId, 3);
}

TEST_F(MissionManagerTest, SetMissionPaysOnlyACompletedMission) {
    // The new mission has no kills and a target of at least one, so it is not complete. SetMission
    // must then pay nothing and keep the mission id.
    panel().GetMission(2, "susla");
    info().xpCurrency = 0;
    panel().SetMission();
    EXPECT_EQ(info().xpCurrency, 0);
    EXPECT_EQ(panel().myMisId, 2);
}

}  // namespace
}  // namespace quentest
