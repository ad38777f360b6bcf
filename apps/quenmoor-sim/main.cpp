// quenmoor-sim: runs a scene headless and deterministically, for scenarios and demos.
#include "apps/buildinfo/BuildInfo.h"

#include "engine/app/HeadlessRunner.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>

// Turns the parsed options into one runner call and its outcome into an exit code: 2 for options
// that don't parse, 1 for a failed run or a dump that can't be written, otherwise 0. Help and
// version requests print to stdout and return before a runner exists; errors and the closing
// summary go to stderr.
int main(int argc, char** argv) {
    engine::RunnerOptions options;
    std::string error;
    bool help = false;
    if (!engine::ParseRunnerOptions(argc, argv, options, error, help)) {
        std::fprintf(stderr, "quenmoor-sim: %s\n%s", error.c_str(), engine::RunnerUsage());
        return 2;
    }
    if (help) {
        std::fputs(engine::RunnerUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s\n", quenmoor::VersionLine("quenmoor-sim").c_str());
        return 0;
    }
    options.catchSignals = true;
    engine::HeadlessRunner runner(options);
    engine::RunReport report;
    const bool ok = runner.Run(report);
    if (!ok) std::fprintf(stderr, "quenmoor-sim: %s\n", report.error.c_str());
    // A failed run is dumped too; its exit code of 1 waits until the end.
    if (!options.dumpFile.empty()) {
        std::ofstream out(options.dumpFile);
        out << runner.DumpDocument(report).dump(2) << "\n";
        if (!out) {
            std::fprintf(stderr, "quenmoor-sim: cannot write %s\n", options.dumpFile.c_str());
            return 1;
        }
    }
    // The subtraction takes the Warning count to include errors: counts of 5 and 2 print as 3
    // warnings, 2 errors.
    std::fprintf(stderr, "quenmoor-sim: scene \"%s\", %lld frames, %.2f s, %d warnings, %d errors\n",
                 options.scene.c_str(), static_cast<long long>(report.frames), report.time,
                 engine::Log::Count(engine::LogLevel::Warning) - engine::Log::Count(engine::LogLevel::Error),
                 engine::Log::Count(engine::LogLevel::Error));
    return ok ? 0 : 1;
}
