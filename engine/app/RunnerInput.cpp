// Input commands of the headless runner (wired to the input and UI layers as they exist).
#include "engine/app/RunnerInput.h"

namespace engine::RunnerInput {

void Prepare(World& /*world*/, int /*screenWidth*/, int /*screenHeight*/) {}

bool Execute(World& /*world*/, const ScriptCommand& cmd, std::vector<std::string>& /*releaseNextFrame*/,
             std::string& error) {
    error = "\"" + cmd.name + "\" is not available in this build";
    return false;
}

void ReleaseKeys(const std::vector<std::string>& /*keys*/) {}

}  // namespace engine::RunnerInput
