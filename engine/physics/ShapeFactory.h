// Bullet shapes for colliders, and what is needed to place and describe them without the component.
#pragma once

#include "engine/physics/Frame.h"
#include "engine/physics/WorldShape.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine {

class Collider;

/// A collider's shape in its object's frame, as it was built (with the object's scale applied).
struct ShapeForm {
    WorldShape::Kind kind = WorldShape::Kind::Empty;
    /// Sphere and capsule.
    float radius = 0;
    /// Capsule: half the straight part, along local axis `axis` (0 x, 1 y, 2 z).
    float halfSegment = 0;
    int axis = 1;
    /// Box.
    Vector3 halfExtents{0};
    /// From the object's origin to the shape's centre: turned with the object, or for a terrain (which
    /// ignores rotation) in world axes.
    Vector3 offset{0};
    bool turnsWithObject = true;
};

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    ShapeForm form;
};

/// A Bullet shape for the collider with its object's scale; an empty shape when there is nothing to collide
/// with (a terrain without heights).
BuiltShape BuildShape(const Collider& collider, const Vector3& scale);
/// The frame Bullet needs for the shape (Bullet centres shapes on their frame) given the object's frame.
btTransform PlaceShape(const ShapeForm& form, const Frame& objectFrame);
/// Brings `into` to the shape where `frame` (from PlaceShape) puts it.
void DescribeShape(const ShapeForm& form, const btCollisionShape& shape, const btTransform& frame,
                   WorldShape& into);
/// The same for a body's part placed at `local` (from PlaceShape) in a body at `pose`: the result is that of
/// the frame `pose * local`, of which only what the kind needs is worked out (a sphere its centre, a capsule
/// its centre and one axis).
void DescribePart(const ShapeForm& form, const btCollisionShape& shape, const btTransform& pose,
                  const btTransform& local, WorldShape& into);

}  // namespace engine
