// TaskAuxScript: placing the zone per level, the owl's contacts with it, and the tilted arrow.
#include "tests/game/GameFixture.h"

#include "engine/physics/SphereCollider.h"
#include "game/missions/TaskAuxScript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quentest {
namespace {

using engine::Vector3;
using game::TaskAuxScript;

// Level 1 has its zone far from the owl, level 2 none, level 3 a zone around the origin.
const char* kScene = R"({"objects": [
  {"name": "Zone", "components": [
    {"type": "SphereCollider", "isTrigger": true, "radius": 1},
    {"type": "TaskAuxScript", "arrow": {"ref": "Owl/Arrow"},
     "positions": [[0, 0, 0], [100, 5, 0], [0, 0, 0], [0, 0, 0]], "radiuses": [0, 10, 0, 8]}]},
  {"name": "Owl", "tag": "Player", "transform": {"position": [0, 0, 40]},
   "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.5}],
   "children": [{"name": "Arrow", "transform": {"position": [0, 1, 0]}}]},
  {"name": "Fox", "tag": "Animal", "transform": {"position": [0, 0, 60]},
   "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.5}]}
]})";

class TaskAuxScriptTest : public GameFixture {
protected:
    // No level is chosen on loading. Each test calls SetMission itself, and the level is the index
    // into positions and radiuses.
    void SetUp() override { ASSERT_TRUE(Load(kScene)); }
    TaskAuxScript& zone() { return *Get<TaskAuxScript>("Zone"); }
    engine::SphereCollider& sphere() { return *Get<engine::SphereCollider>("Zone"); }
    bool ArrowShown() { return Find("Owl/Arrow")->activeSelf(); }
    // The object is put straight at its new place, and the two frames give physics time to notice
    // the changed overlap and report the contact before the test checks it.
    void Move(const char* path, Vector3 to) {
        Find(path)->transform().SetPosition(to);
        Frames(2);
    }
};

TEST_F(TaskAuxScriptTest, ALevelWithoutRadiusCountsEverywhereAndHidesTheArrow) {
    // Levels 0 and 2 have a radius of 0 in the scene, while 16 and -1 lie outside its four
    // entries. All four must behave alike, so an index out of range counts as having no zone.
    for (int level : {0, 2, 16, -1}) {
        // The arrow is switched on again for each level, so finding it hidden proves that this
        // very call hid it.
        Find("Owl/Arrow")->SetActive(true);
        zone().SetMission(level);
        EXPECT_EQ(zone().ID, level);
        EXPECT_TRUE(zone().correct_zone) << level;
        EXPECT_FALSE(sphere().enabled()) << level;
        EXPECT_FALSE(ArrowShown()) << level;
    }
}

TEST_F(TaskAuxScriptTest, ALevelWithARadiusPlacesTheSphereAndLeavesTheArrowAsItWas) {
    // Level 0 first sets correct_zone and hides the arrow. Level 1 must then clear the flag but
    // leave the arrow hidden, which a freshly loaded scene could not show.
    zone().SetMission(0);
    zone().SetMission(1);
    EXPECT_TRUE(sphere().enabled());
    EXPECT_FLOAT_EQ(sphere().radius(), 10);
    EXPECT_EQ(Find("Zone")->transform().position(), Vector3(100, 5, 0));
    EXPECT_FALSE(zone().correct_zone);
    EXPECT_FALSE(ArrowShown()) << "the arrow keeps the visibility it had";
}

TEST_F(TaskAuxScriptTest, ThePlayerEnteringAndLeavingSwitchesTheZoneAndTheArrow) {
    // The zone has radius 8 around the origin. The owl at z = 40 and the fox at z = 60 both start
    // outside it.
    zone().SetMission(3);
    Frames(2);
    EXPECT_FALSE(zone().correct_zone);
    Move("Fox", {0, 0, 2});
    EXPECT_FALSE(zone().correct_zone) << "only colliders tagged Player count";
    Move("Owl", {0, 0, 3});
    EXPECT_TRUE(zone().correct_zone);
    EXPECT_FALSE(ArrowShown());
    // The fox leaving must not clear the flag while the owl is still inside, so the tag matters on
    // exit as well as on entry.
    Move("Fox", {0, 0, 60});
    EXPECT_TRUE(zone().correct_zone);
    // At z = 30 the owl's sphere of radius 0.5 is well beyond the 8.5 at which the two spheres
    // touch, so this is a real exit.
    Move("Owl", {0, 0, 30});
    EXPECT_FALSE(zone().correct_zone);
    EXPECT_TRUE(ArrowShown());
}

TEST_F(TaskAuxScriptTest, TheArrowHeadsForTheZoneTiltedSixtyDegrees) {
    struct Case {
        Vector3 owl;
        // The heading is the yaw from the owl to the zone at (100, 5, 0), with 0 along +z and 90
        // along +x. From (150, 5, 0) the way is along -x, hence 270. The third owl stands 25 units
        // higher, which must not change the tilt of 60.
        float heading;
    } cases[] = {{{100, 5, -50}, 0}, {{150, 5, 0}, 270}, {{100, 30, 50}, 180}, {{50, 5, 0}, 90}};
    zone().SetMission(1);
    for (const Case& c : cases) {
        Find("Owl")->transform().SetPosition(c.owl);
        Frames(1);
        const Vector3 angles = Find("Owl/Arrow")->transform().eulerAngles();
        EXPECT_NEAR(angles.x, 60, 1e-2) << c.heading;
        // The remainder folds the difference into -180 to 180, so a yaw of 359.995 counts as 0.005
        // away from 0 instead of almost a full turn.
        EXPECT_NEAR(std::remainder(angles.y - c.heading, 360.0f), 0, 1e-2) << c.heading;
        EXPECT_NEAR(std::remainder(angles.z, 360.0f), 0, 1e-2) << c.heading;
        EXPECT_EQ(zone().tmpVect3.x, 60);
        EXPECT_NEAR(zone().tmpVect3.y, angles.y, 1e-2);
    }
}

TEST_F(TaskAuxScriptTest, WithoutAZoneTheArrowIsLeftAlone) {
    zone().SetMission(2);
    // The yaw is set after SetMission, so only the following frame could change it. An arrow still
    // being steered would show a tilt of 60 here.
    Find("Owl/Arrow")->transform().SetEulerAngles({0, 45, 0});
    Frames(1);
    EXPECT_NEAR(Find("Owl/Arrow")->transform().eulerAngles().y, 45, 1e-3);
    EXPECT_NEAR(Find("Owl/Arrow")->transform().eulerAngles().x, 0, 1e-3);
}

}  // namespace
}  // namespace quentest
