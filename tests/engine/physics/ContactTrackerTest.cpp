// Collision-enter calls: when they come, what they carry and what never makes one.
#include "tests/engine/physics/PhysicsProbes.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Vector3;

// Runs small scenes and checks which contact calls the objects receive. ContactProbe components
// record each call twice over: as a "label:kind:other" string, read with Take or Count, and for
// collisions as a full record kept in the probe. A test loads its scene, changes layers or moves
// bodies if needed, runs Steps, and then checks first the calls and then the details. The step
// counts run well past first contact, so that a repeated enter would be noticed.
class ContactTrackerTest : public PhysicsFixture {
protected:
    // The path must name an object that carries a ContactProbe, because the result is returned as
    // a reference.
    ContactProbe& Probe(const std::string& path) { return *Find(path)->GetComponent<ContactProbe>(); }
};

TEST_F(ContactTrackerTest, TwoBodiesPushedIntoEachOtherEachReportOneEnterWithTheImpulse) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Left", "transform": {"position": [-1, 0, 0]},
       "components": [{"type": "Rigidbody", "useGravity": false, "velocity": [2, 0, 0]},
                      {"type": "SphereCollider", "radius": 0.5}, {"type": "ContactProbe", "label": "left"}]},
      {"name": "Right", "transform": {"position": [1, 0, 0]},
       "components": [{"type": "Rigidbody", "useGravity": false, "velocity": [-2, 0, 0]},
                      {"type": "SphereCollider", "radius": 0.5}, {"type": "ContactProbe", "label": "right"}]}
    ]})"));
    // The balls start with a gap of 1 and close at 4 units a second, so they touch after about 13
    // steps. The remaining steps would show a second enter.
    Steps(40);
    EXPECT_EQ(Take(), (std::vector<std::string>{"left:collide:Right", "right:collide:Left"}));
    const engine::Collision& left = Probe("Left").collisions.at(0);
    const engine::Collision& right = Probe("Right").collisions.at(0);
    EXPECT_EQ(left.collider->object().name, "Right");
    EXPECT_EQ(left.rigidbody, Find("Right")->GetComponent<engine::Rigidbody>());
    // Head-on: the left ball is pushed back towards -x, the right one towards +x, equally hard.
    EXPECT_LT(left.impulse.x, -0.5f);
    EXPECT_NEAR(right.impulse.x, -left.impulse.x, 1e-4f);
    // Relative velocity is the other body's velocity minus one's own, taken before the hit: -2 - 2
    // = -4 for the left ball.
    EXPECT_NEAR(left.relativeVelocity.x, -4.0f, 1e-3f);
    EXPECT_NEAR(left.normal.x, -1.0f, 1e-3f);
    EXPECT_NEAR(left.point.x, 0.0f, 0.1f);
}

TEST_F(ContactTrackerTest, AKinematicPaddleHitsABallWithItsOwnSpeed) {
    // The paddle moves only through its transform: the solver and the report both need the velocity
    // worked out from its moves.
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Paddle", "transform": {"position": [-2, 0, 0]},
       "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider", "size": [1, 2, 2]}]},
      {"name": "Ball", "components": [{"type": "Rigidbody", "useGravity": false},
        {"type": "SphereCollider", "radius": 0.5}, {"type": "ContactProbe", "label": "ball"}]}
    ]})"));
    engine::Transform& paddle = Find("Paddle")->transform();
    // The paddle's face starts 1 unit from the ball and moves 0.1 a step, so contact comes after
    // about ten moves. The limit of 30 ends the loop if no contact is ever reported.
    for (int i = 1; i <= 30 && Probe("Ball").collisions.empty(); ++i) {
        paddle.SetPosition({-2 + 0.1f * static_cast<float>(i), 0, 0});
        // One step for each move is what makes the speed 5: 0.1 units in a fiftieth of a second.
        Steps(1);
    }
    ASSERT_EQ(Probe("Ball").collisions.size(), 1u);
    // The paddle comes at 5 units a second at a ball at rest.
    EXPECT_NEAR(Probe("Ball").collisions.at(0).relativeVelocity.x, 5.0f, 1e-3f);
    // The paddle keeps its pace after the hit, so the ball's final speed reflects a moving paddle
    // and not one that stopped at contact.
    for (int i = 0; i < 5; ++i) {
        paddle.SetPosition(paddle.position() + Vector3(0.1f, 0, 0));
        Steps(1);
    }
    // Pushed along at least as fast as the paddle, not just shoved out of it.
    EXPECT_GT(Find("Ball")->GetComponent<engine::Rigidbody>()->velocity().x, 4.9f);
}

TEST_F(ContactTrackerTest, ABallRestingOnTheGroundReportsOneEnterOnBothSides) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "size": [20, 1, 20]}, {"type": "ContactProbe", "label": "ground"}]},
      {"name": "Ball", "transform": {"position": [0, 1, 0]},
       "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.5}, {"type": "ContactProbe", "label": "ball"}]}
    ]})"));
    // The ball falls half a unit and then lies in contact for most of these four seconds, and that
    // lasting contact must not be reported again.
    Steps(200);
    // The ground has a collider but no Rigidbody, and its probe is called all the same. The ball's
    // record in turn has a null rigidbody for the ground.
    EXPECT_EQ(Take(), (std::vector<std::string>{"ground:collide:Ball", "ball:collide:Ground"}));
    EXPECT_GT(Probe("Ball").collisions.at(0).impulse.y, 0.0f);
    EXPECT_EQ(Probe("Ball").collisions.at(0).rigidbody, nullptr);
}

TEST_F(ContactTrackerTest, BodiesOnIgnoredLayersPassThroughEachOther) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Ground", "layer": 9, "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "Ball", "transform": {"position": [0, 2, 0]},
       "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.5}, {"type": "ContactProbe", "label": "ball"}]}
    ]})"));
    // The ball's scene entry gives no layer and so it is on layer 0, while the ground is on 9. The
    // pair is set before the first step, so no contact can come earlier.
    engine::Physics::IgnoreLayerCollision(0, 9);
    Steps(100);
    EXPECT_TRUE(Take().empty());
    // The ground's underside is at y = -1, so a centre below that shows that the ball went through
    // and is not resting on top.
    EXPECT_LT(Find("Ball")->transform().position().y, -1.0f);
}

TEST_F(ContactTrackerTest, TheBallPassesThroughATriggerReportingOnlyTriggerCalls) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Mist", "transform": {"position": [0, 3, 0]},
       "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 4]}]},
      {"name": "Ball", "transform": {"position": [0, 5, 0]},
       "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.5}, {"type": "ContactProbe", "label": "ball"}]}
    ]})"));
    // The mist fills y 2.5 to 3.5 and the ball's underside starts at 4.5, so two seconds of
    // falling take it in and fully out again. That gives one enter and one exit.
    Steps(100);
    EXPECT_EQ(Count("ball:enter:Mist"), 1);
    EXPECT_EQ(Count("ball:exit:Mist"), 1);
    EXPECT_EQ(Count("ball:collide:Mist"), 0);
}

}  // namespace
}  // namespace quentest
