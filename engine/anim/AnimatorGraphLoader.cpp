// Animator graphs from JSON, validated, with error lines naming the file and the key.
#include "engine/anim/AnimatorGraphLoader.h"

#include "engine/anim/AssetReader.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"

#include <algorithm>
#include <map>
#include <memory>

namespace engine {

// Turns a JSON document into a checked AnimatorGraph and keeps loaded graphs by path.
// AnimatorGraphs::Find looks in its cache, reads the file on a miss and hands the document to
// ReadAnimatorGraph, which fills a local graph through the Read functions and one shared
// AssetReader. Parameters and states are read before transitions, because conditions and state
// names become indices through FindParameter and FindState, which give -1 for an unknown name. The
// first failure ends the read and leaves the caller's graph untouched; behaviour names are
// resolved last.
int AnimatorGraph::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The index is valid only while `states` keeps its order: transitions and `entry` store it instead
// of the name.
int AnimatorGraph::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

/// Walks the members of an optional array key, stopping at the first failure.
template <class Fn>
bool EachEntry(AssetReader& reader, const Json& object, const std::string& path, const char* key, Fn&& read) {
    const auto list = object.find(key);
    // A missing key counts as an empty list; only a present value that is not an array fails.
    if (list == object.end()) return true;
    const std::string listPath = JoinKey(path, key);
    if (!reader.ExpectArray(*list, listPath)) return false;
    for (size_t i = 0; i < list->size(); ++i) {
        // The index goes into the path, so an error in the third state starts at states[2].
        if (!read((*list)[i], IndexKey(listPath, i))) return false;
    }
    return true;
}

// The entry is added only after every check has passed. The duplicate test sees earlier entries
// only, so of two equal names the second is the one reported.
bool ReadParameter(AssetReader& reader, const Json& entry, const std::string& path, AnimatorGraph& graph) {
    AnimatorParameter parameter;
    std::string type = "bool";
    if (!reader.ExpectObject(entry, path) || !reader.Text(entry, path, "name", parameter.name, true) ||
        !reader.Text(entry, path, "type", type, false) ||
        !reader.Flag(entry, path, "initial", parameter.initial)) {
        return false;
    }
    if (type == "trigger") {
        parameter.type = ParameterType::Trigger;
        // A trigger may still spell out `initial` as false; only true is refused.
        if (parameter.initial) return reader.Fail(JoinKey(path, "initial"), "a trigger starts unset");
    } else if (type != "bool") {
        return reader.Fail(JoinKey(path, "type"), "must be bool or trigger, not \"" + type + "\"");
    }
    if (parameter.name.empty()) return reader.Fail(JoinKey(path, "name"), "must not be empty");
    if (graph.FindParameter(parameter.name) >= 0) {
        return reader.Fail(JoinKey(path, "name"), "parameter \"" + parameter.name + "\" is listed twice");
    }
    graph.parameters.push_back(std::move(parameter));
    return true;
}

// The end points count as valid, so an event may sit exactly at 0 or at 1.
bool ReadEvent(AssetReader& reader, const Json& entry, const std::string& path, AnimatorState& state) {
    AnimatorEvent event;
    if (!reader.ExpectObject(entry, path) || !reader.Number(entry, path, "time", event.time, true) ||
        !reader.Text(entry, path, "method", event.method, true)) {
        return false;
    }
    if (event.time < 0.0f || event.time > 1.0f)
        return reader.Fail(JoinKey(path, "time"), "must be within 0 and 1");
    if (event.method.empty()) return reader.Fail(JoinKey(path, "method"), "must not be empty");
    // Any JSON type is accepted here and kept as it is; without the key the argument stays null.
    if (const auto argument = entry.find("argument"); argument != entry.end()) event.argument = *argument;
    state.events.push_back(std::move(event));
    return true;
}

bool ReadState(AssetReader& reader, const Json& entry, const std::string& path, AnimatorGraph& graph) {
    AnimatorState state;
    if (!reader.ExpectObject(entry, path) || !reader.Text(entry, path, "name", state.name, true))
        return false;
    // Must come after the name is read and before "clip" is: the optional read leaves the value
    // alone when the key is missing, so a state "Idle" without a clip shows clip "Idle".
    state.clip = state.name;
    if (!reader.Text(entry, path, "clip", state.clip, false) ||
        !reader.Number(entry, path, "length", state.length, false) ||
        !reader.Number(entry, path, "speed", state.speed, false) ||
        !reader.Flag(entry, path, "loop", state.loop)) {
        return false;
    }
    if (state.name.empty()) return reader.Fail(JoinKey(path, "name"), "must not be empty");
    if (graph.FindState(state.name) >= 0)
        return reader.Fail(JoinKey(path, "name"), "state \"" + state.name + "\" is listed twice");
    if (!(state.length > 0.0f)) return reader.Fail(JoinKey(path, "length"), "must be above 0");
    // Zero is accepted here, unlike for `length`; only negative speeds are refused.
    if (state.speed < 0.0f) return reader.Fail(JoinKey(path, "speed"), "must not be negative");
    if (!EachEntry(reader, entry, path, "events",
                   [&](const Json& e, const std::string& p) { return ReadEvent(reader, e, p, state); })) {
        return false;
    }
    // Only the names are collected here. ResolveBehaviours looks up the factories once the whole
    // document has been accepted.
    const bool behavioursRead =
        EachEntry(reader, entry, path, "behaviours", [&](const Json& e, const std::string& p) {
            if (!e.is_string()) return reader.Fail(p, "must be a class name");
            state.behaviourNames.push_back(e.get<std::string>());
            return true;
        });
    if (!behavioursRead) return false;
    // Events of one frame fire in the order their times are passed.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
    // The sort is stable, so equal times keep their file order: events listed at 0.8, 0.2 and 0.2
    // become the two at 0.2, as written, then the one at 0.8.
    graph.states.push_back(std::move(state));
    return true;
}

// Turns one "when" string into a parameter index and the value it must have. "!Walk" gives the
// index of Walk with `expected` false; "Walk" gives the same index with `expected` true.
bool ReadCondition(AssetReader& reader, const Json& entry, const std::string& path,
                   const AnimatorGraph& graph, AnimatorTransition& transition) {
    if (!entry.is_string())
        return reader.Fail(path, "must be a parameter name, or \"!name\" for a bool that is false");
    std::string name = entry.get<std::string>();
    AnimatorCondition condition;
    if (!name.empty() && name.front() == '!') {
        condition.expected = false;
        name.erase(0, 1);
    }
    // A lone "!" leaves an empty name, which fails here because ReadParameter refuses empty
    // parameter names.
    condition.parameter = graph.FindParameter(name);
    if (condition.parameter < 0) return reader.Fail(path, "no parameter named \"" + name + "\"");
    if (!condition.expected &&
        graph.parameters[static_cast<size_t>(condition.parameter)].type == ParameterType::Trigger) {
        return reader.Fail(path, "a trigger cannot be negated");
    }
    transition.conditions.push_back(condition);
    return true;
}

// Resolves a required state name to its index. On an unknown name `out` becomes -1, and the caller
// gives up the whole transition.
bool ReadStateName(AssetReader& reader, const Json& entry, const std::string& path, const char* key,
                   const AnimatorGraph& graph, int& out) {
    std::string name;
    if (!reader.Text(entry, path, key, name, true)) return false;
    out = graph.FindState(name);
    return out >= 0 || reader.Fail(JoinKey(path, key), "no state named \"" + name + "\"");
}

// Reads an entry of either list; `fromAnyState` decides which keys apply and which list receives
// the result. States and parameters must already be in `graph`, since names are looked up at once.
bool ReadTransition(AssetReader& reader, const Json& entry, const std::string& path, bool fromAnyState,
                    AnimatorGraph& graph) {
    AnimatorTransition transition;
    if (!reader.ExpectObject(entry, path)) return false;
    // For an any-state transition "from" is not read, and `from` keeps the -1 that marks it.
    if (!fromAnyState && !ReadStateName(reader, entry, path, "from", graph, transition.from)) return false;
    if (!ReadStateName(reader, entry, path, "to", graph, transition.to) ||
        !EachEntry(reader, entry, path, "when",
                   [&](const Json& e, const std::string& p) {
                       return ReadCondition(reader, e, p, graph, transition);
                   }) ||
        !reader.Number(entry, path, "duration", transition.duration, false)) {
        return false;
    }
    // Presence of the key is what counts, since the number alone cannot tell a written 1 from the
    // default of 1. An `exitTime` of 0 therefore still sets the flag.
    transition.hasExitTime = entry.contains("exitTime");
    if (!reader.Number(entry, path, "exitTime", transition.exitTime, false)) return false;
    if (fromAnyState && !reader.Flag(entry, path, "canTransitionToSelf", transition.canTransitionToSelf))
        return false;
    if (transition.exitTime < 0.0f) return reader.Fail(JoinKey(path, "exitTime"), "must not be negative");
    if (transition.duration < 0.0f) return reader.Fail(JoinKey(path, "duration"), "must not be negative");
    // Without either the transition would fire in every frame.
    if (transition.conditions.empty() && (fromAnyState || !transition.hasExitTime)) {
        return reader.Fail(path, fromAnyState ? "needs a condition (\"when\")"
                                              : "needs a condition (\"when\") or an exitTime");
    }
    (fromAnyState ? graph.anyState : graph.transitions).push_back(std::move(transition));
    return true;
}

// Fills `behaviours` from `behaviourNames`. An unknown class is skipped, so the two lists can
// differ in length and must not be matched by index: with names A, B, C and B unknown, C's factory
// is at 1.
void ResolveBehaviours(AnimatorGraph& graph) {
    for (AnimatorState& state : graph.states) {
        for (const std::string& name : state.behaviourNames) {
            // Find gives an empty function for an unknown name, which tests as false.
            if (StateBehaviourFactory factory = StateBehaviours::Find(name)) {
                state.behaviours.push_back(std::move(factory));
            } else {
                Log::Warning(graph.source + ": state \"" + state.name + "\": no state behaviour class \"" +
                             name + "\"; left out");
            }
        }
    }
}

}  // namespace

