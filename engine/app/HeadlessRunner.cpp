// The headless frame loop: project and scene loading, timed script commands and the dump.
#include "engine/app/HeadlessRunner.h"

#include "engine/app/AutopilotSwitch.h"
#include "engine/app/RunnerInput.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/StopSignals.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Project.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

/// Frame times the runner accepts: from a tenth of a millisecond to the windowed app's longest frame.
constexpr double kShortestFrame = 1e-4;
// Both bounds apply to --dt; the lower one is also the smallest value --seconds accepts.
constexpr double kLongestFrame = 0.1;
/// About 19 days of game time at 60 frames a second.
constexpr uint64_t kMostFrames = 100'000'000;
// At the default 1/60 this is about 60 million frames, within kMostFrames; with a smaller --dt the
// check at the end of ParseRunnerOptions can still refuse it.
constexpr double kMostSeconds = 1e6;

}  // namespace

HeadlessRunner::HeadlessRunner(RunnerOptions options) : options_(std::move(options)) {}
// Defined here, where World is a complete type, because the header only forward-declares it and
// unique_ptr needs the full type to delete it.
HeadlessRunner::~HeadlessRunner() = default;

// Sets up the process-wide services first, then the script, the world and the scene, and then
// steps frame by frame. Each early return leaves `report.ok` false, while `frames` and `time` keep
// the last completed frame.
bool HeadlessRunner::Run(RunReport& report) {
    if (!options_.assetsDir.empty()) Assets::SetRoot(options_.assetsDir);
    if (!Project::Load()) {
        report.error = "project settings could not be read";
        return false;
    }
    PlatformOverrides overrides;
    // With -1 no override is set, so the project's own setting stands.
    if (options_.developmentBuild >= 0) overrides.developmentBuild = options_.developmentBuild == 1;
    if (!Platform::Configure(PlatformHost::Headless, options_.dataDir, overrides)) {
        report.error = "settings could not be read";
        return false;
    }
    if (options_.dataDir.empty()) {
        Prefs::Close();
    } else {
        Prefs::Open(options_.dataDir);
    }
    // Seed and clock are set before the scene loads, so that anything the load draws or times
    // starts from the same state in each run.
    Random::InitState(options_.seed);
    Time::Reset();

    ScriptPlayer script(report.fields);
    // The script is read before a world exists, so a bad line ends the run without loading a
    // scene.
    if (!script.Load(options_.scriptFile, report.error)) return false;

    world_ = std::make_unique<World>();
    // The screen size is in place before the scene loads, so objects that look at it while loading
    // see the requested size.
    RunnerInput::Prepare(*world_, options_.screenWidth, options_.screenHeight);
    if (!world_->LoadSceneNow(options_.scene)) {
        report.error = "scene \"" + options_.scene + "\" could not be loaded";
        return false;
    }
    if (options_.autopilot && !StartAutopilot(*world_)) {
        report.error = "the autopilot could not be started";
        return false;
    }

    // Rounds instead of truncating because `dt` is a float: 10 / (1/60 as a float) is about
    // 599.99997, which must give 600 frames and not 599. A duration of less than half a frame
    // gives 0, and then only the script's end step runs.
    const int64_t totalFrames = options_.frames > 0
                                    ? options_.frames
                                    : static_cast<int64_t>(std::llround(options_.seconds / options_.dt));
    // Installed just before the loop, the place that polls StopRequested.
    if (options_.catchSignals) CatchStopSignals();
    for (int64_t frame = 1; frame <= totalFrames; ++frame) {
        // Checked between frames, so a frame that has begun is finished and counted. This exit
        // saves the preferences but skips the script's end step.
        if (StopRequested()) {
            Prefs::Save();
            report.error = "stopped by a signal after " + std::to_string(report.frames) + " frames";
            return false;
        }
        // Multiplied from the frame number rather than summed, so rounding errors do not build up
        // over long runs. Frame 1 starts at 0, and frame 61 starts at about 1 second with the
        // default step.
        const double frameStart = static_cast<double>(frame - 1) * options_.dt;
        // Script commands run before the step, so the frame they are timed for already sees their
        // effect.
        if (!script.BeforeFrame(*world_, frame, frameStart, report.error)) return false;
        world_->Step(options_.dt);
        report.frames = frame;
        report.time = static_cast<double>(frame) * options_.dt;
        // A quit asked for by the game is a normal end: the script's end step, the save and `ok`
        // still follow.
        if (world_->quitRequested()) break;
    }
    if (!script.AtEnd(*world_, report.error)) return false;
    Prefs::Save();
    report.ok = true;
    return true;
}

Json HeadlessRunner::DumpDocument(const RunReport& report) const {
    // The qualifier is required, since the unqualified name would find this member function
    // instead of the free one. `world_` is null here if Run stopped before creating the world.
    return engine::DumpDocument(world_.get(), report.ok, report.frames, report.time, report.fields,
                                report.error);
}

