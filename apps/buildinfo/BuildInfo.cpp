// The --version line, over the generated version and commit.
#include "apps/buildinfo/BuildInfo.h"

namespace quenmoor {

std::string VersionLine(const char* program) {
    std::string line = std::string(program) + " " + Version();
    if (*Commit()) line += std::string(" (commit ") + Commit() + ")";
    return line;
}

}  // namespace quenmoor
