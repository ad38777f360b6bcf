// Runner options for the fixture scenes of these tests, and a guard that gives the asset root back.
#pragma once

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <string>

namespace quentest {

/// The runner moves the process-wide asset root to the fixtures; this puts the previous one back.
class AssetRootGuard {
public:
    AssetRootGuard() : previous_(engine::Assets::Root()) {}
    ~AssetRootGuard() { engine::Assets::SetRoot(previous_); }
    AssetRootGuard(const AssetRootGuard&) = delete;
    AssetRootGuard& operator=(const AssetRootGuard&) = delete;

private:
    std::string previous_;
};

/// One second of a fixture scene, with a script from the fixtures folder (none if empty).
inline engine::RunnerOptions FixtureOptions(const std::string& scene, const std::string& script = "") {
    engine::Log::SetEcho(false);
    engine::RunnerOptions options;
    options.assetsDir = QUEN_APP_FIXTURES "/assets";
    options.scene = scene;
    options.seconds = 1;
    if (!script.empty()) options.scriptFile = QUEN_APP_FIXTURES "/" + script;
    return options;
}

}  // namespace quentest