// The defaults are written out by hand and have to be kept in step with the initialisers in
// RunnerOptions.
const char* RunnerUsage() {
    return "usage: quenmoor-sim [options]\n"
           "  --scene NAME        scene to load (default game)\n"
           "  --assets DIR        asset folder (default: share/quenmoor beside the program's bin/,\n"
           "                      else the source tree's assets/)\n"
           "  --data-dir DIR      folder of prefs.json (default: store kept in memory)\n"
           "  --seed N            random seed (default 1)\n"
           "  --dt SECONDS        unscaled seconds per frame (default 1/60)\n"
           "  --frames N          frames to run\n"
           "  --seconds S         or seconds to run (default 10)\n"
           "  --script FILE       timed command script (see README)\n"
           "  --dump FILE         write preferences, log lines and dumped fields as JSON\n"
           "  --development       behave as a development build\n"
           "  --release           behave as a release build\n"
           "  --size WxH          screen size in pixels (default 1280x720)\n"
           "  --autopilot         the game plays itself; it stops when the campaign is over\n"
           "  --version           print the version and exit\n"
           "  --help              this text\n";
}

// Options are applied from left to right, so a repeated option takes its last value. `out` keeps
// what was set before an error, and --help and --version return at once without looking at the
// rest.
bool ParseRunnerOptions(int argc, char** argv, RunnerOptions& out, std::string& error, bool& help) {
    help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            // Advancing `i` consumes the value, so the main loop does not read it again as an
            // option.
            return argv[++i];
        };
        // A number in [low, high]; nan, inf and trailing text are refused.
        const auto numberIn = [&](const char* name, double low, double high, double& target) {
            const char* v = value(name);
            if (!v) return false;
            char* end = nullptr;
            target = std::strtod(v, &end);
            // The range test is written as a negated "inside" because comparisons with nan are
            // false; testing for "outside" would let nan through. `end == v` catches text with no
            // number at all, including an empty argument.
            if (!end || end == v || *end != '\0' || !(target >= low && target <= high)) {
                char range[96];
                std::snprintf(range, sizeof range, "a number from %g to %g", low, high);
                error = std::string(name) + ": expected " + range + ", got \"" + v + "\"";
                return false;
            }
            return true;
        };
        const auto wholeNumberIn = [&](const char* name, uint64_t low, uint64_t high, uint64_t& target) {
            const char* v = value(name);
            if (!v) return false;
            const char* last = v + std::strlen(v);
            // from_chars takes no minus sign for an unsigned type, so "-1" is refused instead of
            // wrapping to a huge value, and an overflow is reported through `status`.
            const auto [end, status] = std::from_chars(v, last, target);
            if (end == v || end != last || status != std::errc() || target < low || target > high) {
                error = std::string(name) + ": expected a whole number from " + std::to_string(low) + " to " +
                        std::to_string(high) + ", got \"" + v + "\"";
                return false;
            }
            return true;
        };
        double number = 0;
        uint64_t whole = 0;
        if (arg == "--help" || arg == "-h") {
            help = true;
            return true;
        } else if (arg == "--version") {
            out.version = true;
            return true;
        } else if (arg == "--scene") {
            const char* v = value("--scene");
            if (!v) return false;
            out.scene = v;
        } else if (arg == "--assets") {
            const char* v = value("--assets");
            if (!v) return false;
            out.assetsDir = v;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return false;
            out.dataDir = v;
        } else if (arg == "--script") {
            const char* v = value("--script");
            if (!v) return false;
            out.scriptFile = v;
        } else if (arg == "--dump") {
            const char* v = value("--dump");
            if (!v) return false;
            out.dumpFile = v;
        } else if (arg == "--seed") {
            if (!wholeNumberIn("--seed", 0, UINT64_MAX, whole)) return false;
            out.seed = whole;
        } else if (arg == "--dt") {
            if (!numberIn("--dt", kShortestFrame, kLongestFrame, number)) return false;
            out.dt = static_cast<float>(number);
        } else if (arg == "--frames") {
            // The minimum is 1 because 0 in `frames` means that `seconds` decides.
            if (!wholeNumberIn("--frames", 1, kMostFrames, whole)) return false;
            out.frames = static_cast<int64_t>(whole);
        } else if (arg == "--seconds") {
            if (!numberIn("--seconds", kShortestFrame, kMostSeconds, number)) return false;
            out.seconds = number;
            // Clears an earlier --frames so that the later option wins: "--frames 100 --seconds 5"
            // runs for 5 seconds, while the reverse order runs 100 frames, since Run prefers a
            // positive count.
            out.frames = 0;
        } else if (arg == "--autopilot") {
            out.autopilot = true;
        } else if (arg == "--development") {
            out.developmentBuild = 1;
        } else if (arg == "--release") {
            out.developmentBuild = 0;
        } else if (arg == "--size") {
            const char* v = value("--size");
            if (!v) return false;
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) {
                error = "--size: expected WxH, got \"" + std::string(v) + "\"";
                return false;
            }
            out.screenWidth = w;
            out.screenHeight = h;
        } else {
            error = "unknown option \"" + arg + "\"";
            return false;
        }
    }
    // Has to wait until all options are read, as --dt may follow --seconds. For example, 1000000
    // seconds at a step of 0.001 would be a billion frames, ten times the limit.
    if (out.frames == 0 && out.seconds / out.dt > static_cast<double>(kMostFrames)) {
        error = "--seconds: more than " + std::to_string(kMostFrames) + " frames of --dt";
        return false;
    }
    return true;
}

}  // namespace engine
