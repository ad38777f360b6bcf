// Timed script commands: world edits and dumps here, player input through RunnerInput.
#include "engine/app/ScriptPlayer.h"

#include "engine/app/FieldPath.h"
#include "engine/app/RunnerInput.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

// A script has to load successfully before BeforeFrame runs: done_ is sized to match commands_
// only on the success path, and the two are read with the same index. An empty path leaves both
// empty, so the later calls find nothing to run.
bool ScriptPlayer::Load(const std::string& file, std::string& error) {
    file_ = file;
    commands_.clear();
    if (!file.empty()) {
        std::string text;
        if (!Assets::ReadText(file, text, error) || !ParseScript(text, file, commands_, error)) return false;
    }
    done_.assign(commands_.size(), false);
    return true;
}

// Commands due in the same frame run in file order, whatever their times. The first failure ends
// the pass, and due commands further down are not run in this call.
bool ScriptPlayer::BeforeFrame(World& world, int64_t frame, double frameStart, std::string& error) {
    // Releases come before the loop because a `press` run below queues its key for the next call.
    // A press at frame 5 is down before frame 5 and up before frame 6.
    RunnerInput::ReleaseKeys(releaseNextFrame_);
    releaseNextFrame_.clear();
    for (size_t i = 0; i < commands_.size(); ++i) {
        const ScriptCommand& cmd = commands_[i];
        if (done_[i] || cmd.when == ScriptCommand::When::End) continue;
        // The 1e-9 absorbs rounding in summed frame times: ten steps of 0.1 add up to just under
        // 1, and "at 1" would otherwise slip by a frame.
        const bool due = cmd.when == ScriptCommand::When::Start ||
                         (cmd.when == ScriptCommand::When::AtTime && frameStart + 1e-9 >= cmd.time) ||
                         (cmd.when == ScriptCommand::When::AtFrame && frame >= cmd.frame);
        if (!due) continue;
        // Marked before it runs, so a command that fails is not tried again.
        done_[i] = true;
        if (!Execute(world, cmd, error)) return false;
    }
    return true;
}

// Does not consult done_, so a second call would run these commands again.
bool ScriptPlayer::AtEnd(World& world, std::string& error) {
    for (const ScriptCommand& cmd : commands_) {
        if (cmd.when == ScriptCommand::When::End && !Execute(world, cmd, error)) return false;
    }
    return true;
}

// Runs one command whose args already hold as many entries as its branch reads. Each branch leaves
// its reason in `why`; the shared tail adds file and line.
bool ScriptPlayer::Execute(World& world, const ScriptCommand& cmd, std::string& error) {
    std::string why;
    bool ok = true;
    const auto number = [&](size_t i) { return std::strtod(cmd.args[i].c_str(), nullptr); };
    if (cmd.name == "dump" || cmd.name == "set" || cmd.name == "call") {
        FieldAddress address;
        ok = ParseFieldAddress(cmd.args[0], address, why);
        if (ok && cmd.name == "dump") {
            Json value;
            ok = ReadAddressedField(world, address, value, why);
            // The suffix keeps dumps of one field at different moments apart: "at 1.5" adds
            // "@1.5", "frame 3" adds "@frame3", and an untimed dump uses the bare address. Dumps
            // with equal keys overwrite each other.
            char when[48] = "";
            if (cmd.when == ScriptCommand::When::AtTime) std::snprintf(when, sizeof when, "@%g", cmd.time);
            if (cmd.when == ScriptCommand::When::AtFrame)
                std::snprintf(when, sizeof when, "@frame%lld", static_cast<long long>(cmd.frame));
            if (ok) fields_[cmd.args[0] + when] = value;
        } else if (ok && cmd.name == "set") {
            ok = WriteAddressedField(world, address, Json::parse(cmd.json), why);
        } else if (ok) {
            ok = CallAddressedMethod(world, address, cmd.json.empty() ? Json() : Json::parse(cmd.json), why);
        }
    } else if (cmd.name == "move") {
        Object* object = world.FindPath(cmd.args[0]);
        ok = object != nullptr;
        if (ok) {
            object->transform().SetPosition(Vector3(number(1), number(2), number(3)));
        } else {
            why = "no object \"" + cmd.args[0] + "\"";
        }
    } else if (cmd.name == "load") {
        world.LoadScene(cmd.args[0]);
    } else if (cmd.name == "timescale") {
        Time::SetTimeScale(static_cast<float>(number(0)));
    } else {
        // Names not matched above are input commands. They get releaseNextFrame_ so that a key can
        // be queued for release by the next BeforeFrame.
        ok = RunnerInput::Execute(world, cmd, releaseNextFrame_, why);
    }
    if (!ok) {
        error = file_ + ":" + std::to_string(cmd.line) + ": " + why;
        Log::Error(error);
    }
    return ok;
}

// `world` may be null, which gives an empty scene name. The "error" key is present only when there
// is an error text.
Json DumpDocument(const World* world, bool ok, int64_t frames, double time, const Json& fields,
                  const std::string& error) {
    Json doc;
    doc["ok"] = ok;
    doc["scene"] = world ? world->sceneName() : "";
    doc["frames"] = frames;
    doc["time"] = time;
    doc["prefs"] = Prefs::All();
    Json log = Json::array();
    for (const LogLine& line : Log::Lines())
        log.push_back({{"level", Log::LevelName(line.level)}, {"text", line.text}});
    doc["log"] = log;
    doc["fields"] = fields;
    doc["links"] = Platform::Links().RecordedLinks();
    if (!error.empty()) doc["error"] = error;
    return doc;
}

}  // namespace engine
