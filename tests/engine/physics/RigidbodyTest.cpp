// Rigid bodies: gravity, drag, forces, teleports, pose write-back, kinematic motion and constraints.
#include "tests/engine/physics/PhysicsProbes.h"

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Rigidbody;
using engine::Vector3;

// Runs rigid bodies through 0.02 s steps and compares their pose and velocity with values worked
// out by hand. Many tests get their body from Ball, which loads a fresh scene, then change it
// through its setters or its transform and read the result after Steps. The transform works both
// ways: writing it moves the body, and a step writes a dynamic body's new pose back to it. Tests
// that need ground or a second body load their own scene.
class RigidbodyTest : public PhysicsFixture {
protected:
    /// A 1 kg ball of radius 0.5 at (0, 10, 0) with the given extra Rigidbody fields.
    Rigidbody* Ball(const std::string& bodyFields = "") {
        // The extra fields are spliced in straight after the type, so bodyFields must begin with a
        // comma; an empty string leaves the body with its default fields.
        const std::string scene = R"({"objects": [{"name": "Ball", "transform": {"position": [0, 10, 0]},
          "components": [{"type": "Rigidbody")" +
                                  bodyFields + R"(}, {"type": "SphereCollider", "radius": 0.5}]}]})";
        // Callers must check for null before using the body. Each call loads a new scene, so a
        // pointer from an earlier call must not be used afterwards.
        if (!Load(scene)) return nullptr;
        return Find("Ball")->GetComponent<Rigidbody>();
    }
    float Height() const { return Find("Ball")->transform().position().y; }
};

TEST_F(RigidbodyTest, WithoutGravityABodyKeepsItsHeightAndFallsOnceGravityIsOn) {
    Rigidbody* body = Ball(R"(, "useGravity": false)");
    ASSERT_NE(body, nullptr);
    Steps(50);
    EXPECT_FLOAT_EQ(Height(), 10.0f);
    body->SetUseGravity(true);
    // The tolerance below leaves room for stepwise integration: adding g x 0.02 to the speed
    // before each move gives a fall of 9.81 x 0.0004 x 1275 = 5.00 instead of 4.905.
    Steps(50);
    // One second of free fall: about g/2.
    EXPECT_NEAR(Height(), 10.0f - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
}

TEST_F(RigidbodyTest, DragSlowsASetVelocityDown) {
    struct Case {
        float drag;
        float speedAfterOneSecond;
    };
    // Each 0.02 s step keeps (1 - drag x 0.02) of the speed.
    for (const Case c : {Case{0.0f, 10.0f}, Case{1.0f, 10.0f * std::pow(0.98f, 50.0f)},
                         Case{5.0f, 10.0f * std::pow(0.9f, 50.0f)}}) {
        Rigidbody* body = Ball(R"(, "useGravity": false, "drag": )" + std::to_string(c.drag));
        ASSERT_NE(body, nullptr);
        body->SetVelocity({10, 0, 0});
        Steps(50);
        // The expected speeds are 10, about 3.64 and about 0.05, so the tolerance of 0.02 still
        // tells strong drag from a full stop.
        EXPECT_NEAR(body->velocity().x, c.speedAfterOneSecond, 0.02f) << "drag " << c.drag;
    }
}

TEST_F(RigidbodyTest, ImpulsesChangeVelocityAtOnceAndForcesOverOneStep) {
    Rigidbody* body = Ball(R"(, "useGravity": false, "mass": 2)");
    ASSERT_NE(body, nullptr);
    body->AddForce({4, 0, 0}, engine::ForceMode::Impulse);
    // Read before any step has run: the impulse of 4 on 2 kg must show at once as 2.
    EXPECT_FLOAT_EQ(body->velocity().x, 2.0f);
    // A force without a mode waits for the step and acts for that step alone: 100 / 2 x 0.02 = 1.
    // The speed is still 1 after a second step, so the force was not applied twice.
    body->AddForce({0, 0, 100});
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 100.0f / 2 * 0.02f, 1e-4f);
    Steps(1);
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsTheBodyWhichKeepsItsVelocity) {
    Rigidbody* body = Ball(R"(, "useGravity": false, "velocity": [1, 0, 0])");
    ASSERT_NE(body, nullptr);
    Steps(10);
    EXPECT_NEAR(Find("Ball")->transform().position().x, 0.2f, 1e-4f);
    // The written position must win over the body's own pose, or the next step would put the ball
    // back near x = 0.2. Ten more steps at speed 1 then add 0.2 to the new x of 50.
    Find("Ball")->transform().SetPosition({50, 3, 0});
    Steps(10);
    EXPECT_NEAR(Find("Ball")->transform().position().x, 50.2f, 1e-3f);
    EXPECT_FLOAT_EQ(Height(), 3.0f);
}

TEST_F(RigidbodyTest, ABallComesToRestOnTheGroundAndItsTransformShowsIt) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Ground", "transform": {"position": [0, -0.5, 0]}, "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "Ball", "transform": {"position": [0, 2, 0]},
       "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "radius": 0.5}]}
    ]})"));
    // The top of the ground is at -0.5 + 0.5 = 0, so the ball rests with its centre one radius
    // above, at 0.5. The drop of 1.5 takes about 0.55 s, and the rest of the three seconds lets it
    // settle.
    Steps(150);
    EXPECT_NEAR(Height(), 0.5f, 0.05f);
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsTransformIgnoresGravityAndReportsItsSpeed) {
    Rigidbody* body = Ball(R"(, "isKinematic": true)");
    ASSERT_NE(body, nullptr);
    for (int i = 1; i <= 5; ++i) {
        // One move of 0.1 before each 0.02 s step makes a speed of 5, which the body must work out
        // from its transform since no velocity was set.
        Find("Ball")->transform().SetPosition({0.1f * static_cast<float>(i), 10, 0});
        Steps(1);
    }
    EXPECT_FLOAT_EQ(Height(), 10.0f);
    EXPECT_NEAR(body->velocity().x, 5.0f, 1e-3f);
    // A velocity set by hand must not carry a kinematic body: at 30, a single step would lift it
    // by 0.6.
    body->SetVelocity({0, 30, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(Height(), 10.0f);
}

TEST_F(RigidbodyTest, AKinematicBodysVelocityIsTheSameWhetherReadEveryStepOrLongAfter) {
    // Twins moved alike, one solid and one of triggers only: one's velocity is read after every step,
    // the other's only now and then, steps after the move that made it.
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Watched", "components": [{"type": "Rigidbody", "isKinematic": true},
        {"type": "SphereCollider", "radius": 0.5}]},
      {"name": "Unwatched", "transform": {"position": [0, 0, 50]}, "components": [
        {"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5, "isTrigger": true}]}
    ]})"));
    Rigidbody* watched = Find("Watched")->GetComponent<Rigidbody>();
    Rigidbody* unwatched = Find("Unwatched")->GetComponent<Rigidbody>();
    const auto expectTwins = [&](const char* when) {
        EXPECT_EQ(unwatched->velocity(), watched->velocity()) << when;
        EXPECT_EQ(unwatched->angularVelocity(), watched->angularVelocity()) << when;
    };
    // Reads the watched twin alone and throws the values away, because it is the act of reading
    // after every step that must make no difference.
    const auto step = [&] {
        Steps(1);
        (void)watched->velocity();
        (void)watched->angularVelocity();
    };
    // Poses are absolute, worked out from the move number: move 3 gives x 0.3, y 0.15 and a turn
    // of 21 about y. Each twin keeps its own z, so they stay 50 apart and cannot touch.
    const auto moveBoth = [&](int move) {
        const float t = 0.1f * static_cast<float>(move);
        const engine::Quaternion turn = engine::EulerToQuat({0, 7.0f * static_cast<float>(move), 3});
        for (engine::Object* twin : {Find("Watched"), Find("Unwatched")}) {
            engine::Transform& transform = twin->transform();
            transform.SetPosition(Vector3(t, 0.5f * t, transform.position().z));
            transform.SetRotation(turn);
        }
    };
    for (int i = 1; i <= 4; ++i) {
        moveBoth(i);
        step();
    }
    expectTwins("moving");
    // Without this the twins would also count as equal if both reported no spin at all.
    EXPECT_GT(glm::length(unwatched->angularVelocity()), 0.0f);
    moveBoth(5);
    // The first of these steps carries out move 5 and the other four find nothing new, so the
    // unwatched velocity is read long after the move that made it.
    for (int i = 0; i < 5; ++i) step();
    expectTwins("at rest, asleep");
    moveBoth(6);
    step();
    step();
    moveBoth(7);
    step();
    // The change from trigger to solid falls between moves 7 and 8, so the velocity read after
    // move 8 has to span it and still match the twin that was solid all along.
    unwatched->GetComponent<engine::SphereCollider>()->SetIsTrigger(false);
    moveBoth(8);
    step();
    expectTwins("after gaining a solid part");
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    Rigidbody* body = Ball(R"(, "constraints": "FreezePositionY")");
    ASSERT_NE(body, nullptr);
    body->SetVelocity({0, 0, 1});
    // Gravity is left on, so the constraint alone holds the height. The z axis stays free and
    // gives 25 x 0.02 x 1 = 0.5.
    Steps(25);
    EXPECT_FLOAT_EQ(Height(), 10.0f);
    EXPECT_NEAR(Find("Ball")->transform().position().z, 0.5f, 1e-3f);
    body->SetFreezeRotation(true);
    EXPECT_TRUE(body->freezeRotation());
    // Set after the freeze: if it took effect, ten steps would turn the ball by 3 x 0.2 = 0.6.
    body->SetAngularVelocity({0, 3, 0});
    Steps(10);
    EXPECT_NEAR(engine::QuatToEuler(Find("Ball")->transform().rotation()).y, 0.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SwitchingToKinematicAndBackHandsControlOver) {
    Rigidbody* body = Ball();
    ASSERT_NE(body, nullptr);
    // Comes before the first step, so the ball has not begun to fall and must still be at exactly
    // 10 later.
    body->SetIsKinematic(true);
    Steps(20);
    EXPECT_FLOAT_EQ(Height(), 10.0f);
    body->SetIsKinematic(false);
    // Twenty steps are 0.4 s, a fall of about 0.8, which clears the limit of 9.5 with room to
    // spare.
    Steps(20);
    EXPECT_LT(Height(), 9.5f);
}

// Contacts come with the dynamic role: each time the body leaves kinematic control it lands on the ground.
TEST_F(RigidbodyTest, ABodyTurnedDynamicLandsOnTheGroundEveryTime) {
    ASSERT_TRUE(Load(R"({"objects": [
      {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
       "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "Ball", "transform": {"position": [0, 2, 0]},
       "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.5}]}]})"));
    auto* body = Find("Ball")->GetComponent<Rigidbody>();
    for (int round = 0; round < 3; ++round) {
        Steps(10);
        EXPECT_FLOAT_EQ(Height(), 2.0f) << "round " << round;
        body->SetIsKinematic(false);
        Steps(100);
        EXPECT_NEAR(Height(), 0.5f, 0.05f) << "round " << round;
        // Kinematic first, then lifted: the next round begins with ten steps in which the ball
        // must hang at exactly 2, with nothing left of its fall or its contact.
        body->SetIsKinematic(true);
        Find("Ball")->transform().SetPosition({0, 2, 0});
    }
}

}  // namespace
}  // namespace quentest

