// The runner's script parser and field paths from arbitrary bytes: every line parses or is one error,
// and the field commands it accepts read, write or call on a small scene without throwing.
#include "tests/fuzz/FuzzSupport.h"

#include "engine/app/FieldPath.h"
#include "engine/app/Script.h"
#include "engine/core/World.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quenfuzz::ScratchDir();
    static engine::World* world = [] {
        auto* w = new engine::World();
        w->LoadSceneFromJson(
            "fuzz", "fuzz.json",
            engine::Json::parse(R"({"objects": [{"name": "O", "children": [{"name": "C"}]}]})"));
        return w;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::ScriptCommand> commands;
    std::string error;
    if (!engine::ParseScript(text, "fuzz.script", commands, error)) {
        quenfuzz::Check(!error.empty(), "a refused script says why");
        return 0;
    }
    for (const engine::ScriptCommand& cmd : commands) {
        if (cmd.name != "dump" && cmd.name != "set" && cmd.name != "call") continue;
        engine::FieldAddress address;
        if (!engine::ParseFieldAddress(cmd.args[0], address, error)) continue;
        const engine::Json value = cmd.json.empty() ? engine::Json() : engine::Json::parse(cmd.json);
        engine::Json read;
        if (cmd.name == "dump") engine::ReadAddressedField(*world, address, read, error);
        if (cmd.name == "set") engine::WriteAddressedField(*world, address, value, error);
        if (cmd.name == "call") engine::CallAddressedMethod(*world, address, value, error);
    }
    engine::Log::Clear();
    return 0;
}
