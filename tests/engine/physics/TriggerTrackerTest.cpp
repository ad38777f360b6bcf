// Trigger enter, stay and exit: when they come, to whom, in which order, and when they are dropped.
#include "tests/engine/physics/PhysicsProbes.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Vector3;

// Takes trigger pairs through fixed steps and compares the calls their probes record. A test loads
// a scene, moves or changes objects between steps, then reads the shared list. Take empties that
// list, so each comparison covers the steps since the last one; Count leaves it alone, so its
// numbers add up until the next Take. Moves, layers and sizes take effect with the next step, and
// objects without a ContactProbe leave no entries.
class TriggerTrackerTest : public PhysicsFixture {};

// A static box trigger at the origin and a kinematic ball that game code moves by its transform.
const char* kZoneAndBall = R"({"objects": [
  {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
                                  {"type": "ContactProbe", "label": "zone"}]},
  {"name": "Ball", "transform": {"position": [-5, 0, 0]},
   "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5},
                  {"type": "ContactProbe", "label": "ball"}]}
]})";

TEST_F(TriggerTrackerTest, KinematicBallEntersOnceStaysEveryStepAndExitsOnce) {
    ASSERT_TRUE(Load(kZoneAndBall));
    Steps(3);
    // The ball ends at -4.5 and the zone begins at -1, so nothing may be recorded yet.
    EXPECT_TRUE(Take().empty());

    Find("Ball")->transform().SetPosition({0, 0, 0});
    Steps(1);
    // Both sides are told, the trigger's object first, and the step that begins an overlap reports
    // enter without a stay.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:enter:Ball", "ball:enter:Zone"}));
    // One stay for each side in each step makes eight entries.
    Steps(4);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:stay:Ball", "ball:stay:Zone", "zone:stay:Ball",
                                                "ball:stay:Zone", "zone:stay:Ball", "ball:stay:Zone",
                                                "zone:stay:Ball", "ball:stay:Zone"}));

    Find("Ball")->transform().SetPosition({5, 0, 0});
    Steps(1);
    // The step that ends the overlap reports exit in place of stay.
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:exit:Ball", "ball:exit:Zone"}));
    Steps(3);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTrackerTest, TimeScaleZeroMeansNoStepAndNoCalls) {
    ASSERT_TRUE(Load(kZoneAndBall));
    Steps(1);
    // At scale 0 frames still pass but no physics step runs, so the ball's move goes unseen until
    // the scale is back at 1.
    engine::Time::SetTimeScale(0);
    Find("Ball")->transform().SetPosition({0, 0, 0});
    Frames(30);
    EXPECT_TRUE(Take().empty());
    engine::Time::SetTimeScale(1);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:enter:Ball", "ball:enter:Zone"}));
}

TEST_F(TriggerTrackerTest, OverlapIsExactNotByPaddedBounds) {
    ASSERT_TRUE(Load(kZoneAndBall));
    // Box face at x = -1, ball radius 0.5: touching at -1.5, overlapping just inside.
    Find("Ball")->transform().SetPosition({-1.52f, 0, 0});
    // The ball's edge is at -1.52 + 0.5 = -1.02, a gap of 0.02 that any margin around the shapes
    // could bridge. At -1.48 the edge is at -0.98, just inside.
    Steps(2);
    EXPECT_TRUE(Take().empty());
    Find("Ball")->transform().SetPosition({-1.48f, 0, 0});
    Steps(1);
    EXPECT_EQ(Count("zone:enter:Ball"), 1);
    // Count left the enter calls in the list, so they are dropped here before the exits are
    // compared.
    Take();
    Find("Ball")->transform().SetPosition({-1.52f, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:exit:Ball", "ball:exit:Zone"}));
}

// "Late" is created before "Early" in the file, so creation order and name order disagree.
const char* kTwoInsideOneTrigger = R"({"objects": [
  {"name": "Zone", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 3},
                                  {"type": "ContactProbe", "label": "zone"}]},
  {"name": "Late", "transform": {"position": [1, 0, 0]},
   "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5}]},
  {"name": "Early", "transform": {"position": [-1, 0, 0]},
   "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5}]}
]})";

TEST_F(TriggerTrackerTest, TwoCollidersInsideOneTriggerBothStayInCreationOrderEveryStepAndEveryRun) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // Loading the same scene again makes new objects, so an order that hung on memory
        // addresses could differ between the runs.
        ASSERT_TRUE(Load(kTwoInsideOneTrigger));
        Steps(1);
        // Only the zone has a probe, so each pair leaves one entry, and Late comes first because
        // it was created first.
        EXPECT_EQ(Take(), (std::vector<std::string>{"zone:enter:Late", "zone:enter:Early"}));
        Steps(3);
        runs.push_back(Take());
    }
    const std::vector<std::string> threeSteps = {"zone:stay:Late",  "zone:stay:Early", "zone:stay:Late",
                                                 "zone:stay:Early", "zone:stay:Late",  "zone:stay:Early"};
    EXPECT_EQ(runs[0], threeSteps);
    EXPECT_EQ(runs[1], threeSteps);
}

