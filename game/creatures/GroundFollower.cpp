// GroundFollower: the ground probe under the body and the model's lean.
#include "game/creatures/GroundFollower.h"

#include "engine/core/Project.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace game {

void GroundFollower::Awake() {
    if (model) restRotation_ = model->localRotation();
    // The project's layer names are fixed once it is loaded; looking the name up each frame cost more
    // than the ray.
    terrainMask_ = engine::Project::GetMask({"terrain"});
}

void GroundFollower::Start() {
    Follow(true);
}

void GroundFollower::LateUpdate() {
    Follow(false);
}

float GroundFollower::LeanBlend() {
    if (!(tiltEase > 0)) return 1;
    const float exponent = -engine::Time::deltaTime() / tiltEase;
    if (!(exponent == blendExponent_)) {
        blendExponent_ = exponent;
        blend_ = 1 - std::exp(exponent);
    }
    return blend_;
}

void GroundFollower::Follow(bool atOnce) {
    // No terrain layer: no ray could hit, so none is cast.
    if (terrainMask_ == 0) return;
    engine::Transform& body = transform();
    const engine::Vector3 at = body.position();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(at + engine::kUp * probeHeight, -engine::kUp, probeHeight + probeDepth, hit,
                                  terrainMask_, engine::QueryTriggers::Ignore)) {
        return;
    }
    body.SetPosition({at.x, hit.point.y, at.z});
    if (!model) return;
    // The slope's up in the body's own frame, limited to the steepest lean.
    engine::Vector3 up = glm::normalize(glm::inverse(body.rotation()) * hit.normal);
    const float tilt = std::acos(std::clamp(glm::dot(up, engine::kUp), -1.0f, 1.0f));
    const float most = glm::radians(maxTilt);
    engine::Quaternion lean = glm::rotation(engine::kUp, up);
    if (tilt > most) lean = glm::slerp(engine::Quaternion(1, 0, 0, 0), lean, most / tilt);
    const engine::Quaternion current = model->localRotation() * glm::inverse(restRotation_);
    const float blend = atOnce ? 1 : LeanBlend();
    model->SetLocalRotation(glm::normalize(glm::slerp(current, lean, blend)) * restRotation_);
}

void GroundFollower::Reflect(engine::TypeBuilder<GroundFollower>& t) {
    t.Field("model", &GroundFollower::model).Field("probeHeight", &GroundFollower::probeHeight);
    t.Field("probeDepth", &GroundFollower::probeDepth).Field("tiltEase", &GroundFollower::tiltEase);
    t.Field("maxTilt", &GroundFollower::maxTilt);
}

QUEN_REGISTER(GroundFollower, engine::Behaviour);

}  // namespace game
