// Whole-game runs for tests: the headless runner on a real scene with a script given as text.
#pragma once

#include "engine/app/HeadlessRunner.h"

#include <string>

namespace quentest {

struct ScenarioResult {
    bool ok = false;
    std::string error;
    /// The runner's dump: prefs, log, fields, links, frames, time.
    engine::Json dump;
};

struct ScenarioSetup {
    std::string scene = "game";
    std::string script;
    double seconds = 5;
    /// Folder for prefs.json that lives across several runs of one test; empty: memory only.
    std::string dataDir;
    int developmentBuild = -1;
    uint64_t seed = 1;
};

/// Runs the scene under the script in-process (so sanitizers see the whole game).
ScenarioResult RunScenario(const ScenarioSetup& setup);
/// A fresh empty folder under the temporary directory, named after the running test; removed when
/// the test process ends (QUEN_KEEP_TEST_DATA=1 keeps it).
std::string FreshDataDir();
/// A fresh data folder whose store already holds these keys (JSON object members, e.g. `"tutor": 1`).
std::string StoreWith(const std::string& keys);
/// Whether a dumped log holds a line containing `text` at or above `level` ("info", "warning", "error").
bool DumpLogged(const engine::Json& dump, const std::string& text, const std::string& level = "info");

}  // namespace quentest
