// WizardsSpawn: each dead wizard back at its post after respawn_time, and the zone switch.
#include "tests/game/CreatureFixture.h"

#include "engine/anim/Animator.h"
#include "game/creatures/Wizard.h"
#include "game/creatures/WizardsSpawn.h"

#include <gtest/gtest.h>

#include <string>

namespace quentest {
namespace {

using game::Wizard;
using game::WizardsSpawn;

// The "anim" reference spells out the path "Camp/" plus the name, so an entry made here resolves
// its animator when it stands directly under the object "Camp". The Animator sits on the wizard
// itself, not on a child mesh.
std::string Guard(const std::string& name, float x) {
    return R"({"name": ")" + name + R"(", "tag": "Bot", "transform": {"position": [)" + std::to_string(x) +
           R"(, 0, 40]}, "components": [{"type": "Rigidbody", "isKinematic": true},
             {"type": "Wizard", "levelNumber": 3, "delay": 1, "findRadius": 5, "attackRadius": 2,
              "mobility": 1, "speed": 2, "rotationSpeed": 4, "anim": {"ref": "Camp/)" +
           name + R"(", "component": "Animator"}},
             {"type": "Animator", "graph": "Wizard"}]})";
}

/// A zone of 20 around (0, 0, 40) holding two wizards in "Camp"; respawn after `respawn` seconds.
std::string Camp(float respawn) {
    // "Camp" has no transform of its own, so the positions given to the guards are their world
    // posts: A at (-3, 0, 40) and B at (3, 0, 40), both 3 units from the zone's centre. The
    // spawner reaches the wizards by path, so the names here must match those passed to Guard.
    return R"({"name": "WizardZone", "transform": {"position": [0, 0, 40]}, "components": [
        {"type": "SphereCollider", "isTrigger": true, "radius": 20},
        {"type": "WizardsSpawn", "respawn_time": )" +
           std::to_string(respawn) + R"(, "parent": {"ref": "Camp"},
         "wizards": [{"ref": "Camp/A", "component": "Wizard"}, {"ref": "Camp/B", "component": "Wizard"}]}]},
      {"name": "Camp", "children": [)" +
           Guard("A", -3) + "," + Guard("B", 3) + "]}";
}

class WizardsSpawnTest : public CreatureFixture {
protected:
    Wizard& wizard(const std::string& name) { return *Get<Wizard>("Camp/" + name); }
    WizardsSpawn& spawn() { return *Get<WizardsSpawn>("WizardZone"); }
};

// Two clocks start at the death: the body is switched off after 5 s and the wizard returns after 8
// s. The checks at 6 s and 8.1 s fall between the two and just past the second.
TEST_F(WizardsSpawnTest, ADeadWizardIsBackAtItsPostAfterTheRespawnTime) {
    ASSERT_TRUE(LoadWith(Camp(8)));
    MoveOwl({0, 1, 40});
    Frames(1);
    // It has strolled away from its post by the time it dies.
    Simulate(3, 0.05f);
    // The body is put 10 units from the post at (3, 0, 40), 6 along x and 8 along z, so a wizard
    // revived where it fell would fail the distance check below.
    wizard("B").transform().SetPosition({9, 0, 48});
    wizard("B").SetHealth(0);
    // The death itself queues the respawn, with no frame needed in between.
    ASSERT_EQ(spawn().resp_list.size(), 1u);
    Simulate(6, 0.05f);
    EXPECT_FALSE(Find("Camp/B")->activeSelf());
    Simulate(2.1f, 0.05f);
    EXPECT_TRUE(Find("Camp/B")->activeSelf());
    EXPECT_FALSE(wizard("B").Dead);
    EXPECT_EQ(wizard("B").hp, wizard("B").hpMax);
    // The tolerance of 0.2 leaves room for a little movement between the respawn and this check,
    // up to a tenth of a second later.
    const engine::Vector3 at = wizard("B").transform().position();
    EXPECT_LT(glm::distance(at, engine::Vector3(3, 0, 40)), 0.2f) << "back at its post";
    EXPECT_TRUE(spawn().resp_list.empty());
    EXPECT_TRUE(Get<engine::Animator>("Camp/B")->IsInState("Idle")) << "up again, not lying dead";
}

// With a respawn time of 2 s the revival comes before the 5 s switch-off, which reviving does not
// cancel. At 2.2 s the wizard is up and alive; at 5.2 s it has been switched off.
TEST_F(WizardsSpawnTest, ARespawnSoonerThanTheVanishIsUndoneByIt) {
    ASSERT_TRUE(LoadWith(Camp(2)));
    MoveOwl({0, 1, 40});
    Frames(1);
    wizard("A").SetHealth(0);
    Simulate(2.2f, 0.05f);
    EXPECT_TRUE(Find("Camp/A")->activeSelf());
    EXPECT_FALSE(wizard("A").Dead);
    Simulate(3, 0.05f);
    EXPECT_FALSE(Find("Camp/A")->activeSelf()) << "the switch-off of its last death still comes";
}

// A dies first and so heads the list. The frame that revives A does not reach B, whose node has
// just shifted into the vacated place, so B has to wait for the next pass.
TEST_F(WizardsSpawnTest, TwoRespawnsDueInOneFrameComeOneFrameApart) {
    ASSERT_TRUE(LoadWith(Camp(1)));
    MoveOwl({0, 1, 40});
    Frames(1);
    wizard("A").SetHealth(0);
    wizard("B").SetHealth(0);
    // The first node passes max_time on the frame that takes it past 1 s; the second moved into its place.
    int frames = 0;
    // The cap of 100 frames, 5 s at 0.05 s each, ends the loop if the respawn fails to come.
    // Otherwise it stops on the very frame that revives A, which the check on B depends on.
    while (wizard("A").Dead && frames < 100) {
        Frames(1, 0.05f);
        ++frames;
    }
    EXPECT_TRUE(wizard("B").Dead);
    Frames(1, 0.05f);
    EXPECT_FALSE(wizard("B").Dead);
}

TEST_F(WizardsSpawnTest, TheGroupIsOnOnlyWhileTheOwlIsInTheZone) {
    ASSERT_TRUE(LoadWith(Camp(8)));
    // The group loads switched on, so it is switched off by hand first; otherwise the check after
    // entering would pass without the zone doing anything.
    Find("Camp")->SetActive(false);
    Frames(2);
    MoveOwl({0, 1, 35});
    Frames(3);
    EXPECT_TRUE(Find("Camp")->activeSelf()) << "entering switches the group on";
    // At z = 80 the owl is 40 units from the zone's centre, well outside its radius of 20; at z =
    // 35 it was about 5 units away.
    MoveOwl({0, 1, 80});
    Frames(3);
    EXPECT_FALSE(Find("Camp")->activeSelf()) << "leaving switches it off";
    // The wizards' own colliders going in and out change nothing.
    Find("Camp")->SetActive(true);
    wizard("A").transform().SetPosition({0, 0, 70});
    Frames(3);
    EXPECT_TRUE(Find("Camp")->activeSelf());
}

}  // namespace
}  // namespace quentest
