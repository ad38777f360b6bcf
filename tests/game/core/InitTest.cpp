// Init: the configured templates are created with the scene.
#include "tests/game/GameFixture.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Loads scenes whose Init component lists template names and inspects the objects that appear
// beside it.
class InitTest : public GameFixture {};

TEST_F(InitTest, EveryTemplateIsCreatedOnceInOrderAtItsOwnPose) {
    // Init stands at (5, 5, 5), so a copy found at the origin has kept its template's position. A
    // name listed twice gives two copies.
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Init", "transform": {"position": [5, 5, 5]},
       "components": [{"type": "Init", "prefs": ["ScreenButton", "StatBar", "ScreenButton"]}]}]})"));
    const auto roots = world->RootObjects();
    // Init itself is root 0, followed by the three copies in list order.
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[1]->name, "Button");
    EXPECT_EQ(roots[2]->name, "StatBar");
    EXPECT_EQ(roots[3]->name, "Button");
    EXPECT_EQ(roots[1]->transform().position(), engine::Vector3(0));
}

TEST_F(InitTest, AMissingTemplateIsAnErrorLineAndTheOthersStillCome) {
    // The missing name comes first, to show that the list is carried on after it.
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Init", "components": [{"type": "Init", "prefs": ["NoSuchTemplate", "ScreenButton"]}]}]})"));
    EXPECT_TRUE(Logged("NoSuchTemplate"));
    EXPECT_EQ(world->FindObjectsOfType<engine::Button>().size(), 1u);
}

}  // namespace
}  // namespace quentest
