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

const Texture& SpriteLibrary::Get(const RuntimeSprite& sprite) {
    // Pictures are few and short-lived (a banner or two); forget the ones the game has released, so
    // a new picture at a reused address is uploaded afresh.
    std::erase_if(uploaded_, [](const auto& entry) { return entry.second.source.expired(); });
    const RgbTexture* source = sprite.texture.get();
    auto found = uploaded_.find(source);
    if (found != uploaded_.end()) return found->second.texture;
    Image image = Image::Filled(source->width, source->height, {0, 0, 0, 255});
    for (std::size_t i = 0, count = image.pixels.size() / 4; i < count; ++i) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            image.pixels[i * 4 + channel] = source->pixels[i * 3 + channel];
        }
    }
    Uploaded entry{sprite.texture, Texture(image)};
    return uploaded_.emplace(source, std::move(entry)).first->second.texture;
}

float SpriteLibrary::SliceBorder(std::string_view name) {
    return Find(name).fromFile ? 0.0f : generated_.SliceBorder(name);
}

}  // namespace engine
