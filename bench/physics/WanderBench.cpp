// The "wander" workload: kinematic animals with trigger sensors roaming a flat ground, run as behaviours
// in a world with the engine's frame loop. The same workload runs on another engine for comparison, so
// its numbers (sizes, speeds, seed, frame counts) and its layers are fixed: the animals' bodies on one
// layer, their sensors on another that sees only the animals' layer, the ground on a third.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;
constexpr uint64_t kSeed = 12345;
constexpr int kGroundLayer = 8;
constexpr int kAnimalLayer = 9;
constexpr int kSensorLayer = 13;
/// Fixed steps of 0.02 s in the measured frames of 1/60 s.
constexpr double kMeasuredSteps = kMeasuredFrames * kFrame / 0.02;

struct Tally {
    int64_t enters = 0;
    int64_t exits = 0;
    /// Animal-frames spent within 120 units of the circling point.
    int64_t nearPoint = 0;
};
Tally gTally;

/// Turns and walks through its transform every frame, and counts itself when near a point that circles
/// the origin.
class Wanderer : public Behaviour {
public:
    void Update() override {
        const float dt = Time::deltaTime();
        transform().Rotate({0, turnSpeed * dt, 0});
        transform().Translate(kForward * (speed * 3 * dt));
        const float t = static_cast<float>(Time::time());
        const Vector3 p = transform().position();
        const float dx = p.x - 50 * std::cos(0.5f * t);
        const float dz = p.z - 50 * std::sin(0.5f * t);
        if (dx * dx + dz * dz < 14400) ++gTally.nearPoint;
    }
    static void Reflect(TypeBuilder<Wanderer>& t) {
        t.Field("turnSpeed", &Wanderer::turnSpeed).Field("speed", &Wanderer::speed);
    }

    /// Degrees per second.
    float turnSpeed = 30;
    /// Units per second, before the factor 3.
    float speed = 2;
};
QUEN_REGISTER(Wanderer, Behaviour);

/// On an animal's sensor: counts other animals (their bodies' capsules) coming into and leaving reach.
class SensorCount : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { gTally.enters += other.GetComponent<Wanderer>() ? 1 : 0; }
    void OnTriggerExit(Collider& other) override { gTally.exits += other.GetComponent<Wanderer>() ? 1 : 0; }
};
QUEN_REGISTER_PLAIN(SensorCount, Behaviour);

Json WanderScene(int animals) {
    Prng random(kSeed);
    const float side = std::sqrt(static_cast<float>(animals)) * 10.0f;
    Json objects = Json::array();
    objects.push_back({{"name", "Ground"},
                       {"layer", kGroundLayer},
                       {"transform", {{"position", {0, -0.5, 0}}}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {4000, 1, 4000}}}}}});
    for (int i = 0; i < animals; ++i) {
        const float x = random.Range(-side / 2, side / 2);
        const float z = random.Range(-side / 2, side / 2);
        const float yaw = random.Range(0.0f, 360.0f);
        const float turnSpeed = random.Range(10.0f, 60.0f);
        const float speed = random.Range(1.0f, 3.0f);
        Json sensor = {{"name", "Sensor"},
                       {"layer", kSensorLayer},
                       {"components",
                        {{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 2.0}},
                         {{"type", "SensorCount"}}}}};
        objects.push_back({{"name", "Animal"},
                           {"layer", kAnimalLayer},
                           {"transform", {{"position", {x, 0.5, z}}, {"rotation", {0, yaw, 0}}}},
                           {"components",
                            {{{"type", "Rigidbody"}, {"isKinematic", true}},
                             {{"type", "CapsuleCollider"}, {"radius", 0.4}, {"height", 0.8}},
                             {{"type", "Wanderer"}, {"turnSpeed", turnSpeed}, {"speed", speed}}}},
                           {"children", {sensor}}});
    }
    return Json{{"objects", objects}};
}

/// Sensors meet the animals' bodies and nothing else.
void SensorsSeeOnlyAnimals() {
    Physics::ResetLayerCollisions();
    for (int layer = 0; layer < 32; ++layer)
        Physics::IgnoreLayerCollision(kSensorLayer, layer, layer != kAnimalLayer);
}

void Wander(benchmark::State& state) {
    const int animals = static_cast<int>(state.range(0));
    Log::SetEcho(false);
    SensorsSeeOnlyAnimals();
    double measuredSeconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        Time::Reset();
        World world;
        if (!world.LoadSceneFromJson("wander", "wander.json", WanderScene(animals))) {
            state.SkipWithError("the wander scene did not load");
            return;
        }
        for (int i = 0; i < kWarmUpFrames; ++i) world.Step(kFrame);
        gTally = Tally{};
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        for (int i = 0; i < kMeasuredFrames; ++i) world.Step(kFrame);
        cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        measuredSeconds = elapsed.count();
        state.SetIterationTime(measuredSeconds);
    }
    Physics::ResetLayerCollisions();
    state.counters["ms_per_frame"] = measuredSeconds * 1000.0 / kMeasuredFrames;
    // Processor time alone: steadier than the clock on a machine that other work keeps busy.
    state.counters["cpu_ms_per_frame"] = cpuSeconds * 1000.0 / kMeasuredFrames;
    // The whole frame's cost shared out over the animals and the fixed steps: flat when cost is linear.
    state.counters["us_per_body_step"] = measuredSeconds * 1e6 / (kMeasuredSteps * animals);
    state.counters["enters"] = static_cast<double>(gTally.enters);
    state.counters["exits"] = static_cast<double>(gTally.exits);
    state.counters["near_per_frame"] = static_cast<double>(gTally.nearPoint) / kMeasuredFrames;
}
BENCHMARK(Wander)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
