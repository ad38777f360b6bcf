// ItemHasBeenFound: only the forward probe, on the item's own level, wins it.
#include "tests/game/CreatureFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

// Places a trigger item in the scene and moves the owl so that one chosen part touches it. The
// game is won only if that part is the forward probe and the item's levelNumber matches the level
// being played. The other cases change one of these conditions at a time.
class ItemHasBeenFoundTest : public CreatureFixture {};

TEST_F(ItemHasBeenFoundTest, OnlyTheForwardProbeOnTheItemsOwnLevelWins) {
    struct Case {
        int itemLevel;
        const char* toucher;
        bool wins;
    } cases[] = {{3, "Player/trforward", true},
                 {9, "Player/trforward", false},
                 {3, "Player/trback", false},
                 {3, "Player", false}};
    for (const Case& c : cases) {
        // A new world for each case keeps an earlier win from carrying over.
        FreshWorld();
        ASSERT_TRUE(LoadWith(R"({"name": "Flower", "transform": {"position": [0, 0, 30]}, "components": [
            {"type": "SphereCollider", "isTrigger": true, "radius": 0.6},
            {"type": "ItemHasBeenFound", "levelNumber": )" +
                             std::to_string(c.itemLevel) + "}]}"));
        Frames(2);
        // Put only the touching part on the item.
        engine::Object* toucher = Find(c.toucher);
        // Moving the owl to the target minus this offset puts the part itself at z 30. A part 2
        // units ahead would need the owl at z 28.
        const engine::Vector3 offset =
            toucher->transform().position() - Find("Player")->transform().position();
        MoveOwl(engine::Vector3(0, 0, 30) - offset);
        Frames(3);
        EXPECT_EQ(gm().gameState == game::GameState::Win, c.wins) << c.itemLevel << " " << c.toucher;
    }
}

}  // namespace
}  // namespace quentest
