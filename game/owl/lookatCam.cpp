// lookatCam: facing the main camera.
#include "game/owl/lookatCam.h"

#include "engine/core/Object.h"

namespace game {

// Turns the object towards the main camera every frame; the camera is looked up once, and without
// one the object is not turned.
void lookatCam::Start() {
    engine::Object* camera = engine::Object::FindWithTag("MainCamera");
    cam = camera ? &camera->transform() : nullptr;
}

void lookatCam::Update() {
    if (cam) transform().LookAt(cam->position(), engine::kUp);
}

void lookatCam::Reflect(engine::TypeBuilder<lookatCam>& t) {
    t.Field("cam", &lookatCam::cam);
}

QUEN_REGISTER(lookatCam, engine::Behaviour);

}  // namespace game
