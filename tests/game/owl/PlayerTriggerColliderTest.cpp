// PlayerTriggerCollider: what a probe remembers, what it ignores, and how any exit clears it.
#include "tests/game/CreatureFixture.h"

#include "engine/physics/Collider.h"
#include "game/owl/PlayerTriggerCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

// Places small trigger spheres in front of or behind an owl and checks which object its probes
// hold. Thing builds the scene text for one sphere at height 50, where only z, tag and layer vary,
// and the tests step frames so that physics reports the contacts. A probe keeps the object and its
// tag together, and both have to be cleared together.
std::string Thing(const std::string& name, const std::string& tag, float z, int layer = 0) {
    return R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": )" + std::to_string(layer) +
           R"(, "transform": {"position": [0, 50, )" + std::to_string(z) +
           R"(]}, "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.2}]})";
}

class PlayerTriggerColliderTest : public CreatureFixture {
protected:
    game::PlayerTriggerCollider& front() { return *owl().PTC; }
};

// The "Animal" tag appears on layer 0 and on layer 12 to show that the layer alone is enough to
// have a collider ignored. An ignored one leaves both the object and the tag empty.
TEST_F(PlayerTriggerColliderTest, CompanionsNeutralsUntaggedAndAirCheckCollidersAreIgnored) {
    struct Case {
        const char* tag;
        int layer;
        bool remembered;
    } cases[] = {{"Animal", 0, true},   {"water", 0, true},     {"Bot", 0, true},     {"ally", 0, false},
                 {"neutral", 0, false}, {"Untagged", 0, false}, {"Animal", 12, false}};
    for (const Case& c : cases) {
        FreshWorld();
        ASSERT_TRUE(LoadWith(Thing("Thing", c.tag, 1, c.layer)));
        Frames(3);
        EXPECT_EQ(front().colobj.get() == Find("Thing"), c.remembered) << c.tag << c.layer;
        EXPECT_EQ(front().coltag, c.remembered ? c.tag : "") << c.tag << c.layer;
    }
}

TEST_F(PlayerTriggerColliderTest, TheLastReportedWinsAndAnyExitForgets) {
    ASSERT_TRUE(LoadWith(Thing("Near", "Animal", 0.6f) + "," + Thing("Far", "food", 1.3f) + "," +
                         Thing("Stone", "Untagged", 1.0f)));
    Frames(3);
    ASSERT_TRUE(front().colobj);
    // Which of the two is reported last is not fixed, so the test accepts either and later expects
    // the same one back.
    const engine::Object* first = front().colobj.get();
    EXPECT_TRUE(first == Find("Near") || first == Find("Far"));
    // The untagged stone leaves: the probe forgets, whichever object left.
    Find("Stone")->transform().SetPosition({0, 50, 40});
    Frames(1, 0.02f);
    // The stone was never remembered, yet its exit clears the probe.
    EXPECT_FALSE(front().colobj);
    EXPECT_TRUE(front().coltag.empty());
    // The next physics step reports the others again.
    Frames(1, 0.02f);
    EXPECT_EQ(front().colobj.get(), first);
    EXPECT_EQ(front().coltag, first->tag);
}

// The sphere sits at z = -1, so only the back probe may hold it and the front one stays empty.
TEST_F(PlayerTriggerColliderTest, TheBackProbeRemembersWhatIsBehind) {
    ASSERT_TRUE(LoadWith(Thing("Behind", "Animal", -1)));
    Frames(3);
    EXPECT_EQ(owl().PTCBack->colobj.get(), Find("Behind"));
    EXPECT_FALSE(front().colobj);
}

}  // namespace
}  // namespace quentest
