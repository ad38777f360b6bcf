// The autopilot from an empty store: the menu, the tutorial and the first levels played through the
// owl's controls, and a person taking over.
#include "tests/common/Scenario.h"
#include "tests/scenario/GameSession.h"

#include "engine/app/AutopilotSwitch.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "game/autopilot/Autopilot.h"
#include "game/core/GameManager.h"
#include "game/creatures/Wizard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace quentest {
namespace {

/// The pilot's line for a level ("level 4 won, 16.1 s game time, ..."), if it has written one.
std::optional<std::string> LevelLine(int level) {
    const std::string head = "autopilot: level " + std::to_string(level) + " ";
    for (const engine::LogLine& line : engine::Log::Lines())
        if (line.text.starts_with(head)) return line.text.substr(head.size());
    return std::nullopt;
}

/// Game seconds in a level line.
float GameSeconds(const std::string& line) {
    const size_t comma = line.find(", ");
    return comma == std::string::npos ? -1.0f : std::strtof(line.c_str() + comma + 2, nullptr);
}

TEST(AutopilotScenario, WinsTheFirstLevelsFromTheMenuInOrderFromAnEmptyStore) {
    GameSession s("menu", FreshDataDir());
    ASSERT_TRUE(engine::StartAutopilot(s.world()));
    // Ground prey, the flower in the village and the chickens; ten minutes of game
    // time per level at most.
    constexpr int kLastLevel = 5;
    for (float t = 0; t < 600 * kLastLevel && !LevelLine(kLastLevel); t += 1) s.Simulate(1);

    for (int level = 1; level <= kLastLevel; ++level) {
        const std::optional<std::string> line = LevelLine(level);
        ASSERT_TRUE(line) << "level " << level << " was not finished";
        EXPECT_TRUE(line->starts_with("won, ")) << "level " << level << ": " << *line;
        EXPECT_GT(GameSeconds(*line), 0) << *line;
        EXPECT_LT(GameSeconds(*line), 600) << *line;
    }
    EXPECT_GE(engine::Prefs::GetInt("LevelDone", 0), kLastLevel);
    EXPECT_EQ(engine::Prefs::GetInt("tutor", 0), 1) << "the pilot read through the tutorial";
    for (const engine::LogLine& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

/// Whether the pilot has logged a line that starts with `head`.
bool Logged(const std::string& head) {
    for (const engine::LogLine& line : engine::Log::Lines())
        if (line.text.starts_with(head)) return true;
    return false;
}

TEST(AutopilotScenario, RecruitsAndRaisesABabyWhereTheSlotsAllowAndGoesOnOtherwise) {
    struct Case {
        const char* store;
        bool recruits;
        bool raises;
    };
    // Level 11 starts on the meadow, two neutral owls in sight of the start.
    const Case cases[] = {
        {R"("tutor": 1, "LevelCurrent": 11, "PLEVEL": 10, "allyAmount": 1, "childAmount": 1)", true, true},
        // The slot of level 5 already used: the button never comes, the level message does.
        {R"("tutor": 1, "LevelCurrent": 11, "PLEVEL": 6, "MyAlly": 1)", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        engine::Log::Clear();
        GameSession s("game", StoreWith(c.store));
        ASSERT_TRUE(engine::StartAutopilot(s.world()));
        s.Simulate(15);
        const auto* gm = s.world().FindObjectOfType<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(Logged("autopilot: recruited a companion (1 so far)"), c.recruits);
        EXPECT_EQ(Logged("autopilot: raised a baby (1 so far)"), c.raises);
        EXPECT_EQ(gm->playerInfo.MyAlly, 1);
        EXPECT_EQ(gm->playerInfo.MyChildren, c.raises ? 1 : 0);
        const engine::Object* owl = s.Find("Player");
        ASSERT_NE(owl, nullptr);
        EXPECT_GT(glm::distance(owl->transform().position(), engine::Vector3(0, 22.6f, -120)), 60)
            << "the pilot went on with the mission";
    }
}

TEST(AutopilotScenario, CastsTheSwipeAtAWizardInFrontAndTheBackAttackAtOneBehind) {
    struct Case {
        const char* where;
        /// Where the owl is put from the wizard's feet, facing north (+z).
        engine::Vector3 fromWizard;
    };
    const Case cases[] = {{"in front", {0, 1, -1}}, {"behind", {0, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        GameSession s("game", StoreWith(R"("tutor": 1, "LevelCurrent": 3)"));
        // Into the flower's camp, which wakes its wizards.
        engine::Object* owl = s.Find("Player");
        ASSERT_NE(owl, nullptr);
        owl->transform().SetPosition({228, 25, 535});
        s.Simulate(0.5f);
        auto* wizard = s.Get<game::Wizard>("WizardCamps/FlowerGuardWizards/Wizard1");
        ASSERT_NE(wizard, nullptr);
        ASSERT_TRUE(wizard->object().activeInHierarchy());
        owl->transform().SetPosition(wizard->transform().position() + c.fromWizard);
        owl->transform().SetRotation(engine::Quaternion(1, 0, 0, 0));
        // A physics step for the owl's probes to meet the wizard, as they would on the way in.
        s.Frames(2);
        ASSERT_TRUE(engine::StartAutopilot(s.world()));
        s.Frames(3);
        // Two bites' worth (the owl's bite takes 25).
        EXPECT_FLOAT_EQ(wizard->hp, 70);
    }
}

TEST(AutopilotScenario, APersonTouchingAControlTakesOver) {
    GameSession s("menu", FreshDataDir());
    ASSERT_TRUE(engine::StartAutopilot(s.world()));
    s.Simulate(3);
    ASSERT_EQ(s.scene(), "game") << "the pilot started level 1";
    auto* pilot = s.world().FindObjectOfType<game::Autopilot>();
    ASSERT_NE(pilot, nullptr);
    ASSERT_TRUE(pilot->enabled());
    engine::Input::InjectKey(engine::KeyCode::W, true);
    s.Frames(2);
    engine::Input::InjectKey(engine::KeyCode::W, false);
    s.Frames(1);
    EXPECT_FALSE(pilot->enabled());
    EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0) << "the pilot let go of the stick";
}

}  // namespace
}  // namespace quentest
