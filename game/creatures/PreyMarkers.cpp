// PreyMarkers: finding the running mission's prey and floating a marker over each one far away.
#include "game/creatures/PreyMarkers.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"
#include "game/creatures/AnimalKind.h"
#include "game/creatures/Bird.h"
#include "game/creatures/BotController.h"
#include "game/owl/PlayerController.h"

namespace game {

// Hands the markers out afresh each frame: LateUpdate resets the count, passes living prey whose
// kill counter is the level's to Mark, and hides the pooled markers left over. Mark filters by
// zone and distance, then places the next marker, which Marker takes from the pool or creates. The
// count doubles as the index of the next free marker, so a marker belongs to no particular animal.
// Ground animals go first, so birds get what remains of the limit.
void PreyMarkers::LateUpdate() {
    marked = 0;
    const GameManager* gm = GameManager::Instance.get();
    const engine::Object* camera = engine::Object::FindWithTag("MainCamera");
    // Outside game mode 0 the counter stays null: nothing is marked, and the last loop hides the
    // markers still showing.
    const auto counter = gm && gm->playerInfo.GameMode == 0
                             ? PlayerController::MissionCounterOf(gm->playerInfo.LevelCurrent)
                             : nullptr;
    if (counter && camera) {
        const engine::Vector3 eye = camera->transform().position();
        for (const BotController* bot : engine::World::Current().FindObjectsOfType<BotController>()) {
            const AnimalKind* kind = bot->Kind();
            if (!bot->isded && kind && kind->killCounter == counter &&
                !Mark(bot->transform().position(), eye))
                break;
        }
        // Eagles are prey too on the eagle levels; from afar they are specks against the sky or the slopes.
        for (const Bird* bird : engine::World::Current().FindObjectsOfType<Bird>()) {
            if (!bird->isDead && PlayerController::KillCounterOf(bird->npcType) == counter &&
                !Mark(bird->transform().position(), eye)) {
                break;
            }
        }
    }
    for (size_t i = static_cast<size_t>(marked); i < markers_.size(); ++i) {
        if (markers_[i]) markers_[i]->SetActive(false);
    }
}

bool PreyMarkers::Mark(const engine::Vector3& at, const engine::Vector3& eye) {
    // False ends the caller's search. Prey that is only filtered out below returns true, so the
    // next one still gets its turn.
    if (marked >= maxMarkers) return false;
    // A zone that is unset, disabled or on an inactive object restricts nothing.
    const bool zoned = zone && zone->enabled() && zone->object().activeInHierarchy();
    if (zoned && glm::length(at - zone->transform().position()) > zone->radius()) return true;
    const float distance = glm::length(at - eye);
    if (distance <= nearDistance || distance > farDistance) return true;
    engine::Object* marker = Marker(static_cast<size_t>(marked));
    if (!marker) return false;
    // With the defaults, prey 100 units away gets scale 3 and a marker 3 units above it.
    const float scale = distance * scalePerDistance;
    marker->transform().SetPosition(at + engine::Vector3(0, height * scale, 0));
    marker->transform().SetLocalScale(engine::Vector3(scale));
    marker->SetActive(true);
    ++marked;
    return true;
}

engine::Object* PreyMarkers::Marker(size_t index) {
    // The index is never beyond the pool's size, so a new marker appended below lands exactly at
    // it.
    if (index < markers_.size()) return markers_[index].get();
    engine::Object* marker = engine::World::Current().CreateObject("PreyMark", &transform());
    auto* renderer = marker->AddComponent<engine::MeshRenderer>();
    // Model and colour are set once, at creation; changing the fields later does not alter markers
    // already made.
    renderer->model = model;
    renderer->color = color;
    renderer->castShadow = false;
    markers_.emplace_back(marker);
    return marker;
}

void PreyMarkers::Reflect(engine::TypeBuilder<PreyMarkers>& t) {
    t.Field("zone", &PreyMarkers::zone).Field("model", &PreyMarkers::model);
    t.Field("nearDistance", &PreyMarkers::nearDistance).Field("farDistance", &PreyMarkers::farDistance);
    t.Field("scalePerDistance", &PreyMarkers::scalePerDistance).Field("height", &PreyMarkers::height);
    t.Field("maxMarkers", &PreyMarkers::maxMarkers).Field("marked", &PreyMarkers::marked);
}

QUEN_REGISTER(PreyMarkers, engine::Behaviour);

}  // namespace game
