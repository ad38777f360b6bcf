// Turns its object every frame to face the main camera (health bars, name plates).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"

namespace game {

/// The main camera is the object tagged "MainCamera", found before the first frame; world up stays up.
class lookatCam : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<lookatCam>& t);

    engine::Handle<engine::Transform> cam;
};

}  // namespace game
