// DestroyIfLevelDoesntMatch: level-only objects of the game scene.
#include "tests/game/GameFixture.h"

#include "engine/core/Prefs.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Loads the same two level-bound objects at levels 4, 0 and 5 and checks which are left after one
// frame. The object without a levelNumber remains only in the level 0 case, and level 5 leaves
// neither.
class DestroyIfLevelDoesntMatchTest : public GameFixture {};

TEST_F(DestroyIfLevelDoesntMatchTest, OnlyTheObjectsOfThePlayedLevelRemain) {
    struct Case {
        int levelCurrent;
        bool four, survival;
    } cases[] = {{4, true, false}, {0, false, true}, {5, false, false}};
    for (const Case& c : cases) {
        FreshWorld();
        engine::Prefs::SetInt("tutor", 1);
        // Stored before the load, so that the scene already starts with this level.
        engine::Prefs::SetInt("LevelCurrent", c.levelCurrent);
        ASSERT_TRUE(Load(R"({"objects": [
          {"name": "GameManager", "components": [{"type": "GameManager"}]},
          {"name": "Four", "components": [{"type": "DestroyIfLevelDoesntMatch", "levelNumber": 4}]},
          {"name": "Survival", "components": [{"type": "DestroyIfLevelDoesntMatch"}]}]})"));
        // The objects are checked only after a frame has run.
        Frames(1);
        EXPECT_EQ(Find("Four") != nullptr, c.four) << c.levelCurrent;
        EXPECT_EQ(Find("Survival") != nullptr, c.survival) << c.levelCurrent;
    }
}

}  // namespace
}  // namespace quentest
