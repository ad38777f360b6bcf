// Project settings from assets/project.json: layer names, tags, app identifier, development flag.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

struct ProjectSettings {
    std::string appIdentifier = "com.example.quenmoor";
    /// On in debug builds, off in release builds, unless project.json, settings or an option say otherwise.
    bool developmentBuild = QUEN_DEVELOPMENT_DEFAULT;
    std::array<std::string, 32> layers{};
    std::vector<std::string> tags;
};

class Project {
public:
    /// Reads assets/project.json; false with an error line naming the file and key.
    static bool Load();
    static const ProjectSettings& Get();
    static ProjectSettings& Mutable();

    /// Layer number of a name, or -1.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    /// Bit mask of the named layers (unknown names add nothing).
    static uint32_t GetMask(std::initializer_list<std::string> names);
    static bool IsKnownTag(const std::string& tag);
    static bool developmentBuild() { return Get().developmentBuild; }
    static const std::string& appIdentifier() { return Get().appIdentifier; }
};

/// Every layer except "Ignore Raycast" (2): what ray casts hit unless told otherwise.
inline constexpr uint32_t kDefaultRaycastMask = ~(1u << 2);

}  // namespace engine
