// What the programs say about the build they come from: the project version and the git commit.
#pragma once

#include <string>

namespace quenmoor {

/// The project's version, e.g. "0.1.0" (CMake's project version).
const char* Version();
/// The git commit the build was made from, e.g. "906ad16a1b2c" (with "-dirty" when the tree had
/// changes); empty when the sources were not a git checkout.
const char* Commit();
/// "PROGRAM VERSION" with " (commit COMMIT)" when the commit is known: the --version line.
std::string VersionLine(const char* program);

}  // namespace quenmoor
