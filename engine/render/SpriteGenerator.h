// Procedurally drawn UI sprites (panels, discs, icons), so the interface needs no binary art.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderResult.h"
#include "engine/render/Texture.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A generated sprite and, for the stretchable ones, the border in texels to nine-slice it by.
struct GeneratedSprite {
    Image image;
    /// 0 for sprites that are only drawn whole.
    float sliceBorder = 0.0f;
};

/// The names GenerateSprite knows: roundedRect, circle, ring, joystickKnob, heart, lightning,
/// drumstick, drop, coin, arrow (pointing right), star, lock, check (a tick mark).
std::span<const std::string_view> SpriteNames();

/// Draws a sprite at size x size pixels (at least 8): white shapes with anti-aliased alpha, so the UI
/// colour tints them; a few have light grey detail (the knob's rim, the coin's inner ring). Texels
/// outside a shape carry the colour of its rim, which keeps filtered edges from darkening.
RenderResult<GeneratedSprite> GenerateSprite(std::string_view name, int size = 64);

/// The generated sprites as textures, made the first time each is asked for. Needs a GL context.
class SpriteSet {
public:
    /// `size` is the pixel size every sprite is generated at.
    explicit SpriteSet(int size = 64) : size_(size) {}

    /// The named sprite; an unknown name warns once and gets the placeholder texture.
    const Texture& Get(std::string_view name);
    /// The nine-slice border of the named sprite in texels (0 if it has none or is unknown).
    float SliceBorder(std::string_view name);

private:
    struct Entry {
        Texture texture;
        float sliceBorder = 0.0f;
    };
    Entry& Find(std::string_view name);

    int size_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
