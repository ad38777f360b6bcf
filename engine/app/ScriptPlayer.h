// Plays a runner script against a world, frame by frame, the same way in both runners.
#pragma once

#include "engine/app/Script.h"
#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class World;

/// Holds a parsed script and runs each command once, before the first frame it is due for (see
/// Script.h for the timing rules). `dump` commands record into the fields object given at
/// construction, which must outlive the player.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Json& fields) : fields_(fields) {}

    /// Reads and parses the script file; an empty path is an empty script. False with `error` naming
    /// the file and line.
    bool Load(const std::string& file, std::string& error);
    /// Before frame `frame` (the first is 1), which starts at `frameStart` seconds of unscaled runner
    /// time: releases keys "pressed" in the previous frame, then runs the commands now due. False,
    /// with `error` naming the file and line (also logged), when a command fails.
    bool BeforeFrame(World& world, int64_t frame, double frameStart, std::string& error);
    /// Runs the commands kept for the end of the run (dumps without a time).
    bool AtEnd(World& world, std::string& error);

private:
    bool Execute(World& world, const ScriptCommand& cmd, std::string& error);

    Json& fields_;
    std::string file_;
    std::vector<ScriptCommand> commands_;
    std::vector<bool> done_;
    std::vector<std::string> releaseNextFrame_;
};

/// The dump document both runners write: ok, scene, frames, time, the preference store, the log
/// lines, the dumped fields, the links the game asked to open, and the error if there was one.
Json DumpDocument(const World* world, bool ok, int64_t frames, double time, const Json& fields,
                  const std::string& error);

}  // namespace engine