bool ReadAnimatorGraph(const Json& doc, const std::string& source, AnimatorGraph& out, std::string& error) {
    AssetReader reader(source);
    AnimatorGraph graph;
    graph.source = source;
    // Each step runs only if those before it succeeded. The check for at least one state precedes
    // the transitions, so a file without states gets that message and not one about an unknown
    // state name.
    const bool ok =
        reader.ExpectObject(doc, "") &&
        EachEntry(reader, doc, "", "parameters",
                  [&](const Json& e, const std::string& p) { return ReadParameter(reader, e, p, graph); }) &&
        EachEntry(reader, doc, "", "states",
                  [&](const Json& e, const std::string& p) { return ReadState(reader, e, p, graph); }) &&
        (!graph.states.empty() || reader.Fail("states", "at least one state is needed")) &&
        EachEntry(reader, doc, "", "transitions",
                  [&](const Json& e, const std::string& p) {
                      return ReadTransition(reader, e, p, false, graph);
                  }) &&
        EachEntry(reader, doc, "", "anyState", [&](const Json& e, const std::string& p) {
            return ReadTransition(reader, e, p, true, graph);
        });
    // Without the key `entry` stays 0, the first state in the file, which exists because an empty
    // list has been refused above.
    if (ok && doc.contains("entry")) {
        std::string entry;
        if (reader.Text(doc, "", "entry", entry, true)) {
            graph.entry = graph.FindState(entry);
            if (graph.entry < 0) reader.Fail("entry", "no state named \"" + entry + "\"");
        }
    }
    // Tests the reader and not `ok`, because a bad "entry" fails after `ok` was set. Every failing
    // step above records an error, so this covers both.
    if (!reader.error().empty()) {
        error = reader.error();
        return false;
    }
    // Runs after validation, so a rejected file gives its one error and no behaviour warnings.
    ResolveBehaviours(graph);
    out = std::move(graph);
    return true;
}

const AnimatorGraph* AnimatorGraphs::Find(const std::string& name) {
    // Keyed by path, so a test that moves the asset root does not see another root's graphs.
    static std::map<std::string, std::unique_ptr<AnimatorGraph>> cache;
    const std::string path = Assets::PathOf("anim/" + name + ".json");
    const auto found = cache.find(path);
    // May return null: a file that failed before is remembered as such and is neither read nor
    // logged again.
    if (found != cache.end()) return found->second.get();
    auto graph = std::make_unique<AnimatorGraph>();
    Json doc;
    std::string error;
    if (!SceneBuilder::ReadJsonFile(path, doc, error) || !ReadAnimatorGraph(doc, path, *graph, error)) {
        Log::Error("Animator graph \"" + name + "\" could not be loaded: " + error);
        // The empty pointer is still stored below, which is what marks the path as failed.
        graph.reset();
    }
    // The map owns each graph through a pointer and entries are not erased, so the returned
    // address stays the same as further graphs are added.
    return (cache[path] = std::move(graph)).get();
}

}  // namespace engine
