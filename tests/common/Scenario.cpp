// In-process scenario runs through the headless runner.
#include "tests/common/Scenario.h"

#include "engine/core/Log.h"
#include "engine/platform/RateUsPrompt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace quentest {

// Plays a whole scene inside the test process and hands back its result as JSON, and manages the
// temporary folders such runs use. RunScenario empties the shared log, writes the script to a file
// for the headless runner, and takes the dump whether or not the run succeeded. FreshDataDir hands
// out unique paths and records them in one process-wide list, which is cleaned up at exit.
// StoreWith fills such a folder with a store, and DumpLogged searches the log inside a dump.
ScenarioResult RunScenario(const ScenarioSetup& setup) {
    engine::Log::Clear();
    engine::Log::SetEcho(false);
    // Each run stands for a process of its own.
    engine::RateUsPrompt::ResetRun();
    // The script lies beside the claimed folder, not in it, so the cleanup at exit does not reach
    // it and the remove after the run has to.
    const std::string scriptFile = FreshDataDir() + ".script";
    std::ofstream(scriptFile) << setup.script;
    engine::RunnerOptions options;
    options.scene = setup.scene;
    options.seconds = setup.seconds;
    options.scriptFile = scriptFile;
    options.dataDir = setup.dataDir;
    options.developmentBuild = setup.developmentBuild;
    options.seed = setup.seed;
    engine::HeadlessRunner runner(options);
    engine::RunReport report;
    ScenarioResult result;
    result.ok = runner.Run(report);
    result.error = report.error;
    result.dump = runner.DumpDocument(report);
    std::filesystem::remove(scriptFile);
    return result;
}

namespace {

/// The data folders this test process made, removed when it ends, so that runs leave nothing in the
/// temporary folder; QUEN_KEEP_TEST_DATA=1 keeps them to look at after a failure.
class DataDirs {
public:
    ~DataDirs() {
        if (const char* keep = std::getenv("QUEN_KEEP_TEST_DATA"); keep && std::string(keep) == "1") return;
        std::error_code ignored;
        // The error_code overload keeps a folder that cannot be removed from throwing out of a
        // destructor at exit.
        for (const auto& dir : dirs_) std::filesystem::remove_all(dir, ignored);
    }
    void Add(const std::filesystem::path& dir) { dirs_.push_back(dir); }

private:
    std::vector<std::filesystem::path> dirs_;
};

DataDirs& MadeDataDirs() {
    static DataDirs dirs;
    return dirs;
}

}  // namespace

std::string FreshDataDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name =
        std::string(info ? info->test_suite_name() : "suite") + "." + (info ? info->name() : "test");
    static int counter = 0;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quen-" + std::to_string(::getpid()) + "-" + name + "-" + std::to_string(++counter));
    // A process id can come round again, so leftovers under the same name are cleared. The folder
    // itself is not created here; StoreWith does that before it writes.
    std::filesystem::remove_all(dir);
    MadeDataDirs().Add(dir);
    return dir.string();
}

std::string StoreWith(const std::string& keys) {
    std::string dir = FreshDataDir();
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/prefs.json") << "{" << keys << "}";
    return dir;
}

bool DumpLogged(const engine::Json& dump, const std::string& text, const std::string& level) {
    // Position in this list is the severity: asking for "warning" (1) skips an "info" line (0) and
    // accepts an "error" line (2).
    static const std::vector<std::string> order = {"info", "warning", "error"};
    const auto rank = [](const std::string& l) {
        return std::find(order.begin(), order.end(), l) - order.begin();
    };
    for (const auto& line : dump["log"]) {
        if (rank(line["level"].get<std::string>()) >= rank(level) &&
            line["text"].get<std::string>().find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace quentest
