// Turning collider settings and object scale into Bullet shapes and exact world shapes.
#include "engine/physics/ShapeFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

namespace engine {
namespace {

// Bullet misbehaves with shapes of no size; this is far below anything the game builds.
constexpr float kSmallest = 1e-4f;
// Bullet's usual box margin, kept inside the box's extents.
constexpr float kBoxMargin = 0.04f;

// Uses one factor for the whole radius, because a Bullet sphere or capsule stays round and can't
// follow an uneven scale: radius 0.5 under scale (1, 3, 2) becomes 1.5. The lower limit keeps a
// zero radius from reaching Bullet.
float ScaledRadius(float radius, const Vector3& scale) {
    return std::max(kSmallest, radius * LargestAxis(scale));
}

BuiltShape Sphere(const SphereCollider& sphere, const Vector3& scale) {
    BuiltShape built;
    built.form.kind = WorldShape::Kind::Sphere;
    built.form.radius = ScaledRadius(sphere.radius(), scale);
    // The Bullet shape takes the radius already stored in the form, so overlap tests on the
    // WorldShape and Bullet's own tests work with the same size.
    built.shape = std::make_unique<btSphereShape>(built.form.radius);
    return built;
}

BuiltShape Capsule(const CapsuleCollider& capsule, const Vector3& scale) {
    BuiltShape built;
    ShapeForm& form = built.form;
    form.kind = WorldShape::Kind::Capsule;
    form.radius = ScaledRadius(capsule.radius(), scale);
    // The collider's height runs from tip to tip, while Bullet wants only the distance between the
    // cap centres. With radius 0.5, height 2 and largest scale 3, the radius is 1.5 and the
    // straight part 6 - 3 = 3, so halfSegment is 1.5. A height below twice the radius gives 0, and
    // the capsule is then a sphere.
    const float straight = std::max(0.0f, capsule.height() * LargestAxis(scale) - 2 * form.radius);
    form.halfSegment = 0.5f * straight;
    form.axis = static_cast<int>(capsule.direction());
    // Bullet has a separate capsule class for each axis. The number is kept in form.axis too,
    // where DescribeShape uses it to pick the matching column of the basis, so both must mean the
    // same axis.
    switch (form.axis) {
        case 0:
            built.shape = std::make_unique<btCapsuleShapeX>(form.radius, straight);
            break;
        case 2:
            built.shape = std::make_unique<btCapsuleShapeZ>(form.radius, straight);
            break;
        default:
            built.shape = std::make_unique<btCapsuleShape>(form.radius, straight);
            break;
    }
    return built;
}

BuiltShape Box(const BoxCollider& box, const Vector3& scale) {
    BuiltShape built;
    built.form.kind = WorldShape::Kind::Box;
    // The absolute value keeps a mirrored object (negative scale) from giving negative extents,
    // and each axis has its own lower limit, so a flat box still has some thickness.
    const Vector3 half = glm::max(Vector3(kSmallest), glm::abs(box.size() * scale) * 0.5f);
    built.form.halfExtents = half;
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin must stay smaller than the thinnest half extent, or the core that Bullet keeps
    // inside it would have no size left. A half extent of 0.01 gives a margin of 0.005; from 0.08
    // upwards the usual 0.04 applies.
    shape->setMargin(std::min(kBoxMargin, 0.5f * std::min(half.x, std::min(half.y, half.z))));
    built.shape = std::move(shape);
    return built;
}

// Builds from the Terrain on the same object and ignores the scale. Without usable heights the
// form keeps kind Empty and the shape is a btEmptyShape, so callers still get a shape and never a
// null pointer.
BuiltShape TerrainField(const TerrainCollider& collider) {
    BuiltShape built;
    built.form.turnsWithObject = false;
    built.form.offset = collider.center();
    Terrain* terrain = collider.terrain();
    // A terrain that is being destroyed lets its collider go empty without complaint.
    if (!terrain && !collider.GetComponent<Terrain>()) {
        Log::Error(collider.object().Path() + ": TerrainCollider needs a Terrain on the same object");
    } else if (terrain) {
        // The shape may be asked for before the Terrain's Awake has run. Once the data is loaded
        // this call returns at once.
        terrain->EnsureLoaded();
    }
    if (!terrain || !terrain->HasHeights()) {
        built.shape = std::make_unique<btEmptyShape>();
        return built;
    }
    built.form.kind = WorldShape::Kind::Other;
    // Bullet centres a height field on its bounds.
    const float half = 0.5f * terrain->worldSize();
    // Moves from the corner sample to the middle of the bounds. With 65 samples 2 units apart the
    // side is 128, so x and z move by 64; heights from -2 to 10 move y by 4. The least and
    // greatest height must be the ones given to Bullet below, or the surface would sit too high or
    // too low.
    built.form.offset +=
        terrain->origin + Vector3(half, 0.5f * (terrain->minHeight() + terrain->maxHeight()), half);
    // Bullet reads the terrain's own heights; the Terrain rebuilds this shape whenever they are replaced.
    auto field = std::make_unique<btHeightfieldTerrainShape>(terrain->resolution, terrain->resolution,
                                                             terrain->heights.data(), terrain->minHeight(),
                                                             terrain->maxHeight(), 1, false);
    // Makes the splitting diagonal alternate from cell to cell, the layout described at the
    // Terrain class. Without it bodies would meet other triangles than the ones described there.
    field->setUseDiamondSubdivision(true);
    // Bullet places samples one unit apart, so x and z are stretched by the cell size while the
    // heights are already in units.
    field->setLocalScaling(btVector3(terrain->cellSize, 1, terrain->cellSize));
    // Prepares height ranges that let ray casts pass over parts of the grid. They are taken from
    // the current heights, so changed heights need a new shape.
    field->buildAccelerator();
    built.shape = std::move(field);
    return built;
}

}  // namespace

BuiltShape BuildShape(const Collider& collider, const Vector3& scale) {
    BuiltShape built;
    switch (collider.kind()) {
        case ColliderKind::Sphere:
            built = Sphere(static_cast<const SphereCollider&>(collider), scale);
            break;
        case ColliderKind::Capsule:
            built = Capsule(static_cast<const CapsuleCollider&>(collider), scale);
            break;
        case ColliderKind::Box:
            built = Box(static_cast<const BoxCollider&>(collider), scale);
            break;
        case ColliderKind::Terrain:
            // Returns early because the terrain has set its own offset, which the scaled centre
            // below would overwrite.
            return TerrainField(static_cast<const TerrainCollider&>(collider));
    }
    built.form.offset = collider.center() * scale;
    return built;
}

// The offset already includes the scale, so only rotation and position remain. An object at (5, 0,
// 0) turned 90 degrees about y with offset (1, 0, 0) puts the centre at (5, 0, -1).
btTransform PlaceShape(const ShapeForm& form, const Frame& objectFrame) {
    if (!form.turnsWithObject)
        return btTransform(btQuaternion::getIdentity(), ToBullet(objectFrame.position + form.offset));
    return ToBullet(objectFrame.position + objectFrame.rotation * form.offset, objectFrame.rotation);
}

namespace {

// A shape that changes kind (a terrain gaining or losing its heights) starts afresh, so that the fields
// its new kind leaves alone hold their defaults.
void KeepKind(const ShapeForm& form, WorldShape& into) {
    if (into.kind != form.kind) into = WorldShape{};
}

void PlaceCapsuleAlong(const ShapeForm& form, const Vector3& centre, const btVector3& axis,
                       WorldShape& into) {
    const Vector3 half = ToEngine(axis) * form.halfSegment;
    PlaceCapsule(into, centre - half, centre + half, form.radius);
}

}  // namespace

void DescribeShape(const ShapeForm& form, const btCollisionShape& shape, const btTransform& frame,
                   WorldShape& into) {
    KeepKind(form, into);
    const Vector3 origin = ToEngine(frame.getOrigin());
    const btMatrix3x3& basis = frame.getBasis();
    switch (form.kind) {
        case WorldShape::Kind::Sphere:
            PlaceSphere(into, origin, form.radius);
            return;
        case WorldShape::Kind::Capsule:
            PlaceCapsuleAlong(form, origin, basis.getColumn(form.axis), into);
            return;
        case WorldShape::Kind::Box: {
            const glm::mat3 axes(ToEngine(basis.getColumn(0)), ToEngine(basis.getColumn(1)),
                                 ToEngine(basis.getColumn(2)));
            PlaceBox(into, origin, axes, form.halfExtents);
            return;
        }
        // There is no exact description for this kind, so only the world bounds are stored and
        // TestOverlap leaves the decision to Bullet.
        case WorldShape::Kind::Other: {
            btVector3 min, max;
            shape.getAabb(frame, min, max);
            PlaceBounds(into, ToEngine(min), ToEngine(max));
            return;
        }
        case WorldShape::Kind::Empty:
            return;
    }
}

void DescribePart(const ShapeForm& form, const btCollisionShape& shape, const btTransform& pose,
                  const btTransform& local, WorldShape& into) {
    // Each entry of a product of Bullet frames is one dot product of a row and a column, so the entries
    // taken alone are those of the whole product bit for bit.
    switch (form.kind) {
        case WorldShape::Kind::Sphere:
            KeepKind(form, into);
            PlaceSphere(into, ToEngine(pose(local.getOrigin())), form.radius);
            return;
        case WorldShape::Kind::Capsule:
            KeepKind(form, into);
            // Turning the one local column by the pose gives the same column as the full matrix
            // product, without working out the other two.
            PlaceCapsuleAlong(form, ToEngine(pose(local.getOrigin())),
                              pose.getBasis() * local.getBasis().getColumn(form.axis), into);
            return;
        // A box needs all three axes and a height field its bounds, so these take the whole
        // product. DescribeShape calls KeepKind itself.
        default:
            DescribeShape(form, shape, pose * local, into);
            return;
    }
}

}  // namespace engine
