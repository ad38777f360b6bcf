// One of the owl's two probes: remembers the last suitable object inside its trigger.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

#include <string>

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace game {

/// On the owl's front probe "trforward" and its back probe "trback", beside a trigger collider. The bite,
/// the spells and the eat/drink button act on what it remembers. Companions, neutral owls, untagged
/// objects and layer-12 colliders are not remembered; with several candidates the last reported wins.
class PlayerTriggerCollider : public engine::Behaviour {
public:
    void OnTriggerStay(engine::Collider& other) override;
    /// Whatever leaves, the probe forgets what it remembered.
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<PlayerTriggerCollider>& t);

    /// Tag of the remembered object, or empty.
    std::string coltag;
    /// The remembered object, or none.
    engine::Handle<engine::Object> colobj;
};

}  // namespace game
