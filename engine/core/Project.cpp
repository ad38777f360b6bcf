// Loading and querying the project settings.
#include "engine/core/Project.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Holds the project settings in one process-wide object, created on first use with built-in layer
// names and one tag. Load edits a copy of that object and puts it back only after the whole file
// has passed its checks. Get and Mutable hand out the same object, so the layer and tag lookups
// see loaded values and later edits at once.
ProjectSettings& Storage() {
    static ProjectSettings settings = [] {
        ProjectSettings s;
        s.layers[0] = "Default";
        s.layers[1] = "TransparentFX";
        s.layers[2] = "Ignore Raycast";
        s.layers[4] = "Water";
        s.layers[5] = "UI";
        s.tags = {"Untagged"};
        return s;
    }();
    return settings;
}

}  // namespace

bool Project::Load() {
    const std::string path = Assets::PathOf("project.json");
    std::string text, error;
    if (!Assets::ReadText(path, text, error)) {
        Log::Error(error);
        return false;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(path + ": not valid JSON");
        return false;
    }
    // Starting from the current settings lets keys missing from the file keep their values, and an
    // early return leaves the stored settings untouched.
    ProjectSettings s = Storage();
    if (doc.contains("appIdentifier")) {
        if (!doc["appIdentifier"].is_string())
            return Log::Error(path + ": appIdentifier: expected a string"), false;
        s.appIdentifier = doc["appIdentifier"].get<std::string>();
    }
    if (doc.contains("developmentBuild") && !doc["developmentBuild"].is_null()) {
        if (!doc["developmentBuild"].is_boolean()) {
            return Log::Error(path + ": developmentBuild: expected true, false or null"), false;
        }
        s.developmentBuild = doc["developmentBuild"].get<bool>();
    }
    if (doc.contains("layers")) {
        const auto& layers = doc["layers"];
        if (!layers.is_array() || layers.size() > 32)
            return Log::Error(path + ": layers: expected up to 32 names"), false;
        for (size_t i = 0; i < layers.size(); ++i) {
            if (!layers[i].is_string())
                return Log::Error(path + ": layers[" + std::to_string(i) + "]: expected a string"), false;
            // Names overlay by index: a file with two names replaces layers 0 and 1 and leaves
            // layer 4 as it was.
            s.layers[i] = layers[i].get<std::string>();
        }
    }
    if (doc.contains("tags")) {
        const auto& tags = doc["tags"];
        if (!tags.is_array()) return Log::Error(path + ": tags: expected an array"), false;
        // An array replaces the whole list, so "Untagged" stays known only if the file lists it.
        s.tags.clear();
        for (const auto& t : tags) {
            if (!t.is_string()) return Log::Error(path + ": tags: expected strings"), false;
            s.tags.push_back(t.get<std::string>());
        }
    }
    Storage() = std::move(s);
    return true;
}

const ProjectSettings& Project::Get() {
    return Storage();
}
ProjectSettings& Project::Mutable() {
    return Storage();
}

int Project::NameToLayer(const std::string& name) {
    const auto& layers = Get().layers;
    for (size_t i = 0; i < layers.size(); ++i) {
        // Unused slots hold empty strings, so without the first test an empty name would match one
        // of them instead of giving -1.
        if (!name.empty() && layers[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& Project::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Get().layers[static_cast<size_t>(layer)] : none;
}

uint32_t Project::GetMask(std::initializer_list<std::string> names) {
    uint32_t mask = 0;
    for (const std::string& n : names) {
        const int layer = NameToLayer(n);
        // Skipping -1 avoids an undefined negative shift, and the unsigned 1 leaves room for layer
        // 31. With the built-in names, "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

bool Project::IsKnownTag(const std::string& tag) {
    for (const std::string& t : Get().tags) {
        if (t == tag) return true;
    }
    return false;
}

}  // namespace engine
