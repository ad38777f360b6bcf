// TaskAuxScript: placing the zone, the owl's contacts with it, and the arrow.
#include "game/missions/TaskAuxScript.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace game {
namespace {

/// Pitch of the arrow, degrees: it looks down toward the zone as well as along the way.
constexpr float kArrowTilt = 60;

}  // namespace

// Keeps correct_zone and the arrow in step with the level's zone and the player's contacts with
// it. SetMission sets the starting state from the radius table, the trigger callbacks then flip
// the flag and the arrow together, and Update turns the arrow toward the zone's present position.
// A radius of 0 stands for "no zone" throughout, and RadiusOf also returns it for an id outside
// the table.
void TaskAuxScript::SetMission(int id) {
    ID = id;
    auto* sphere = GetComponent<engine::SphereCollider>();
    const float radius = RadiusOf(id);
    if (radius == 0) {
        if (sphere) sphere->SetEnabled(false);
        correct_zone = true;
        ShowArrow(false);
        return;
    }
    if (sphere) sphere->SetEnabled(true);
    // A nonzero radius has already ruled out a negative id, so the cast cannot wrap. With no
    // position for the level, the zone stays where it is.
    if (static_cast<size_t>(id) < positions.size())
        transform().SetPosition(positions[static_cast<size_t>(id)]);
    if (sphere) sphere->SetRadius(radius);
    correct_zone = false;
}

void TaskAuxScript::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    correct_zone = true;
    ShowArrow(false);
}

void TaskAuxScript::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    correct_zone = false;
    ShowArrow(true);
}

void TaskAuxScript::Update() {
    // The position is read afresh on each update, so the arrow follows a zone that moves.
    if (RadiusOf(ID) == 0 || !arrow) return;
    arrow->LookAt(transform().position());
    tmpVect3 = arrow->eulerAngles();
    // LookAt supplies the heading; only the pitch is replaced, so the tilt stays the same at any
    // distance.
    tmpVect3.x = kArrowTilt;
    arrow->SetEulerAngles(tmpVect3);
}

float TaskAuxScript::RadiusOf(int id) const {
    return id >= 0 && static_cast<size_t>(id) < radiuses.size() ? radiuses[static_cast<size_t>(id)] : 0.0f;
}

void TaskAuxScript::ShowArrow(bool shown) {
    if (arrow) arrow->object().SetActive(shown);
}

void TaskAuxScript::Reflect(engine::TypeBuilder<TaskAuxScript>& t) {
    t.Field("arrow", &TaskAuxScript::arrow).Field("correct_zone", &TaskAuxScript::correct_zone);
    t.Field("positions", &TaskAuxScript::positions).Field("radiuses", &TaskAuxScript::radiuses);
    t.Field("special_names", &TaskAuxScript::special_names).Field("tmpVect3", &TaskAuxScript::tmpVect3);
    t.Field("ID", &TaskAuxScript::ID);
    t.Method("SetMission", &TaskAuxScript::SetMission);
}

QUEN_REGISTER(TaskAuxScript, engine::Behaviour);

}  // namespace game
