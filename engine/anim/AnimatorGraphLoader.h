// Reading animator graphs from assets/anim/NAME.json, cached per process.
#pragma once

#include "engine/anim/AnimatorGraph.h"

#include <string>

namespace engine {

/// Reads a graph document:
///   {"parameters": [{"name", "type": "bool"|"trigger", "initial"}],
///    "entry": "Idle",
///    "states": [{"name", "clip", "length", "speed", "loop",
///                "events": [{"time", "method", "argument"}], "behaviours": ["ClassName"]}],
///    "transitions": [{"from", "to", "when": ["Walk", "!Agrro"], "exitTime", "duration"}],
///    "anyState": [{"to", "when": [...], "duration", "canTransitionToSelf"}]}
/// A condition names a parameter (bool true or trigger set) or "!name" (bool false). False with
/// `error` naming the source and the key. State behaviour classes that are not registered are left
/// out, with a warning line each.
bool ReadAnimatorGraph(const Json& doc, const std::string& source, AnimatorGraph& out, std::string& error);

/// Graphs by name, each file read once per process.
class AnimatorGraphs {
public:
    /// The graph of assets/anim/NAME.json, or nullptr (with one error line, the first time) when the
    /// file is missing or broken.
    static const AnimatorGraph* Find(const std::string& name);
};

}  // namespace engine
