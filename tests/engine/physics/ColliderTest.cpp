// Colliders: scale, centre, run-time resizing, enabling, and which body they move with.
#include "tests/engine/physics/PhysicsProbes.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace quentest {
namespace {

using engine::Physics;
using engine::RaycastHit;
using engine::Vector3;

// Measures colliders from outside by casting rays at scenes loaded from JSON. Most rays start at x
// = -20 and run along +x, so a shape centred on the origin that reaches r towards the ray is met
// at 20 - r, and a miss gives -1. The tests change colliders, bodies or transforms between casts
// and compare distances, or check which collider and body were hit. Changes made through a
// collider's own setters are read back without a step, while a moved child transform is given one
// step first.
class ColliderTest : public PhysicsFixture {
protected:
    /// Distance at which a ray from (-20, height, 0) along +x first meets something, or -1.
    static float DistanceAlongX(float height = 0) {
        RaycastHit hit;
        return Physics::Raycast({-20, height, 0}, {1, 0, 0}, 100, hit) ? hit.distance : -1.0f;
    }
};

// The sphere's radius 1 takes the largest scale 3. The capsule's half length 2 takes the 2 from
// the y axis although it lies along x, giving 4. The box's half width 1 takes only the x scale 3.
TEST_F(ColliderTest, SpheresAndCapsulesGrowWithTheLargestAxisBoxesAxisByAxis) {
    struct Case {
        const char* component;
        const char* scale;
        float reach;
    };
    for (const Case c : {Case{R"({"type": "SphereCollider", "radius": 1})", "[1, 3, 2]", 3},
                         Case{R"({"type": "CapsuleCollider", "radius": 0.5, "height": 4, "direction": "X"})",
                              "[1, 2, 1]", 4},
                         Case{R"({"type": "BoxCollider", "size": [2, 2, 2]})", "[3, 1, 1]", 3}}) {
        // Each load has to replace the previous scene: a capsule left at the origin would reach 4
        // and hide the box that reaches 3.
        ASSERT_TRUE(Load(std::string(R"({"objects": [{"name": "Thing", "transform": {"scale": )") + c.scale +
                         R"(}, "components": [)" + c.component + "]}]}"));
        EXPECT_NEAR(DistanceAlongX(), 20 - c.reach, 1e-3f) << c.component;
    }
}

// The near side of the sphere is at x = 1, which is 21 from the ray's start. Without the rotation
// the centre would be at z = 2 and the ray would miss.
TEST_F(ColliderTest, TheCentreMovesTheShapeWithTheObjectsRotationAndScale) {
    ASSERT_TRUE(
        Load(R"({"objects": [{"name": "Thing", "transform": {"rotation": [0, 90, 0], "scale": [2, 2, 2]},
      "components": [{"type": "SphereCollider", "radius": 0.5, "center": [0, 0, 1]}]}]})"));
    // Local +z turned 90 degrees about y is world +x; scaled by 2 the centre sits at x = 2, radius 1.
    EXPECT_NEAR(DistanceAlongX(), 21, 1e-3f);
}

TEST_F(ColliderTest, ACompanionResizingItsCapsuleTakesEffectAtOnce) {
    ASSERT_TRUE(
        Load(R"({"objects": [{"name": "Owl", "components": [{"type": "Rigidbody", "isKinematic": true},
      {"type": "CapsuleCollider", "radius": 0.5, "height": 2}]}]})"));
    auto* capsule = Find("Owl")->GetComponent<engine::CapsuleCollider>();
    EXPECT_NEAR(DistanceAlongX(), 19.5f, 1e-3f);
    capsule->SetRadius(1.5f);
    EXPECT_NEAR(DistanceAlongX(), 18.5f, 1e-3f);
    // Around y = 5 with radius 1.5 the capsule no longer reaches down to y = 0, so the ray at
    // height 5 hits and the one at height 0 misses.
    capsule->SetCenter({0, 5, 0});
    EXPECT_NEAR(DistanceAlongX(5), 18.5f, 1e-3f);
    EXPECT_FLOAT_EQ(DistanceAlongX(), -1.0f);
}

