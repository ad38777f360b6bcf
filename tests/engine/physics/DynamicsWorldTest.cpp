// The dynamics world's own loops against Bullet's: the same bodies stepped in both come out the same.
#include "engine/physics/BodyShape.h"
#include "engine/physics/DynamicsWorld.h"
#include "engine/physics/PhysicsRecords.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace quentest {
namespace {

/// A world of piles of boxes and balls dropped onto the ground, some far apart (islands of their own),
/// some fast enough for swept collision, stepped by the given kind of Bullet world.
template <class World>
class Piles {
public:
    Piles() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        Add(ground_, 0, btVector3(0, -0.5f, 0), 0);
        for (int pile = 0; pile < 4; ++pile) {
            for (int level = 0; level < 6; ++level) {
                const btVector3 at(30.0f * static_cast<float>(pile) + 0.1f * static_cast<float>(level),
                                   1.0f + 1.05f * static_cast<float>(level),
                                   0.05f * static_cast<float>(pile));
                btCollisionShape& shape = level % 2 ? static_cast<btCollisionShape&>(ball_) : box_;
                Add(shape, 1, at, pile == 3 ? 40.0f : 0.0f);
            }
        }
        // Too fast for the ground's thickness without a swept test.
        Add(ball_, 1, btVector3(-30, 20, 0), 90.0f);
    }
    ~Piles() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }
    Piles(const Piles&) = delete;
    Piles& operator=(const Piles&) = delete;

    void Step() { world_.stepSimulation(1.0f / 50.0f, 0); }
    const std::vector<std::unique_ptr<btRigidBody>>& bodies() const { return bodies_; }

