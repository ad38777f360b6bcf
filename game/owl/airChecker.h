// The owl's air test: a trigger that tells the controller whether it is among layer-12 colliders.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

namespace game {

class PlayerController;

/// On a trigger collider in the owl's body hierarchy. Keeps PlayerController::inair: false while a
/// collider on layer 12 stays in the trigger, true once one leaves.
class airChecker : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<airChecker>& t);

    /// The controller on the object "GameManager", found before the first frame.
    engine::Handle<PlayerController> pl;
};

}  // namespace game
