// Recording physics calls in tests.
#include "tests/engine/physics/PhysicsProbes.h"

#include "engine/core/Object.h"
#include "engine/core/Project.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace quentest {

// Gathers the callbacks of all probes, on whichever object, in one static list of strings. The
// fixture clears it on construction, Take empties it and Count searches it without emptying it.
// Sharing one list keeps the order of calls between different probes visible.
std::vector<std::string>& PhysicsCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void ContactProbe::OnCollisionEnter(const engine::Collision& collision) {
    collisions.push_back(collision);
    Record("collide", *collision.collider);
}

void ContactProbe::Record(const char* call, const engine::Collider& other) {
    PhysicsCalls().push_back(label + ":" + call + ":" + other.object().name);
}

void ContactProbe::Reflect(engine::TypeBuilder<ContactProbe>& t) {
    t.Field("label", &ContactProbe::label);
}

QUEN_REGISTER(ContactProbe, engine::Behaviour);

PhysicsFixture::PhysicsFixture() {
    PhysicsCalls().clear();
    engine::Project::Mutable().layers[8] = "terrain";
    engine::Project::Mutable().layers[9] = "Animals";
}

PhysicsFixture::~PhysicsFixture() {
    // The layer matrix outlives the scene, so pairs ignored by one test would otherwise stay
    // ignored in the next.
    engine::Physics::ResetLayerCollisions();
}

std::vector<std::string> PhysicsFixture::Take() {
    std::vector<std::string> taken;
    // Swapping with an empty vector hands over the calls and clears the list at once.
    taken.swap(PhysicsCalls());
    return taken;
}

int PhysicsFixture::Count(const std::string& call) {
    return static_cast<int>(std::count(PhysicsCalls().begin(), PhysicsCalls().end(), call));
}

}  // namespace quentest