TEST_F(ColliderTest, ADisabledColliderIsNotThereAndComesBackWhenEnabled) {
    ASSERT_TRUE(Load(
        R"({"objects": [{"name": "Rock", "components": [{"type": "SphereCollider", "enabled": false}]}]})"));
    auto* sphere = Find("Rock")->GetComponent<engine::SphereCollider>();
    EXPECT_FLOAT_EQ(DistanceAlongX(), -1.0f);
    sphere->SetEnabled(true);
    EXPECT_NEAR(DistanceAlongX(), 19.5f, 1e-3f);
    // The collider itself is still enabled here; an inactive object is enough to take it out of
    // the world.
    Find("Rock")->SetActive(false);
    EXPECT_FLOAT_EQ(DistanceAlongX(), -1.0f);
}

TEST_F(ColliderTest, ChildCollidersWithoutABodyMoveWithTheNearestAncestorsBody) {
    ASSERT_TRUE(Load(R"({"objects": [{"name": "Cart", "transform": {"position": [0, 10, 0]},
      "components": [{"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody", "useGravity": false, "velocity": [0, 0, 5]}],
      "children": [{"name": "Frame", "children": [{"name": "Wheel", "transform": {"position": [0, -1, 0]},
                                                  "components": [{"type": "SphereCollider", "radius": 0.25}]}]}]}]})"));
    auto* body = Find("Cart")->GetComponent<engine::Rigidbody>();
    auto* wheel = Find("Cart/Frame/Wheel")->GetComponent<engine::SphereCollider>();
    // The collider before the body on the same object is adopted too.
    EXPECT_EQ(Find("Cart")->GetComponent<engine::SphereCollider>()->attachedRigidbody(), body);
    EXPECT_EQ(wheel->attachedRigidbody(), body);
    // At 5 units a second, 50 steps of a fiftieth of a second carry the cart 5 units along z.
    // Gravity is off, so the wheel stays at y = 9.
    Steps(50);
    EXPECT_NEAR(Find("Cart/Frame/Wheel")->transform().position().z, 5, 1e-3f);
    RaycastHit hit;
    // The cart's own ball spans y 9.5 to 10.5, so a ray at y = 9 can meet only the wheel.
    ASSERT_TRUE(Physics::Raycast({-5, 9, 5}, {1, 0, 0}, 10, hit));
    EXPECT_EQ(hit.collider, wheel);
    // Without the body the wheel stays where it is, static.
    body->SetEnabled(false);
    EXPECT_EQ(wheel->attachedRigidbody(), nullptr);
    // The same ray must still hit: losing the body detaches the wheel but does not remove it from
    // the world.
    ASSERT_TRUE(Physics::Raycast({-5, 9, 5}, {1, 0, 0}, 10, hit));
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(ColliderTest, MovingAChildColliderMovesItWithinItsBody) {
    ASSERT_TRUE(
        Load(R"({"objects": [{"name": "Cart", "components": [{"type": "Rigidbody", "isKinematic": true}],
      "children": [{"name": "Arm", "components": [{"type": "BoxCollider"}]}]}]})"));
    EXPECT_NEAR(DistanceAlongX(), 19.5f, 1e-3f);
    Find("Cart/Arm")->transform().SetLocalPosition({0, 3, 0});
    // The step lets the arm's new local position reach the shape held by the cart's body, which
    // itself has not moved. The box then spans y 2.5 to 3.5, clear of the ray at height 0.
    Steps(1);
    EXPECT_FLOAT_EQ(DistanceAlongX(), -1.0f);
    EXPECT_NEAR(DistanceAlongX(3), 19.5f, 1e-3f);
}

}  // namespace
}  // namespace quentest
