// SpawnBotInit: the cursor over the spawn points and the ground and village kinds.
#include "game/world/SpawnBotInit.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "game/world/SpawnBot.h"

#include <string>

namespace game {
namespace {

/// The ground kind for a draw at a point outside the villages, or nullptr for none.
const char* WildKind(int r) {
    // Each kind is tied to fixed numbers, so its share of the 279 possible draws is its chance per
    // visit. Seven single numbers and two runs of three make 13, so about one visit in 21 asks for
    // a creature. A rabbit, with three numbers, comes up three times as often as a bear with one.
    switch (r) {
        case 5:
            return "BotBear";
        case 6:
            return "BotWolf";
        case 7:
            return "BotFox";
        case 9:
            return "BotSnake";
        case 11:
            return "BotStag";
        case 13:
            return "BotBoar";
        case 15:
            return "BotHorse";
        default:
            break;
    }
    if (r >= 17 && r <= 19) return "BotRabbit";
    if (r >= 22 && r <= 24) return "BotRat";
    return nullptr;
}

/// The kind for a draw at a village point, or nullptr for none.
const char* VillageKind(int r, bool horses) {
    // The ranges must not overlap, since the first match wins. They cover 19 of the 279 draws, or
    // 24 where horses are allowed. A 28 at a point without horses gives nothing.
    if (r >= 2 && r <= 7) return "BotChicken";
    if (r >= 10 && r <= 15) return "BotGoat";
    if (r >= 18 && r <= 24) return "BotMan";
    if (horses && r >= 27 && r <= 31) return "BotHorse";
    return nullptr;
}

}  // namespace

void SpawnBotInit::Start() {
    engine::Object* owl = engine::Object::Find("Player");
    playertr = owl ? &owl->transform() : nullptr;
    // The three lists are filled in step, so one index means the same point in each. Clearing them
    // first keeps a second call from doubling the entries.
    spawns.clear();
    vspawns.clear();
    gospawns.clear();
    for (SpawnBot* spawn : object().GetComponentsInChildren<SpawnBot>()) {
        spawns.emplace_back(spawn);
        vspawns.push_back(spawn->transform().position());
        gospawns.emplace_back(&spawn->object());
    }
    // With no points this is -1; Update returns on the empty list before the cursor could index
    // anything.
    n = static_cast<int32_t>(spawns.size()) - 1;
}

void SpawnBotInit::Update() {
    if (!playertr || spawns.empty()) return;
    for (int32_t i = 0; i < step; ++i) {
        // The cursor moves before it is used, so with several points the first visit goes to index
        // 1 and index 0 waits for the wrap. With n = 4, x goes 3, 4, 0. A `step` above the number
        // of points visits some of them twice in a frame.
        x = x + 1 > n ? 0 : x + 1;
        const auto index = static_cast<size_t>(x);
        d = engine::SqrMagnitude(vspawns[index] - playertr->position());
        // Both sides are squared, so no root is taken: a radius of 100 units needs `dist` = 10000.
        // Points out of range use up no random number.
        if (d < dist && spawns[index]) {
            rnd = engine::Random::Range(1, 280);
            CreateBot(*spawns[index], rnd);
        }
    }
}

void SpawnBotInit::CreateBot(SpawnBot& spawn, int randomNumber) {
    const char* kind = spawn.isSpawnerInVillage ? VillageKind(randomNumber, spawn.spawnHorsesInVillage)
                                                : WildKind(randomNumber);
    if (kind) spawn.CreateBot(kind, 0);
}

void SpawnBotInit::Reflect(engine::TypeBuilder<SpawnBotInit>& t) {
    t.Field("dist", &SpawnBotInit::dist).Field("step", &SpawnBotInit::step);
    t.Field("spawns", &SpawnBotInit::spawns).Field("vspawns", &SpawnBotInit::vspawns);
    t.Field("gospawns", &SpawnBotInit::gospawns).Field("playertr", &SpawnBotInit::playertr);
    t.Field("d", &SpawnBotInit::d).Field("timer", &SpawnBotInit::timer).Field("t", &SpawnBotInit::t);
    t.Field("x", &SpawnBotInit::x).Field("n", &SpawnBotInit::n).Field("rnd", &SpawnBotInit::rnd);
}

QUEN_REGISTER(SpawnBotInit, engine::Behaviour);

}  // namespace game