namespace quentest {
namespace {

class RigidbodyTeardownTest : public PhysicsFixture {};

// Takes parts away from a world that has already stepped, then steps it again; any order of
// removal must leave the other body in place.
TEST_F(RigidbodyTeardownTest, RemovingCollidersAndBodiesInAnyOrderKeepsTheWorldSound) {
    const char* scene = R"({"objects": [{"name": "Animal", "components": [
        {"type": "Rigidbody", "isKinematic": true}, {"type": "CapsuleCollider", "radius": 0.4, "height": 0.8}],
      "children": [{"name": "Sense", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 2}]}]},
      {"name": "Other", "transform": {"position": [1, 0, 0]}, "components": [{"type": "Rigidbody", "isKinematic": true},
        {"type": "SphereCollider", "radius": 0.5}]}]})";
    for (int order = 0; order < 3; ++order) {
        ASSERT_TRUE(Load(scene));
        // Sense has radius 2 and Other is 1 away, so their overlap is already under way when the
        // parts are removed.
        Steps(2);
        engine::Object* animal = Find("Animal");
        auto* body = animal->GetComponent<Rigidbody>();
        auto* capsule = animal->GetComponent<engine::CapsuleCollider>();
        // The orders are collider before body, body before collider, and the whole object with its
        // child at once. In the first two, the child's trigger outlives the body it belonged to.
        if (order == 0) {
            world->DestroyImmediate(capsule);
            world->DestroyImmediate(body);
        } else if (order == 1) {
            world->DestroyImmediate(body);
            world->DestroyImmediate(capsule);
        } else {
            world->DestroyImmediate(animal);
        }
        // These steps run the physics once more without the removed parts, so a leftover reference
        // to one of them would come to light here.
        Steps(3);
        EXPECT_NE(Find("Other"), nullptr);
    }
}

}  // namespace
}  // namespace quentest
