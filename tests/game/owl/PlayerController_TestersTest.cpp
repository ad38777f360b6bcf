// PlayerController's testers' shortcut: straight to breeding beside a companion.
#include "tests/game/owl/OwlFixture.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using PlayerController_TestersTest = OwlFixture;

// Calls TestBreed on a loaded owl and checks its two effects: the move to a companion and the
// raised player level and allowances. Without a companion the move is skipped, but the child
// allowance is still granted.
TEST_F(PlayerController_TestersTest, TheTestersBreedButtonPutsTheOwlBesideACompanion) {
    ASSERT_TRUE(LoadOwl(R"({"name": "Companion", "transform": {"position": [10, 2, -4]},
                           "components": [{"type": "allyScript", "enabled": false}]})"));
    owl().TestBreed();
    // The owl lands 3 units along x from the companion, 10 + 3 = 13, at the same height and depth.
    EXPECT_EQ(body().position(), engine::Vector3(13, 2, -4));
    const auto& info = game::GameManager::Instance->playerInfo;
    EXPECT_EQ(info.PLEVEL, 35);
    EXPECT_EQ(info.allyAmount, 10);
    EXPECT_EQ(info.childAmount, 10);
}

TEST_F(PlayerController_TestersTest, WithoutACompanionTheOwlStaysButGetsTheAllowances) {
    ASSERT_TRUE(LoadOwl());
    const engine::Vector3 before = body().position();
    owl().TestBreed();
    EXPECT_EQ(body().position(), before);
    EXPECT_EQ(game::GameManager::Instance->playerInfo.childAmount, 10);
}

}  // namespace
}  // namespace quentest
