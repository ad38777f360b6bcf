// The scene and template loader from arbitrary bytes, with every game type registered: a load either
// succeeds and runs two frames, or fails with one error line and leaves nothing behind.
#include "tests/fuzz/FuzzSupport.h"

#include "engine/core/Assets.h"
#include "engine/core/Project.h"
#include "engine/core/World.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quenfuzz::ScratchDir();
    static const bool ready = [] {
        engine::Assets::SetRoot(QUEN_ASSETS_DIR);
        return engine::Project::Load();
    }();
    quenfuzz::Check(ready, "project settings");
    const engine::Json doc = engine::Json::parse(reinterpret_cast<const char*>(data),
                                                 reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (doc.is_discarded()) return 0;
    engine::World world;
    engine::Log::Clear();
    if (world.LoadSceneFromJson("fuzz", "fuzz.json", doc)) {
        world.Step(1.0f / 60.0f);
        world.Step(1.0f / 60.0f);
    } else {
        quenfuzz::Check(world.ObjectCount() == 0, "nothing half-loaded");
        quenfuzz::Check(engine::Log::Count(engine::LogLevel::Error) >= 1, "an error line");
    }
    return 0;
}
