// Running the game's programs from tests: arguments, environment, a fresh data folder and results.
#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace quentest {

/// The outcome of one run of a program.
struct ProcessResult {
    /// The exit status, or -1 when the program could not be started or did not exit normally.
    int status = -1;
    /// Standard error and output together, for failure messages.
    std::string output;
};

/// Starts `argv` (argv[0] found on PATH if it has no slash) with the test's environment plus
/// `environment` ("NAME=value"; an entry "NAME=" removes NAME), no shell involved, and waits for it.
ProcessResult RunProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& environment = {});

/// A new folder under the temporary directory, named after the running test, holding only a
/// settings.json that turns the cross-promotion off.
std::string FreshFolder();
/// Whether an executable of that name is on PATH.
bool OnPath(const std::string& program);
/// Parses a JSON file; null when it is missing or broken.
engine::Json ReadJsonFile(const std::string& path);

}  // namespace quentest
