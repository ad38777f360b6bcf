// The owl's flight end to end through the headless runner: climb, turn and land, on a flat test field
// and over the game scene's meadow.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

// A flat terrain at height 0 with the owl's and the controls' templates, wired as the game scene wires
// them. The owl starts 20 units up, facing +z.
constexpr const char* kField = "../../tests/scenario/OwlFlightField";

float At(const engine::Json& dump, const std::string& key, int axis) {
    return dump["fields"][key][axis].get<float>();
}

// Thumb on the joystick (left) pushes forward; Q climbs, E descends; the thumb swings right to turn on
// the spot, then forward again, and lets go once the owl is down.
constexpr const char* kFlight = R"(at 0.1 dump Player/Transform.position
at 0.2 touch down 1 200 200
at 0.25 touch drag 1 200 300
at 0.25 key down Q
at 2.25 key up Q
at 2.25 dump Player/Transform.position
at 2.5 touch drag 1 300 200
at 3.4 touch drag 1 200 300
at 3.45 dump Player/Transform.eulerAngles
at 3.45 dump Player/Transform.position
at 4 key down E
at 9 touch up 1 200 300
at 10.5 dump Player/Transform.position
dump Player/Transform.position
dump GameManager/PlayerController.animstate
dump GameManager/PlayerController.currentInertia
)";

const std::string kPosition = "Player/Transform.position";

/// Two seconds of climbing while flying forward, then a right-angle turn.
void ExpectClimbAndTurn(const engine::Json& dump) {
    EXPECT_GT(At(dump, kPosition + "@2.25", 1) - At(dump, kPosition + "@0.1", 1), 40)
        << "two seconds of climbing";
    EXPECT_GT(At(dump, kPosition + "@2.25", 2) - At(dump, kPosition + "@0.1", 2), 20)
        << "while flying forward";
    EXPECT_NEAR(At(dump, "Player/Transform.eulerAngles@3.45", 1), 90, 3) << "a right-angle turn";
}

/// Down on the ground at the end: at rest with E still held (only the ground stops a descent), no glide.
void ExpectLanded(const engine::Json& dump) {
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(At(dump, kPosition, axis), At(dump, kPosition + "@10.5", axis));
    EXPECT_EQ(dump["fields"]["GameManager/PlayerController.animstate"], 0);
    EXPECT_EQ(dump["fields"]["GameManager/PlayerController.currentInertia"], engine::Json::array({0, 0, 0}));
    EXPECT_NEAR(At(dump, kPosition, 2), At(dump, kPosition + "@3.45", 2), 1.5f) << "after the turn, along +x";
}

TEST(OwlFlightScenario, OnAFlatFieldTheOwlClimbsTurnsAndLandsWhereTheScriptTakesIt) {
    ScenarioSetup scenario;
    scenario.scene = kField;
    scenario.seconds = 12;
    scenario.script = std::string(
                          "call GameManager/GameManager.SaveTutor\n"
                          "call GameManager/GameManager.ChangeState \"Play\"\n") +
                      kFlight;
    const ScenarioResult run = RunScenario(scenario);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
    ExpectClimbAndTurn(run.dump);
    ExpectLanded(run.dump);
    // Resting its body's radius above the field, where this script always takes it.
    EXPECT_NEAR(At(run.dump, kPosition, 0), 87.1f, 2);
    EXPECT_NEAR(At(run.dump, kPosition, 1), 0.5f, 0.05f);
}

TEST(OwlFlightScenario, OverTheGameSceneTheOwlClimbsTurnsAndLandsOnTheMeadow) {
    ScenarioSetup scenario;
    scenario.dataDir = FreshDataDir();
    scenario.script = "call GameManager/GameManager.SaveTutor\n";
    scenario.seconds = 0.1;
    ASSERT_TRUE(RunScenario(scenario).ok);

    scenario.script = kFlight;
    scenario.seconds = 12;
    const ScenarioResult run = RunScenario(scenario);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
    ExpectClimbAndTurn(run.dump);
    ExpectLanded(run.dump);
    EXPECT_NEAR(At(run.dump, kPosition, 0), 92.4f, 2);
    EXPECT_NEAR(At(run.dump, kPosition, 1), 22.5f, 1) << "on the meadow";
}

}  // namespace
}  // namespace quentest
