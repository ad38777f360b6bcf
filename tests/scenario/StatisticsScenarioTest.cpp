// The statistics panel end to end: a recruit through the flock's button shows its icon in the panel
// that the HUD's STATS button opens.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

TEST(StatisticsScenario, ARecruitedOwlAppearsInThePanelWithTheLevelAndStats) {
    ScenarioSetup setup;
    setup.dataDir =
        StoreWith(R"("tutor": 1, "LevelCurrent": 8, "LevelDone": 8, "PLEVEL": 5, "allyAmount": 1)");
    setup.seconds = 2;
    // Beside the meadow's first neutral owl, CALL recruits it; then STATS opens the panel.
    setup.script = R"(at 0.3 move Player -28 22.6 -90
at 1 click FlockHud/FlockButton
at 1.3 click HUD/GameScreen/HudWidgets/StatsButton
dump GameManager/GameManager.playerInfo.MyAlly
dump Windows/StatisticsPanel/Herd/RectTransform.sizeDelta
dump Windows/StatisticsPanel/Level/UiText.text
dump Windows/StatisticsPanel/Health/UiText.text
)";
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    const engine::Json& fields = run.dump["fields"];
    EXPECT_EQ(fields["GameManager/GameManager.playerInfo.MyAlly"], 1);
    EXPECT_EQ(fields["Windows/StatisticsPanel/Herd/RectTransform.sizeDelta"][0], 64) << "widened for one";
    EXPECT_EQ(fields["Windows/StatisticsPanel/Level/UiText.text"], "Level: 5");
    EXPECT_EQ(fields["Windows/StatisticsPanel/Health/UiText.text"], "Health: 100");
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

}  // namespace
}  // namespace quentest
