// water_barrel: a drink empties it (hidden, untagged, no button), a second drink finds nothing, it refills.
#include "tests/game/CreatureFixture.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/owl/PlayerTriggerCollider.h"
#include "game/world/water_barrel.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

// Puts a barrel within reach of the owl's forward probe and follows it through a drink, the empty
// time and the refill. The probe meets the barrel, the food button appears, and PlayerFood()
// drinks. Full() needs tag, collider and renderer all back, so a partial refill does not pass.
class water_barrelTest : public CreatureFixture {
protected:
    /// A barrel just in front of the owl's forward probe, refilling after `time` seconds.
    void Barrel(int time) {
        ASSERT_TRUE(
            LoadWith(R"({"name": "FOODWaterBarrel1", "tag": "water", "transform": {"position": [0, 50, 1.2]},
            "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1.2, 1.4, 1.2]},
                           {"type": "MeshRenderer", "model": "Barrel"},
                           {"type": "water_barrel", "time": )" +
                     std::to_string(time) + "}]}"));
        // The probe needs a few frames to meet the barrel before a drink can be offered.
        Frames(3);
    }
    engine::Object& barrel() { return *Find("FOODWaterBarrel1"); }
    bool Full() {
        return barrel().tag == "water" && barrel().GetComponent<engine::Collider>()->enabled() &&
               barrel().GetComponent<engine::MeshRenderer>()->enabled();
    }
    game::PlayerTriggerCollider& probe() { return *Get<game::PlayerTriggerCollider>("Player/trforward"); }
};

TEST_F(water_barrelTest, ADrinkEmptiesTheBarrelUntilItsTimeIsUp) {
    Barrel(12);
    ASSERT_EQ(probe().colobj.get(), &barrel());
    ASSERT_TRUE(Find("FoodButton")->activeSelf()) << "the drink is offered";
    owl().waterCurrent = 10;
    owl().PlayerFood();
    Frames(1);
    // One drink adds 20: 10 becomes 30.
    EXPECT_EQ(owl().waterCurrent, 30);
    EXPECT_FALSE(Get<game::water_barrel>("FOODWaterBarrel1")->enable);
    EXPECT_EQ(barrel().tag, "Untagged");
    EXPECT_FALSE(barrel().GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(barrel().GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(Find("FoodButton")->activeSelf());
    // Nothing to drink from while it is empty.
    Simulate(2);
    EXPECT_FALSE(Find("FoodButton")->activeSelf());
    owl().PlayerFood();
    EXPECT_EQ(owl().waterCurrent, 30);
    // Brings the time since the drink to about 11.5 s, still short of 12; the next second goes
    // past it.
    Simulate(9.5f);
    EXPECT_FALSE(Full());
    Simulate(1);
    EXPECT_TRUE(Full());
    // The collider is back on, but the probe has to meet it again before the button returns.
    Frames(3);
    EXPECT_TRUE(Find("FoodButton")->activeSelf()) << "drinkable again";
}

TEST_F(water_barrelTest, ABarrelStaysEmptyThirtySecondsByDefault) {
    ASSERT_TRUE(LoadWith(R"({"name": "B", "tag": "water", "components": [{"type": "water_barrel"}]})"));
    Frames(1);
    // Called directly, not through the owl; this barrel is loaded without a collider or renderer,
    // so the tag alone shows its state: untagged at 29.9 s, back by 30.1 s.
    Get<game::water_barrel>("B")->Use();
    Simulate(29.9f);
    EXPECT_EQ(Find("B")->tag, "Untagged");
    Simulate(0.2f);
    EXPECT_EQ(Find("B")->tag, "water");
}

}  // namespace
}  // namespace quentest