TEST_F(TriggerTrackerTest, ReEnablingATriggerReportsEnterOnTheNextStepAndNoExitBefore) {
    ASSERT_TRUE(Load(kZoneAndBall));
    Find("Ball")->transform().SetPosition({0, 0, 0});
    Steps(2);
    Take();
    auto* zone = Find("Zone")->GetComponent<engine::Collider>();
    // Disabling the trigger with the ball inside drops the pair, and neither side gets an exit.
    zone->SetEnabled(false);
    Steps(3);
    EXPECT_TRUE(Take().empty());
    zone->SetEnabled(true);
    // Enabling makes no call by itself. The ball has not moved, yet the next step treats the
    // overlap as new.
    EXPECT_TRUE(Take().empty());
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:enter:Ball", "ball:enter:Zone"}));
}

TEST_F(TriggerTrackerTest, DeactivatingOrDestroyingDropsPairsSilently) {
    ASSERT_TRUE(Load(kZoneAndBall));
    Find("Ball")->transform().SetPosition({0, 0, 0});
    Steps(2);
    Take();
    // The zone stays active but is not told that the ball has gone: the pair is dropped without an
    // exit.
    Find("Ball")->SetActive(false);
    Steps(2);
    EXPECT_TRUE(Take().empty());
    // The old pair was forgotten, so coming back in the same place counts as a new enter rather
    // than a stay.
    Find("Ball")->SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:enter:Ball", "ball:enter:Zone"}));
    // Destruction waits for the end of the frame, after that frame's step.
    world->Destroy(Find("Ball"));
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone:stay:Ball", "ball:stay:Zone"}));
    // The ball is gone by now, and its destruction brings no exit either.
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTrackerTest, PairsNeedABodyOnOneSide) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 4]},
                                      {"type": "ContactProbe", "label": "zone"}]},
      {"name": "Rock", "components": [{"type": "SphereCollider", "radius": 1}]},
      {"name": "OtherZone", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 1}]}
    ]})"));
    // All three shapes overlap at the origin, but none has a Rigidbody, so neither the solid rock
    // nor the second trigger makes a pair with the zone.
    Steps(3);
    EXPECT_TRUE(Take().empty());
}

// An animal: a kinematic body with a capsule and a child trigger that must never meet its own capsule.
const char* kAnimalAndRock = R"({"objects": [
  {"name": "Animal", "components": [{"type": "Rigidbody", "isKinematic": true},
                                    {"type": "CapsuleCollider", "radius": 0.4, "height": 0.8},
                                    {"type": "ContactProbe", "label": "animal"}],
   "children": [{"name": "Sensor", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 2},
                                                  {"type": "ContactProbe", "label": "sensor"}]}]},
  {"name": "Rock", "transform": {"position": [10, 0, 0]}, "components": [{"type": "BoxCollider"}]}
]})";

TEST_F(TriggerTrackerTest, ChildTriggerNeverMeetsItsOwnBodyAndTellsTheBodysObjectToo) {
    ASSERT_TRUE(Load(kAnimalAndRock));
    // The sensor encloses the capsule of its own body from the start, so an empty list shows that
    // such pairs are left out. Rock, whose near face is at 9.5, is still out of reach.
    Steps(2);
    EXPECT_TRUE(Take().empty());
    // From 8.5 the sensor reaches 10.5 and meets Rock, while the capsule ends at 8.9 and does not.
    // The animal's entry therefore comes from its child's trigger, after the child's own.
    Find("Animal")->transform().SetPosition({8.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"sensor:enter:Rock", "animal:enter:Rock"}));
}

TEST_F(TriggerTrackerTest, TheLayerMatrixKeepsIgnoredLayersApart) {
    ASSERT_TRUE(Load(kZoneAndBall));
    Find("Ball")->layer = 9;
    // The zone is on layer 0. The pair is set as (0, 9) and read back as (9, 0), since the order
    // of the two layers must not matter.
    engine::Physics::IgnoreLayerCollision(0, 9);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 0));
    Find("Ball")->transform().SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_TRUE(Take().empty());
    // The ball already sits inside the zone, so lifting the ban is enough for an enter at the next
    // step without any move.
    engine::Physics::IgnoreLayerCollision(0, 9, false);
    Steps(1);
    EXPECT_EQ(Count("zone:enter:Ball"), 1);
}

