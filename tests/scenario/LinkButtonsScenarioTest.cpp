// The link buttons as the scenes wire them: share and privacy on the menu, the pause and the win
// screen, the game page and more games on the win screen, and the menu's banner kept off the network.
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quentest {
namespace {

// Clicks link buttons through the headless runner and compares the links the run recorded with the
// expected addresses. The script goes from the menu into level 1, pauses and resumes, forces a win
// through the test panel and closes the advertisement to reach the win screen's buttons. The store
// page is kept percent-encoded because it travels as a query value inside the share links, where
// its own ? and = must not mix with those of the outer address.
constexpr const char* kStorePage =
    "https%3A%2F%2Fplay.google.com%2Fstore%2Fapps%2Fdetails%3Fid%3Dcom.brackenholt.quenmoor";

TEST(LinkButtonsScenario, EveryScreenOpensTheLinksItShows) {
    ScenarioSetup setup;
    setup.scene = "menu";
    setup.seconds = 4;
    setup.dataDir = FreshDataDir();
    std::filesystem::create_directories(setup.dataDir);
    std::ofstream(setup.dataDir + "/prefs.json") << R"({"tutor": 1})";
    setup.script =
        "at 0.2 click Canvas/Social/PrivacyButton\n"
        "at 0.3 click Canvas/Social/VkButton\n"
        "at 1.4 click Canvas/Modes/MissionsButton\n"
        "at 1.6 click Canvas/Levels/Level1\n"
        "at 2.0 click HUD/GameScreen/PauseButton\n"
        "at 2.2 click HUD/PauseScreen/Social/FacebookButton\n"
        "at 2.4 click HUD/PauseScreen/ResumeButton\n"
        "at 2.6 click HUD/GameScreen/TestUI/OpenButton\n"
        "at 2.8 click HUD/GameScreen/TestUI/Panel/WinButton\n"
        "at 3.0 click AdService/AdCanvas/CloseButton\n"
        "at 3.2 click HUD/WinScreen/GamePageButton\n"
        "at 3.4 click HUD/WinScreen/MoreGamesButton\n"
        "at 3.6 click HUD/WinScreen/Social/VkButton\n";
    const ScenarioResult run = RunScenario(setup);
    ASSERT_TRUE(run.ok) << run.error;
    const std::vector<std::string> links = run.dump["links"];
    const std::string vk =
        std::string("https://vk.com/share.php?url=") + kStorePage +
        "&title=Quenmoor&description=I%20am%20an%20owl%20of%20the%20moor.%20Fly%20with%20me%21";
    // Fatal, since the indexing below needs six entries in click order. Six of the thirteen clicks
    // open a link; the other seven only move between screens.
    ASSERT_EQ(links.size(), 6u) << run.dump["links"].dump();
    EXPECT_EQ(links[0], "https://brackenholt.example/privacy");
    EXPECT_EQ(links[1], vk);
    EXPECT_EQ(links[2], std::string("https://m.facebook.com/sharer.php?u=") + kStorePage);
    EXPECT_NE(links[3].find("com.brackenholt.quenmoor"), std::string::npos) << "the game's store page";
    EXPECT_NE(links[4].find("developer?id=Brackenholt"), std::string::npos) << "the publisher's games";
    EXPECT_EQ(links[5], vk);
    // The skipped fetch must be logged, yet not as an error: the next check wants no error line.
    EXPECT_TRUE(
        DumpLogged(run.dump, "a headless run fetches nothing from https://promo.brackenholt.example/"));
    EXPECT_FALSE(DumpLogged(run.dump, "", "error"));
}

}  // namespace
}  // namespace quentest
