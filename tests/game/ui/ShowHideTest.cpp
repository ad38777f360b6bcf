// ShowHide in the scene's windows: the back button and the gold tag are up exactly while a window is.
#include "tests/game/ui/UiFixture.h"

#include "engine/ui/UiText.h"
#include "game/ui/ShowHide.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Drives the windows through ShowHide by activating them directly and running frames. ShowHide
// looks at the windows' state during the frame, so the back button and gold tag change only after
// one has run. Pressing back closes the open windows, and the two widgets then disappear as well.
class ShowHideTest : public UiFixture {};

TEST_F(ShowHideTest, BothButtonsShowWhileAnyWindowIsOpenAndBackClosesThemAll) {
    ASSERT_TRUE(LoadWindows());
    Frames(1);
    EXPECT_FALSE(Active("Windows/BackButton"));
    EXPECT_FALSE(Active("Windows/GoldTag"));
    // The windows are not closed between rounds, so three are open when the back button is
    // pressed.
    for (const char* window : {"UpgradeWindow", "StatisticsPanel", "MapPanel"}) {
        Find(std::string("Windows/") + window)->SetActive(true);
        Frames(1);
        EXPECT_TRUE(Active("Windows/BackButton")) << window;
        EXPECT_TRUE(Active("Windows/GoldTag")) << window;
    }
    ASSERT_TRUE(Press("Windows/BackButton"));
    Frames(1);
    for (const char* window : {"UpgradeWindow", "StatisticsPanel", "MapPanel"})
        EXPECT_FALSE(Active(std::string("Windows/") + window)) << window;
    EXPECT_FALSE(Active("Windows/BackButton"));
    EXPECT_FALSE(Active("Windows/GoldTag"));
    EXPECT_FALSE(Get<game::ShowHide>("Windows")->b);
}

TEST_F(ShowHideTest, TheGoldTagFollowsTheGoldEveryFrame) {
    ASSERT_TRUE(LoadWindows());
    Find("Windows/MapPanel")->SetActive(true);
    progress().xpCurrency = 1234;
    // The panel has just been opened and the tag starts hidden, so two frames are allowed here.
    // Later changes must appear after one.
    Frames(2);
    EXPECT_EQ(Get<engine::UiText>("Windows/GoldTag/Text")->text, "1234");
    progress().xpCurrency = -5;
    Frames(1);
    EXPECT_EQ(Get<engine::UiText>("Windows/GoldTag/Text")->text, "-5");
}

}  // namespace
}  // namespace quentest
