// Fresh engine state per test and simple frame stepping.
#include "tests/common/SceneFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>

namespace quentest {

// Gives each test an empty world on top of engine state that is shared by the whole process:
// clock, log, random seed and prefs are all reset before the world is made. Tests load a scene
// from JSON, step it by frames or seconds, and then look at objects or search the log. The log is
// read in place, so counts cover everything since the constructor cleared it.
SceneFixture::SceneFixture() {
    engine::Time::Reset();
    engine::Log::Clear();
    engine::Log::SetEcho(false);
    engine::Random::InitState(12345);
    engine::Prefs::Close();
    world = std::make_unique<engine::World>();
}

SceneFixture::~SceneFixture() {
    // The world goes first, while echo is still off, so lines logged during its teardown stay off
    // the console.
    world.reset();
    engine::Log::SetEcho(true);
}

bool SceneFixture::Load(const std::string& sceneJson) {
    const engine::Json doc = engine::Json::parse(sceneJson, nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << "test scene is not valid JSON";
    const bool ok = world->LoadSceneFromJson("test", "test.json", doc);
    if (!ok && !engine::Log::Lines().empty()) {
        ADD_FAILURE() << engine::Log::Lines().back().text;
    }
    return ok;
}

void SceneFixture::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) world->Step(dt);
}

void SceneFixture::Simulate(float seconds, float dt) {
    // Rounded, not truncated: 1 s at 1/60 s may divide to just under 60 in floating point, and
    // truncation would then lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    Frames(frames, dt);
}

engine::Object* SceneFixture::Find(const std::string& path) const {
    return world->FindPath(path);
}

bool SceneFixture::Logged(const std::string& text) {
    return CountLogged(text) > 0;
}

int SceneFixture::CountLogged(const std::string& text) {
    int n = 0;
    for (const auto& line : engine::Log::Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace quentest
