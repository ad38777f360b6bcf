// Runs a scene without window or sound device, deterministically, driven by a command script.
#pragma once

#include "engine/app/Script.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct RunnerOptions {
    std::string scene = "game";
    std::string assetsDir;
    /// Folder of prefs.json; empty keeps the store in memory only.
    std::string dataDir;
    uint64_t seed = 1;
    /// Unscaled seconds per frame.
    float dt = 1.0f / 60.0f;
    /// Frames to run; when 0, `seconds` decides.
    int64_t frames = 0;
    double seconds = 10.0;
    std::string scriptFile;
    std::string dumpFile;
    /// -1 keep the project's setting, 0 release behaviour, 1 development build.
    int developmentBuild = -1;
    int screenWidth = 1280;
    int screenHeight = 720;
    /// --version: print the version line and exit.
    bool version = false;
    /// Whether SIGINT and SIGTERM end the run with a save (the command line program; not tests).
    bool catchSignals = false;
    /// --autopilot: the game plays itself (see AutopilotSwitch.h).
    bool autopilot = false;
};

/// The result of a run: what `--dump` writes.
struct RunReport {
    bool ok = false;
    int64_t frames = 0;
    double time = 0;
    Json fields = Json::object();
    std::string error;
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(RunnerOptions options);
    ~HeadlessRunner();

    /// Loads the project and scene, runs the script and the frames. False with `report.error` set on a
    /// bad file or script line.
    bool Run(RunReport& report);
    /// The dump document: preference store, log lines, requested fields, links opened.
    Json DumpDocument(const RunReport& report) const;
    World& world() { return *world_; }

private:
    RunnerOptions options_;
    std::unique_ptr<World> world_;
};

/// Parses the command line of quenmoor-sim; false with `error` (or `help` set for --help; --version
/// sets `out.version`).
bool ParseRunnerOptions(int argc, char** argv, RunnerOptions& out, std::string& error, bool& help);
const char* RunnerUsage();

}  // namespace engine
