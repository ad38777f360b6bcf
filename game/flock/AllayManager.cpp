// AllayManager: restoring the flock at the level start and gathering it after a death.
#include "game/flock/AllayManager.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameManager.h"
#include "game/flock/BabyTemplate.h"
#include "game/flock/allyScript.h"
#include "game/owl/PlayerController.h"

namespace game {
namespace {

/// Spacing of the restored owls along world x from the start point, units.
constexpr float kFlockSpacing = 4;
/// Seconds after the owl's death until the flock is gathered.
constexpr float kGatherDelay = 1.3f;

std::vector<engine::Handle<engine::Object>> Tagged(const std::string& tag) {
    std::vector<engine::Handle<engine::Object>> found;
    for (engine::Object* o : engine::Object::FindGameObjectsWithTag(tag)) found.emplace_back(o);
    return found;
}

}  // namespace

void AllayManager::Start() {
    if (engine::Object* manager = engine::Object::Find("GameManager"))
        pl = manager->GetComponent<PlayerController>();
    allys = Tagged("neutral");
    if (!pl || !pl->gm || !StartPos) return;
    const GameManager::PlayerData& info = pl->gm->playerInfo;
    RestoreCompanions(info.MyAlly, info.MyChildren >= 1);
    for (int32_t j = 0; j < info.MyChildren; ++j) RestoreBaby(j);
}

void AllayManager::RestoreCompanions(int32_t count, bool anyBaby) {
    // A scene with fewer neutral owls than saved companions restores what it has.
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < allys.size(); ++i) {
        engine::Object* owl = allys[static_cast<size_t>(i)].get();
        auto* script = owl ? owl->GetComponent<allyScript>() : nullptr;
        if (!script) continue;
        script->isAlly = true;
        owl->transform().SetPosition(StartPos->position() +
                                     engine::kRight * (kFlockSpacing * static_cast<float>(i + 1)));
        if (auto* trigger = owl->GetComponent<engine::SphereCollider>()) trigger->SetEnabled(true);
        owl->tag = "ally";
        // The progress does not say which companion was bred with: once there is a baby, all count as bred.
        if (!script->iAmYourChild && anyBaby) script->iFuckedWithYou = true;
    }
}

void AllayManager::RestoreBaby(int32_t index) {
    if (!hChild) return;
    const engine::Vector3 at =
        StartPos->position() - engine::kRight * (kFlockSpacing * static_cast<float>(index));
    PrepareTemplate(true);
    CopyBabyTemplate(*hChild, at, StartPos->rotation());
    PrepareTemplate(false);
}

void AllayManager::PrepareTemplate(bool restoring) {
    MarkBabyTemplate(*hChild, restoring);
    auto* script = hChild->GetComponent<allyScript>();
    if (script) script->iFuckedWithYou = restoring;
    if (auto* trigger = hChild->GetComponent<engine::SphereCollider>()) trigger->SetEnabled(restoring);
    // Restored babies get a body that is larger than the template's.
    if (auto* body = hChild->GetComponent<engine::CapsuleCollider>()) {
        body->SetRadius(restoring ? 1.4f : 0.8f);
        body->SetCenter(restoring ? engine::Vector3(0, 1.7f, 0.27f) : engine::Vector3(0, 0.86f, 0.27f));
    }
}

void AllayManager::Update() {
    if (!pl || pl->healthCurrent > 0) return;
    allys = Tagged("ally");
    StartCoroutine(death());
}

engine::Routine AllayManager::death() {
    co_await engine::WaitForSeconds{kGatherDelay};
    if (!StartPos) co_return;
    for (const engine::Handle<engine::Object>& owl : allys) {
        if (owl) owl->transform().SetPosition(StartPos->position());
    }
}

void AllayManager::Reflect(engine::TypeBuilder<AllayManager>& t) {
    t.Field("StartPos", &AllayManager::StartPos).Field("hChild", &AllayManager::hChild);
    t.Field("pl", &AllayManager::pl).Field("allys", &AllayManager::allys);
    t.Method("death", &AllayManager::death);
}

QUEN_REGISTER(AllayManager, engine::Behaviour);

}  // namespace game
