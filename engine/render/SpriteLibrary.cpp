// Choosing between a sprite's PNG file and its procedural drawing.
#include "engine/render/SpriteLibrary.h"

#include "engine/core/Assets.h"

#include <filesystem>

namespace engine {

SpriteLibrary::Picture& SpriteLibrary::Find(std::string_view name) {
    const auto found = pictures_.find(name);
    if (found != pictures_.end()) return found->second;
    Picture picture;
    const std::string path = Assets::PathOf("sprites/" + std::string(name) + ".png");
    std::error_code error;
    // Names come from scene files; a name that climbs out of the folder is treated as unknown.
    const bool plainName =
        name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
    if (plainName && std::filesystem::is_regular_file(path, error)) {
        picture.texture = Texture::LoadOrPlaceholder(path);
        picture.fromFile = true;
    }
    return pictures_.emplace(std::string(name), std::move(picture)).first->second;
}

const Texture& SpriteLibrary::Get(std::string_view name) {
    Picture& picture = Find(name);
    return picture.fromFile ? picture.texture : generated_.Get(name);
}

float SpriteLibrary::SliceBorder(std::string_view name) {
    return Find(name).fromFile ? 0.0f : generated_.SliceBorder(name);
}

}  // namespace engine