TEST_F(TriggerTrackerTest, ALayerChangedAtRunTimeCountsFromTheNextStep) {
    ASSERT_TRUE(Load(kZoneAndBall));
    engine::Physics::IgnoreLayerCollision(0, 9);
    Find("Ball")->transform().SetPosition({0, 0, 0});
    Steps(1);
    EXPECT_EQ(Count("zone:enter:Ball"), 1);
    // Onto a layer the zone ignores, and back: the pair goes, and comes again.
    Find("Ball")->layer = 9;
    Steps(1);
    EXPECT_EQ(Count("zone:exit:Ball"), 1);
    // The list is not taken in this test, so the count still includes the first enter: 1 means no
    // new one while the layers are apart, and 2 after the return means exactly one more.
    Steps(2);
    EXPECT_EQ(Count("zone:enter:Ball"), 1);
    Find("Ball")->layer = 0;
    Steps(1);
    EXPECT_EQ(Count("zone:enter:Ball"), 2);
}

// Bodies whose sensors see other bodies: the animal and the herder of a capsule and a sensor each, the
// drover with three more solid parts (bodies of many parts are looked at another way than the others).
const char* kAnimalHerderAndDrover = R"({"objects": [
  {"name": "Animal", "layer": 9, "components": [{"type": "Rigidbody", "isKinematic": true},
                                                {"type": "CapsuleCollider", "radius": 0.4, "height": 0.8}],
   "children": [{"name": "Sensor", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 2},
                                                  {"type": "ContactProbe", "label": "sensor"}]}]},
  {"name": "Herder", "transform": {"position": [10, 0, 0]},
   "components": [{"type": "Rigidbody", "isKinematic": true},
                  {"type": "CapsuleCollider", "radius": 0.4, "height": 0.8}],
   "children": [{"name": "Nose", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 2},
                                                {"type": "ContactProbe", "label": "nose"}]}]},
  {"name": "Drover", "transform": {"position": [-10, 0, 0]},
   "components": [{"type": "Rigidbody", "isKinematic": true},
                  {"type": "CapsuleCollider", "radius": 0.4, "height": 0.8}],
   "children": [{"name": "Pack", "transform": {"position": [0, 0, 1]},
                 "components": [{"type": "SphereCollider", "radius": 0.3}]},
                {"name": "Tail", "transform": {"position": [0, 0, -1]},
                 "components": [{"type": "SphereCollider", "radius": 0.3}]},
                {"name": "Hat", "transform": {"position": [0, 1, 0]},
                 "components": [{"type": "SphereCollider", "radius": 0.3}]}]}
]})";

TEST_F(TriggerTrackerTest, SensorsOfBodiesSeeOtherBodiesAsTheirLayersChange) {
    ASSERT_TRUE(Load(kAnimalHerderAndDrover));
    // The sensor is on layer 0 although its parent is on 9. It can therefore see the herder and
    // the drover, while the nose, also on 0, cannot see the animal's capsule.
    engine::Physics::IgnoreLayerCollision(0, 9);
    Steps(1);
    Find("Herder")->transform().SetPosition({2.2f, 0, 0});
    // At 2.2 away, a capsule of radius 0.4 begins at 1.8, inside the sensor's 2. The drover's
    // other parts stay just outside, at the root of 2.2 x 2.2 + 1, less 0.3, about 2.12, so its
    // capsule alone must be found among them.
    Find("Drover")->transform().SetPosition({-2.2f, 0, 0});
    Steps(1);
    EXPECT_EQ(Count("sensor:enter:Herder"), 1);
    EXPECT_EQ(Count("sensor:enter:Drover"), 1);
    EXPECT_EQ(Count("nose:enter:Animal"), 0);
    // The animal's capsule comes onto a layer the nose sees; the others go onto one the sensor ignores.
    Find("Animal")->layer = 0;
    Steps(1);
    EXPECT_EQ(Count("nose:enter:Animal"), 1);
    Find("Herder")->layer = 9;
    Find("Drover")->layer = 9;
    Steps(1);
    EXPECT_EQ(Count("sensor:exit:Herder"), 1);
    EXPECT_EQ(Count("sensor:exit:Drover"), 1);
    // Moving Herder to layer 9 changes its capsule but not its child: the nose stays on 0 and
    // keeps seeing the animal, which is now on 0 too.
    EXPECT_EQ(Count("nose:exit:Animal"), 0);
}

TEST_F(TriggerTrackerTest, AResizedTriggerReachesFartherFromTheNextStep) {
    ASSERT_TRUE(Load(kAnimalAndRock));
    // From 6 the sensor of radius 2 reaches 8, short of Rock's face at 9.5. With radius 4 it
    // reaches 10.
    Find("Animal")->transform().SetPosition({6, 0, 0});
    Steps(1);
    EXPECT_TRUE(Take().empty());
    // The animal stays where it is, so the enter can come from the new size alone.
    Find("Animal/Sensor")->GetComponent<engine::SphereCollider>()->SetRadius(4);
    Steps(1);
    EXPECT_EQ(Count("sensor:enter:Rock"), 1);
}

}  // namespace
}  // namespace quentest
