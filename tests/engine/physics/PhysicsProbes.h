// A behaviour for physics tests that records every trigger and collision call it receives.
#pragma once

#include "tests/common/SceneFixture.h"

#include "engine/core/Reflect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

#include <string>
#include <vector>

namespace quentest {

/// Every call of every ContactProbe lands here as "label:enter:OtherObject" (enter, stay, exit, collide).
std::vector<std::string>& PhysicsCalls();

class ContactProbe : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override { Record("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Record("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("exit", other); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    static void Reflect(engine::TypeBuilder<ContactProbe>& t);

    std::string label = "probe";
    std::vector<engine::Collision> collisions;

private:
    void Record(const char* call, const engine::Collider& other);
};

/// A scene fixture whose frames are exactly one physics step (0.02 s) long.
class PhysicsFixture : public SceneFixture {
protected:
    PhysicsFixture();
    ~PhysicsFixture() override;
    /// Steps `count` frames of one fixed step each.
    void Steps(int count) { Frames(count, 0.02f); }
    /// The calls recorded since the last Take, cleared.
    std::vector<std::string> Take();
    /// How many recorded calls equal `call`.
    static int Count(const std::string& call);
};

}  // namespace quentest
