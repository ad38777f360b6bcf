// Frame cost of the game with its creatures: the game scene with the spawners holding their caps, and a
// herd of 2,000 ground animals. Each frame is game logic, physics and animation (no drawing).
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/StaticData.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMeasuredFrames = 600;
constexpr uint64_t kSeed = 20240611;

const char* const kKinds[] = {"BotRat",  "BotRabbit", "BotChicken", "BotStag", "BotGoat", "BotHorse",
                              "BotWolf", "BotBear",   "BotBoar",    "BotMan",  "BotFox",  "BotSnake"};

/// A returning player in survival mode, so no tutorial pauses and no mission ends the run.
void FreshProcessState() {
    Time::Reset();
    Random::InitState(kSeed);
    Log::SetEcho(false);
    Prefs::Close();
    game::StaticData::Clear();
    Prefs::SetInt("tutor", 1);
    Prefs::SetInt("LevelCurrent", 0);
    Prefs::SetInt("GAMEMODE", 1);
}

/// Milliseconds per frame, by the clock and in processor time (steadier on a machine that other work
/// keeps busy).
struct FrameCost {
    double ms = 0;
    double cpuMs = 0;
};

/// Steps `frames` frames and returns their cost per frame.
FrameCost MeasureFrames(World& world, int frames) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
    const double cpuMs = static_cast<double>(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count() / frames, cpuMs / frames};
}

void ReportFrames(benchmark::State& state, const FrameCost& cost, double animals) {
    state.counters["ms_per_frame"] = cost.ms;
    state.counters["cpu_ms_per_frame"] = cost.cpuMs;
    state.counters["animals"] = animals;
}

double LivingAnimals(const World& world) {
    return static_cast<double>(world.FindGameObjectsWithTag("Animal").size());
}

/// The game scene after 40 s of spawning around the owl hovering at its start point.
void GameSceneWithSpawnersAtCaps(benchmark::State& state) {
    FrameCost cost;
    double animals = 0;
    for (auto _ : state) {
        FreshProcessState();
        if (!Project::Load()) {
            state.SkipWithError("assets/project.json did not load");
            return;
        }
        World world;
        if (!world.LoadSceneNow("game")) {
            state.SkipWithError("the game scene did not load");
            return;
        }
        for (int i = 0; i < 40 * 60; ++i) world.Step(kFrame);
        cost = MeasureFrames(world, kMeasuredFrames);
        animals = LivingAnimals(world);
        state.SetIterationTime(cost.ms * kMeasuredFrames / 1000.0);
    }
    ReportFrames(state, cost, animals);
}
BENCHMARK(GameSceneWithSpawnersAtCaps)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The owl, its game manager and a flat field with `count` animals of every kind within 100 units of it.
/// The owl hovers 10 units up, above their notice, so the herd wanders.
Json HerdScene(int count) {
    Prng random(kSeed);
    Json objects = Json::array();
    objects.push_back({{"name", "SoundPool"}, {"components", {{{"type", "Sounder"}}}}});
    objects.push_back({{"name", "GameManager"},
                       {"components",
                        {{{"type", "GameManager"}, {"PL", {{"ref", "Player"}}}},
                         {{"type", "PlayerController"}, {"player", {{"ref", "Player"}}}},
                         {{"type", "MissionManager"}}}}});
    objects.push_back({{"name", "Player"},
                       {"tag", "Player"},
                       {"transform", {{"position", {0, 10, 0}}}},
                       {"components",
                        {{{"type", "Rigidbody"}, {"useGravity", false}, {"isKinematic", true}},
                         {{"type", "SphereCollider"}, {"radius", 0.5}}}}});
    objects.push_back({{"name", "FadeRed"}, {"components", {{{"type", "UiImage"}}, {{"type", "FadeRed"}}}}});
    objects.push_back({{"name", "Ground"},
                       {"transform", {{"position", {0, -0.5, 0}}}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {400, 1, 400}}}}}});
    for (int i = 0; i < count; ++i) {
        const Vector3 p = random.InsideUnitSphere() * 100.0f;
        objects.push_back(
            {{"template", kKinds[i % 12]},
             {"transform",
              {{"position", {p.x, 0.05, p.z}}, {"rotation", {0, random.Range(0.0f, 360.0f), 0}}}}});
    }
    return Json{{"objects", objects}};
}

void HerdOfAnimals(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FrameCost cost;
    double animals = 0;
    for (auto _ : state) {
        FreshProcessState();
        Project::Mutable().layers[9] = "Animals";
        World world;
        if (!world.LoadSceneFromJson("herd", "herd.json", HerdScene(count))) {
            state.SkipWithError("the herd scene did not load");
            return;
        }
        for (int i = 0; i < 60; ++i) world.Step(kFrame);
        cost = MeasureFrames(world, kMeasuredFrames);
        animals = LivingAnimals(world);
        state.SetIterationTime(cost.ms * kMeasuredFrames / 1000.0);
    }
    ReportFrames(state, cost, animals);
}
BENCHMARK(HerdOfAnimals)->Arg(200)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