private:
    void Add(btCollisionShape& shape, float mass, const btVector3& at, float downwardSpeed) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        if (downwardSpeed > 0) {
            body->setLinearVelocity(btVector3(0, -downwardSpeed, 0));
            body->setCcdMotionThreshold(0.1f);
            body->setCcdSweptSphereRadius(0.2f);
        }
        world_.addRigidBody(body.get());
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    World world_;
    btBoxShape ground_{btVector3(100, 0.5f, 100)};
    btBoxShape box_{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape ball_{0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

bool SameBits(const btVector3& a, const btVector3& b) {
    for (int k = 0; k < 3; ++k) {
        if (std::bit_cast<uint32_t>(a[k]) != std::bit_cast<uint32_t>(b[k])) return false;
    }
    return true;
}

bool SameBits(const btTransform& a, const btTransform& b) {
    for (int row = 0; row < 3; ++row) {
        if (!SameBits(a.getBasis()[row], b.getBasis()[row])) return false;
    }
    return SameBits(a.getOrigin(), b.getOrigin());
}

TEST(DynamicsWorldTest, PilesOfBodiesSettleExactlyAsInBulletsOwnWorld) {
    Piles<btDiscreteDynamicsWorld> bullets;
    Piles<engine::DynamicsWorld> ours;
    int asleep = 0;
    for (int step = 1; step <= 400; ++step) {
        bullets.Step();
        ours.Step();
        for (size_t i = 0; i < ours.bodies().size(); ++i) {
            const btRigidBody& expected = *bullets.bodies()[i];
            const btRigidBody& actual = *ours.bodies()[i];
            ASSERT_TRUE(SameBits(actual.getWorldTransform(), expected.getWorldTransform()))
                << "body " << i << " at step " << step;
            ASSERT_EQ(actual.getActivationState(), expected.getActivationState())
                << "body " << i << " at step " << step;
            ASSERT_EQ(actual.getIslandTag(), expected.getIslandTag()) << "body " << i << " at step " << step;
            ASSERT_EQ(actual.getHitFraction(), expected.getHitFraction())
                << "body " << i << " at step " << step;
        }
    }
    for (const auto& body : ours.bodies()) asleep += body->getActivationState() == ISLAND_SLEEPING ? 1 : 0;
    // The piles came to rest and fell asleep island by island: the comparison saw all of Bullet's states.
    EXPECT_GT(asleep, 12);
}

/// Bodies of compound shapes, dynamic (so that their bounds sweep from the last pose) and kinematic, turning
/// as they move, in the given kind of Bullet world. Each shape is held by a body record, as the physics
/// system's are; in this engine's world the body also carries its record, so that its bounds are worked
/// out inline.
template <class World>
class Compounds {
public:
    Compounds()
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        // Leaves padded along the way a body goes, as the physics system's are.
        broadphase_.setVelocityPrediction(1.0f);
        // Without children, with one child off its centre, with two.
        for (int children = 0; children < 3; ++children) {
            Add(children, 1, btVector3(3.0f * static_cast<float>(children), 5, 0.1f));
            Add(children, 0, btVector3(3.0f * static_cast<float>(children), 9, 2.7f));
        }
    }
    ~Compounds() {
        for (const auto& record : records_) world_.removeRigidBody(record->body.get());
    }
    Compounds(const Compounds&) = delete;
    Compounds& operator=(const Compounds&) = delete;

    void Step(int step) {
        const float angle = 0.05f * static_cast<float>(step);
        for (const auto& record : records_) {
            if (!record->kinematic) continue;
            btTransform pose = record->body->getWorldTransform();
            pose.setRotation(btQuaternion(btVector3(0.2f, 1, 0.4f).normalized(), angle));
            pose.setOrigin(pose.getOrigin() + btVector3(0.11f, -0.03f, 0.07f));
            record->body->setWorldTransform(pose);
        }
        world_.stepSimulation(1.0f / 50.0f, 0);
    }
    const btDbvtProxy& proxy(size_t i) const {
        return static_cast<const btDbvtProxy&>(*records_[i]->body->getBroadphaseHandle());
    }
    size_t count() const { return records_.size(); }
    static constexpr size_t kBrokenLink = SIZE_MAX;
    /// The bodies of a stage's list, by their index, front first, with kBrokenLink before a body whose link
    /// back is not to the one before it.
    std::vector<size_t> Stage(int stage) const {
        std::vector<size_t> order;
        const btDbvtProxy* before = nullptr;
        for (const btDbvtProxy* at = broadphase_.m_stageRoots[stage]; at; before = at, at = at->links[1]) {
            if (at->links[0] != before) order.push_back(kBrokenLink);
            for (size_t i = 0; i < count(); ++i) {
                if (&proxy(i) == at) order.push_back(i);
            }
        }
        return order;
    }

private:
    void Add(int children, float mass, const btVector3& at) {
        engine::BodyRecord& record = *records_.emplace_back(std::make_unique<engine::BodyRecord>());
        record.compound = std::make_unique<engine::BodyShape>();
        const btTransform offset(btQuaternion(btVector3(1, 2, 3).normalized(), 0.7f),
                                 btVector3(0.3f, 1.2f, -0.4f));
        if (children == 1) record.compound->addChildShape(offset, &ball_);
        if (children == 2) {
            record.compound->addChildShape(btTransform::getIdentity(), &ball_);
            record.compound->addChildShape(offset, &box_);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, record.compound.get(),
                                                      btVector3(1, 1, 1));
        info.m_startWorldTransform.setOrigin(at);
        record.body = std::make_unique<btRigidBody>(info);
        record.kinematic = mass == 0;
        if (record.kinematic) {
            record.body->setCollisionFlags(record.body->getCollisionFlags() |
                                           btCollisionObject::CF_KINEMATIC_OBJECT);
            record.body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            record.body->setAngularVelocity(btVector3(1, 3, -2));
        }
        if (std::is_same_v<World, engine::DynamicsWorld>) {
            record.body->setUserPointer(&record);
            record.body->setUserIndex(static_cast<int>(engine::NodeKind::Body));
        }
        world_.addRigidBody(record.body.get());
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    World world_;
    btSphereShape ball_{0.5f};
    btBoxShape box_{btVector3(0.5f, 0.25f, 1.5f)};
    std::vector<std::unique_ptr<engine::BodyRecord>> records_;
};

// The bodies' bounds, their leaves in the broadphase's trees (padded, so that most steps a body stays
// inside its leaf and some steps it leaves it) and the broadphase's stage lists.
TEST(DynamicsWorldTest, BodiesBoundsAreBulletsOwnToTheBit) {
    Compounds<btDiscreteDynamicsWorld> bullets;
    Compounds<engine::DynamicsWorld> ours;
    int leavesMoved = 0;
    for (int step = 1; step <= 60; ++step) {
        std::vector<btDbvtVolume> leaves;
        for (size_t i = 0; i < ours.count(); ++i) leaves.push_back(ours.proxy(i).leaf->volume);
        bullets.Step(step);
        ours.Step(step);
        for (size_t i = 0; i < ours.count(); ++i) {
            const btDbvtProxy& expected = bullets.proxy(i);
            const btDbvtProxy& actual = ours.proxy(i);
            ASSERT_TRUE(SameBits(actual.m_aabbMin, expected.m_aabbMin))
                << "body " << i << " at step " << step;
            ASSERT_TRUE(SameBits(actual.m_aabbMax, expected.m_aabbMax))
                << "body " << i << " at step " << step;
            ASSERT_TRUE(SameBits(actual.leaf->volume.Mins(), expected.leaf->volume.Mins()) &&
                        SameBits(actual.leaf->volume.Maxs(), expected.leaf->volume.Maxs()))
                << "body " << i << " at step " << step;
            ASSERT_EQ(actual.stage, expected.stage) << "body " << i << " at step " << step;
            const btDbvtVolume& before = leaves[i];
            if (!SameBits(actual.leaf->volume.Mins(), before.Mins()) ||
                !SameBits(actual.leaf->volume.Maxs(), before.Maxs()))
                ++leavesMoved;
        }
        for (int stage = 0; stage <= btDbvtBroadphase::STAGECOUNT; ++stage)
            ASSERT_EQ(ours.Stage(stage), bullets.Stage(stage)) << "stage " << stage << " at step " << step;
    }
    // Both ways were taken: bodies left their leaves, and stayed inside them.
    EXPECT_GT(leavesMoved, 0);
    EXPECT_LT(leavesMoved, 60 * static_cast<int>(ours.count()));
}

}  // namespace
}  // namespace quentest
