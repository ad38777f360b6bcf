// The rate prompt of the menu: it asks after the third level won in a run, and "Rate" opens the store
// page of the package named in RateUsData.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace quentest {
namespace {

/// Starts level `level` from the menu and wins it with the testers' panel, which goes back to the menu,
/// where the development build's stand-in interstitial of the win is closed.
std::string WinFromTheMenu(int level, double at) {
    const auto line = [&](double offset, const std::string& command) {
        return "at " + std::to_string(at + offset) + " " + command + "\n";
    };
    return line(0, "click Canvas/Modes/MissionsButton") +
           line(0.2, "click Canvas/Levels/Level" + std::to_string(level)) +
           line(0.6, "click HUD/GameScreen/TestUI/OpenButton") +
           line(0.8, "click HUD/GameScreen/TestUI/Panel/WinLevelButton") +
           line(1.0, "click AdService/AdCanvas/CloseButton");
}

TEST(RatePromptScenario, TheMenuAsksAfterTheThirdWinOfTheRunAndRateOpensTheStorePage) {
    ScenarioSetup setup;
    setup.scene = "menu";
    setup.seconds = 5;
    setup.dataDir = FreshDataDir();
    std::filesystem::create_directories(setup.dataDir);
    std::ofstream(setup.dataDir + "/prefs.json") << R"({"tutor": 1})";
    setup.script = WinFromTheMenu(1, 0.2) + WinFromTheMenu(2, 1.4) + WinFromTheMenu(3, 2.6) +
                   "at 3.8 dump RatePrompt/Backdrop/Panel/Question/Label/UiText.text\n"
                   "at 4.0 click RatePrompt/Backdrop/Panel/RateButton\n";
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    EXPECT_EQ(run.dump["prefs"]["LevelDone"], 3);
    EXPECT_EQ(run.dump["scene"], "menu");
    EXPECT_EQ(run.dump["fields"]["RatePrompt/Backdrop/Panel/Question/Label/UiText.text@3.8"],
              "Enjoying Quenmoor? A rating helps the owls a lot!");
    ASSERT_FALSE(run.dump["links"].empty());
    EXPECT_NE(run.dump["links"].back().get<std::string>().find("com.brackenholt.quenmoor"),
              std::string::npos);
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

}  // namespace
}  // namespace quentest
