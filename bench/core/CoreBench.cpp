// Core costs: a frame of many behaviours, instantiating a template-sized tree, and lookups.
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// Times stepping, copying and searching a world, each benchmark building its own World before its
// timed loop. Counter is the shared load: its update is a single addition, so the stepping figure
// is mostly the engine's own cost per behaviour.
class Counter : public Behaviour {
public:
    void Update() override { value += 1.0f; }
    static void Reflect(TypeBuilder<Counter>& t) {
        t.Field("value", &Counter::value).Field("target", &Counter::target);
    }
    float value = 0;
    Handle<Object> target;
};
QUEN_REGISTER(Counter, Behaviour);

void FrameOfTenThousandBehaviours(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("o")->AddComponent<Counter>();
    // One step ahead of the loop keeps any first-frame work out of the timing.
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(FrameOfTenThousandBehaviours)->Unit(benchmark::kMillisecond);

void InstantiateTwentyObjectsThirtyComponents(benchmark::State& state) {
    World world;
    Object* root = world.CreateObject("Root");
    root->SetActive(false);
    std::vector<Object*> objects{root};
    // Object i hangs under object i / 3, which is already made: 1 and 2 under the root, 3 to 5
    // under 1, 19 under 6.
    for (int i = 1; i < 20; ++i)
        objects.push_back(world.CreateObject("Part", &objects[static_cast<size_t>(i / 3)]->transform()));
    // The first ten objects get a second Counter. Each target stays inside the tree, e.g. i = 3
    // points at object 21 % 20 = 1.
    for (int i = 0; i < 30; ++i) {
        auto* c = objects[static_cast<size_t>(i % 20)]->AddComponent<Counter>();
        c->target = objects[static_cast<size_t>((i * 7) % 20)];
    }
    std::vector<Object*> made;
    made.reserve(1000);
    for (auto _ : state) {
        made.push_back(world.Instantiate(*root));
        // Copies are destroyed in untimed batches, so the world stays bounded and the reserved
        // vector never reallocates while timed.
        if (made.size() == 1000) {
            state.PauseTiming();
            for (Object* o : made) world.DestroyImmediate(o);
            made.clear();
            world.Step(0);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(InstantiateTwentyObjectsThirtyComponents)->Unit(benchmark::kMicrosecond);

void Populate(World& world) {
    for (int i = 0; i < 5000; ++i) {
        Object* o = world.CreateObject("Object" + std::to_string(i));
        // Tags 100 of the 5,000: objects 0, 50, up to 4950.
        o->tag = i % 50 == 0 ? "Animal" : "Untagged";
    }
}

void FindByNameAmongFiveThousand(benchmark::State& state) {
    World world;
    Populate(world);
    // The name sought is that of the last object created.
    for (auto _ : state) benchmark::DoNotOptimize(world.Find("Object4999"));
}
BENCHMARK(FindByNameAmongFiveThousand)->Unit(benchmark::kMicrosecond);

void FindAllWithTagAmongFiveThousand(benchmark::State& state) {
    World world;
    Populate(world);
    for (auto _ : state) benchmark::DoNotOptimize(world.FindGameObjectsWithTag("Animal"));
}
BENCHMARK(FindAllWithTagAmongFiveThousand)->Unit(benchmark::kMicrosecond);

}  // namespace
