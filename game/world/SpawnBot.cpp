// SpawnBot: the distance band, the cap, the gap and the creation of one creature.
#include "game/world/SpawnBot.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/owl/PlayerController.h"

#include <filesystem>
#include <set>
#include <vector>

namespace game {
namespace {

/// Squared units: nothing of the tag may stand closer to the point than about 4.47 units...
constexpr float kMinGapSqr = 20.0f;
/// ...except what stands (nearly) on the point itself.
constexpr float kOnPointSqr = 0.001f;

/// Whether a creature template exists; a missing one is reported once and makes nothing.
bool TemplateExists(const std::string& name) {
    // The set is shared by all spawners and lasts for the whole run, so a missing template is
    // reported once per name, not once per spawn point.
    static std::set<std::string> reported;
    if (std::filesystem::exists(engine::Assets::PathOf("templates/" + name + ".json"))) return true;
    if (reported.insert(name).second)
        engine::Log::Warning("SpawnBot: no template \"" + name + "\"; nothing spawns from it");
    return false;
}

}  // namespace

void SpawnBot::Awake() {
    // Squared limits: 14400 is 120 units and 900 is 30, so creatures are made only between 30 and
    // 120 units from the owl. Values the fields held before Awake are replaced.
    dhi = 14400;
    dlow = 900;
    timer = 1;
    // Cap on the objects carrying the tag: at 17, a creature can still be made while 16 exist.
    max = isSpawnerInVillage ? 21 : 17;
    engine::Object* bots = engine::Object::Find("_Bots");
    trBots = bots ? &bots->transform() : nullptr;
    engine::Object* owl = engine::Object::Find("Player");
    pl = owl ? &owl->transform() : nullptr;
    engine::Object* manager = engine::Object::Find("GameManager");
    // The controller is looked up on the manager's object, while distances are measured from the
    // object named "Player". Without the first, the animals list is not refreshed; without the
    // second, CreateBot does nothing.
    plc = manager ? manager->GetComponent<PlayerController>() : nullptr;
    // A marker drawn in the editor is invisible in play.
    if (const engine::TypeInfo* renderer = engine::TypeRegistry::Get().Find("MeshRenderer")) {
        if (engine::Component* shown = object().GetComponent(*renderer)) engine::Destroy(shown);
    }
}

void SpawnBot::Start() {
    RefreshAnimals();
}

void SpawnBot::CreateBot(const std::string& botName, float /*h*/) {
    if (!pl) return;
    const engine::Vector3 point = transform().position();
    d = engine::SqrMagnitude(point - pl->position());
    // Both limits are exclusive, and the negated form also turns away a distance that is not a
    // number.
    if (!(d > dlow && d < dhi)) return;
    const std::vector<engine::Object*> tagged = RefreshAnimals();
    if (static_cast<int64_t>(tagged.size()) >= max) return;
    // Stands for "no neighbour": if no tagged object is found off the point, md keeps this value
    // and the gap test passes.
    md = 9999999;
    for (const engine::Object* other : tagged) {
        const float gap = engine::SqrMagnitude(other->transform().position() - point);
        // Keeps the nearest neighbour: objects 3 and 10 units away give 9 and 100, so md ends at
        // 9, below the minimum gap, and nothing is made.
        if (gap > kOnPointSqr && gap < md) md = gap;
    }
    // The template is looked for last, so the file system is touched only when a creature would
    // otherwise be made.
    if (md <= kMinGapSqr || !TemplateExists(botName)) return;
    const engine::Quaternion yaw =
        engine::EulerToQuat({0, static_cast<float>(engine::Random::Range(0, 359)), 0});
    // The 0.1 lift gives a new creature a squared gap of 0.01, above kOnPointSqr, so if it carries
    // the tag it blocks this point until it has moved away.
    engine::Object* creature = engine::World::Current().InstantiateTemplate(
        botName, point + engine::Vector3(0, 0.1f, 0), yaw, trBots.get());
    if (!creature) return;
    creature->name = botName;
    g = creature;
}

// Searches by tag again on each call and replaces the owl's animals with the result. CreateBot
// calls it before spawning, so this does not add the creature about to be made; a later refresh
// does.
std::vector<engine::Object*> SpawnBot::RefreshAnimals() {
    std::vector<engine::Object*> tagged = engine::Object::FindGameObjectsWithTag(searchTag);
    if (plc) plc->animals.assign(tagged.begin(), tagged.end());
    return tagged;
}

void SpawnBot::Reflect(engine::TypeBuilder<SpawnBot>& t) {
    t.Field("plc", &SpawnBot::plc)
        .Field("pl", &SpawnBot::pl)
        .Field("d", &SpawnBot::d)
        .Field("md", &SpawnBot::md);
    t.Field("t", &SpawnBot::t).Field("timer", &SpawnBot::timer).Field("max", &SpawnBot::max);
    t.Field("g", &SpawnBot::g)
        .Field("rnd", &SpawnBot::rnd)
        .Field("dhi", &SpawnBot::dhi)
        .Field("dlow", &SpawnBot::dlow);
    t.Field("trBots", &SpawnBot::trBots)
        .Field("isFish", &SpawnBot::isFish)
        .Field("isBird", &SpawnBot::isBird);
    t.Field("isSpawnerInVillage", &SpawnBot::isSpawnerInVillage)
        .Field("spawnHorsesInVillage", &SpawnBot::spawnHorsesInVillage);
    t.Field("searchTag", &SpawnBot::searchTag);
}

QUEN_REGISTER(SpawnBot, engine::Behaviour);

}  // namespace game
