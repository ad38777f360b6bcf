// Builds object trees from scene and template JSON, resolving references once everything exists.
#pragma once

#include "engine/core/Reflect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class World;

/// Objects built by one load, in hierarchy order (each parent before its children). Nothing in it is
/// live until the world commits it; on failure it is simply dropped.
using BuiltObjects = std::vector<std::unique_ptr<Object>>;

class SceneBuilder {
public:
    /// Every object of a scene document {"objects": [...]}. False with `error` naming the file, the
    /// object path and the unknown type, field or reference; `out` is then empty.
    static bool BuildScene(const Json& doc, const std::string& file, const World& world, BuiltObjects& out,
                           std::string& error);
    /// The tree of assets/templates/NAME.json, root first.
    static bool BuildTemplate(const std::string& name, const World& world, BuiltObjects& out,
                              std::string& error);
    /// Reads a JSON file; false with `error` naming the file and the parse position.
    static bool ReadJsonFile(const std::string& path, Json& out, std::string& error);
    /// Deep copy of a tree with handles inside it pointing at the copies. `out` is root first.
    static void CloneTree(const Object& original, BuiltObjects& out, CloneMap& map);
};

}  // namespace engine
