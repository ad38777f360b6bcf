// The compound shape every body's parts hang on.
#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

/// Bullet's compound shape, with its world bounds worked out inline: the step asks for every moving
/// body's bounds, and a call into Bullet for each costs more than the sums. The sums are Bullet's own
/// (getAabb: the same operations in the same order), so the bounds are the same to the bit.
class BodyShape final : public btCompoundShape {
public:
    using btCompoundShape::btCompoundShape;

    void WorldBounds(const btTransform& pose, btVector3& min, btVector3& max) const {
        btVector3 halfExtents = btScalar(0.5) * (m_localAabbMax - m_localAabbMin);
        btVector3 center = btScalar(0.5) * (m_localAabbMax + m_localAabbMin);
        // Bounds without children would be inside out.
        if (m_children.size() == 0) {
            halfExtents.setValue(0, 0, 0);
            center.setValue(0, 0, 0);
        }
        halfExtents += btVector3(m_collisionMargin, m_collisionMargin, m_collisionMargin);
        const btMatrix3x3 absolute = pose.getBasis().absolute();
        const btVector3 worldCenter = pose(center);
        const btVector3 extent = halfExtents.dot3(absolute[0], absolute[1], absolute[2]);
        min = worldCenter - extent;
        max = worldCenter + extent;
    }
};

}  // namespace engine
