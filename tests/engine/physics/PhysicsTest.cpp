// Ray casts and overlap queries: what they hit, what they skip and what they report.
#include "tests/engine/physics/PhysicsProbes.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quentest {
namespace {

using engine::Physics;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Vector3;

// Checks ray casts and sphere overlaps against one row of colliders on the x axis, so that
// expected distances follow from the positions and sizes in kRow. Each test loads the row itself
// and queries it without running a step first, so freshly loaded colliders must already be found.
// The cases vary the mask, the trigger choice, the start point and the length.
class PhysicsTest : public PhysicsFixture {};

// Along +x from the origin: a trigger at 3, an "Ignore Raycast" box at 5, a crate at 8 and a ball on a body
// at 12.
const char* kRow = R"({"objects": [
  {"name": "Zone", "transform": {"position": [3, 0, 0]}, "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.5}]},
  {"name": "Ghost", "layer": "Ignore Raycast", "transform": {"position": [5, 0, 0]}, "components": [{"type": "BoxCollider"}]},
  {"name": "Crate", "transform": {"position": [8, 0, 0]}, "components": [{"type": "BoxCollider", "size": [2, 2, 2]}]},
  {"name": "Cart", "transform": {"position": [12, 0, 0]},
   "components": [{"type": "Rigidbody", "isKinematic": true}],
   "children": [{"name": "Wheel", "transform": {"position": [0, 0, 0]}, "components": [{"type": "SphereCollider", "radius": 1}]}]}
]})";

TEST_F(PhysicsTest, RaycastReportsTheClosestHitWithPointNormalAndDistance) {
    ASSERT_TRUE(Load(kRow));
    RaycastHit hit;
    // The direction has length 2, yet the distance must come back in world units: the sphere at 3
    // with radius 0.5 is met at 2.5, not at 1.25.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {2, 0, 0}, 100, hit));
    EXPECT_EQ(hit.collider->object().name, "Zone");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // Ends 0.1 before the surface at 2.5, so the length limit alone makes this a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 2.4f));
}

TEST_F(PhysicsTest, MasksAndTriggerChoiceDecideWhatARayCanHit) {
    ASSERT_TRUE(Load(kRow));
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        const char* first;
        float distance;
    };
    const uint32_t ignoreRaycast = 1u << 2;
    // Expected distances are centre minus half size: Crate 8 - 1 = 7, Ghost 5 - 0.5 = 4.5. The
    // default mask leaves Ghost out, so ignoring triggers moves the first hit on to Crate.
    for (const Case c : {Case{engine::kDefaultRaycastMask, QueryTriggers::Collide, "Zone", 2.5f},
                         Case{engine::kDefaultRaycastMask, QueryTriggers::Ignore, "Crate", 7.0f},
                         Case{engine::kAllLayers, QueryTriggers::Ignore, "Ghost", 4.5f},
                         Case{ignoreRaycast, QueryTriggers::Collide, "Ghost", 4.5f}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, hit, c.mask, c.triggers)) << c.first;
        EXPECT_EQ(hit.collider->object().name, c.first);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.first;
    }
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, 1u << 20));
}

TEST_F(PhysicsTest, ARayHitsABodysChildColliderAndNamesTheBody) {
    ASSERT_TRUE(Load(kRow));
    RaycastHit hit;
    // Straight down onto the sphere of radius 1 at height 0, so the hit is at y = 1. The collider
    // is the child's, while the body and transform() are those of the parent Cart.
    ASSERT_TRUE(Physics::Raycast({12, 10, 0}, {0, -1, 0}, 100, hit));
    EXPECT_EQ(hit.collider->object().name, "Wheel");
    EXPECT_EQ(hit.rigidbody, Find("Cart")->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(hit.transform(), &Find("Cart")->transform());
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, ARayStartingInsideAShapeDoesNotHitIt) {
    ASSERT_TRUE(Load(kRow));
    RaycastHit hit;
    // Starts at the centre of Zone, which is skipped although triggers count here; the mask drops
    // Ghost, so Crate is next.
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {1, 0, 0}, 100, hit, engine::kDefaultRaycastMask));
    EXPECT_EQ(hit.collider->object().name, "Crate");
}

TEST_F(PhysicsTest, DegenerateRaysAndWorldsWithoutPhysicsHitNothing) {
    // Runs before Load on purpose: a query without a scene must return false.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
    ASSERT_TRUE(Load(kRow));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 0));
    // The same ray with its default length hits, so the two misses above come from the zero
    // direction and the zero length.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
}

TEST_F(PhysicsTest, OverlapSphereListsCollidersInCreationOrder) {
    ASSERT_TRUE(Load(kRow));
    const auto names = [](const std::vector<engine::Collider*>& found) {
        std::vector<std::string> out;
        for (const engine::Collider* c : found) out.push_back(c->object().name);
        return out;
    };
    // The sphere spans x 2.8 to 9.2: it meets Zone (up to 3.5), Ghost and Crate (from 7), but not
    // Wheel (from 11). Ghost is listed because the overlap's default mask, unlike the ray's,
    // includes its layer.
    EXPECT_EQ(names(Physics::OverlapSphere({6, 0, 0}, 3.2f)),
              (std::vector<std::string>{"Zone", "Ghost", "Crate"}));
    EXPECT_EQ(names(Physics::OverlapSphere({6, 0, 0}, 3.2f, engine::kAllLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"Ghost", "Crate"}));
    EXPECT_EQ(names(Physics::OverlapSphere({6, 0, 0}, 3.2f, engine::kDefaultRaycastMask)),
              (std::vector<std::string>{"Zone", "Crate"}));
    // Wheel's surface at 11 is 0.5 away from the centre, so 0.6 reaches it and 0.4 does not.
    EXPECT_EQ(names(Physics::OverlapSphere({10.5f, 0, 0}, 0.6f)), (std::vector<std::string>{"Wheel"}));
    EXPECT_TRUE(Physics::OverlapSphere({10.5f, 0, 0}, 0.4f).empty());
}

}  // namespace
}  // namespace quentest
