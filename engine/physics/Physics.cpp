// The static query entry points and the process-wide layer collision matrix.
#include "engine/physics/Physics.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

#include <array>

namespace engine {
namespace {

// Row a, bit b: whether layers a and b collide. Kept symmetric.
std::array<uint32_t, 32>& Matrix() {
    // Built on the first call, so code running during static initialization still finds it filled.
    // Every bit starts set, which means all pairs collide.
    static std::array<uint32_t, 32> matrix = [] {
        std::array<uint32_t, 32> all;
        all.fill(~0u);
        return all;
    }();
    return matrix;
}

// Each PhysicsSystem remembers the value its pairs were worked out with, so whatever writes to the
// matrix must also raise this.
uint64_t gMatrixVersion = 0;

// Guards both the 32 rows and the shifts: shifting a 32-bit value by a negative count or by 32 and
// more is undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

PhysicsSystem* CurrentPhysics() {
    World* world = World::CurrentOrNull();
    // Null without a current world as well as in a world that has no physics, so callers must
    // check.
    return world ? world->FindSystem<PhysicsSystem>() : nullptr;
}

}  // namespace

Transform* RaycastHit::transform() const {
    if (rigidbody) return &rigidbody->transform();
    return collider ? &collider->transform() : nullptr;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask, QueryTriggers triggers) {
    // Cleared before the lookup, so a cast without physics leaves nothing of an earlier hit
    // behind.
    hit = RaycastHit{};
    PhysicsSystem* physics = CurrentPhysics();
    return physics && physics->Raycast(origin, direction, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggers triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, ignored, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> found;
    if (PhysicsSystem* physics = CurrentPhysics())
        physics->OverlapSphere(center, radius, layerMask, triggers, found);
    return found;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto& matrix = Matrix();
    // Layers 3 and 5 touch bit 5 of row 3, then bit 3 of row 5. Both are needed, because
    // LayersCollide reads just the row of its first argument. A layer paired with itself writes
    // the same bit twice.
    const auto set = [&](int row, int column) {
        const uint32_t bit = 1u << column;
        matrix[static_cast<size_t>(row)] =
            ignore ? matrix[static_cast<size_t>(row)] & ~bit : matrix[static_cast<size_t>(row)] | bit;
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Raised even when the bits already had the wanted value: the version counts writes, not
    // differences.
    ++gMatrixVersion;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !LayersCollide(layerA, layerB);
}

void Physics::ResetLayerCollisions() {
    Matrix().fill(~0u);
    ++gMatrixVersion;
}

bool Physics::LayersCollide(int layerA, int layerB) {
    // A layer out of range has no row, so it counts as colliding, and GetIgnoreLayerCollision
    // accordingly answers false for it.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return true;
    return (Matrix()[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

uint32_t Physics::LayersMeeting(uint32_t layers) {
    // Joins the rows of the layers asked for: mask 0b101 gives row 0 | row 2, and an empty mask
    // gives 0. Since the matrix is symmetric, a set bit b means that layer b meets at least one of
    // them.
    uint32_t meeting = 0;
    for (size_t layer = 0; layer < 32; ++layer) {
        if ((layers >> layer) & 1u) meeting |= Matrix()[layer];
    }
    return meeting;
}

uint64_t Physics::matrixVersion() {
    return gMatrixVersion;
}

}  // namespace engine
