// UI sprites by name: a PNG from assets/sprites/ when there is one, else the procedural sprite.
#pragma once

#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"
#include "engine/ui/RuntimeSprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Looked up on first use and kept; a name that is neither a PNG nor a procedural sprite warns once
/// and shows the placeholder. Needs a current GL context.
class SpriteLibrary {
public:
    /// `generatedSize` is the pixel size procedural sprites are drawn at.
    explicit SpriteLibrary(int generatedSize = 128) : generated_(generatedSize) {}

    const Texture& Get(std::string_view name);
    /// The nine-slice border in texels: procedural sprites say theirs; PNGs have none.
    float SliceBorder(std::string_view name);
    /// The texture of a sprite made at run time, uploaded on first use and dropped once the game lets
    /// go of the picture.
    const Texture& Get(const RuntimeSprite& sprite);

private:
    struct Picture {
        Texture texture;
        bool fromFile = false;
    };
    Picture& Find(std::string_view name);

    SpriteSet generated_;
    std::map<std::string, Picture, std::less<>> pictures_;
    struct Uploaded {
        std::weak_ptr<const RgbTexture> source;
        Texture texture;
    };
    std::map<const RgbTexture*, Uploaded> uploaded_;
};

}  // namespace engine
