// Filling RGB textures from decoded pictures and cutting sprites from them.
#include "engine/ui/RuntimeSprite.h"

#include <cassert>
#include <cstddef>
#include <utility>

namespace engine {

// Both factors are widened before multiplying, so the byte count is not computed in int.
RgbTexture::RgbTexture(int w, int h)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3, 0) {}

// Replaces whatever size and content the texture had, keeping the row order of the input. The
// caller must pass positive sizes and exactly four bytes per pixel.
void RgbTexture::LoadRgba(int pictureWidth, int pictureHeight, const std::vector<std::uint8_t>& rgba) {
    const std::size_t count =
        static_cast<std::size_t>(pictureWidth) * static_cast<std::size_t>(pictureHeight);
    assert(pictureWidth > 0 && pictureHeight > 0 && rgba.size() == count * 4 &&
           "RGBA picture of the wrong size");
    width = pictureWidth;
    height = pictureHeight;
    pixels.resize(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        // Pixel 2, for example, moves from bytes 8-10 to bytes 6-8, and its alpha at byte 11 is
        // skipped.
        pixels[i * 3] = rgba[i * 4];
        pixels[i * 3 + 1] = rgba[i * 4 + 1];
        pixels[i * 3 + 2] = rgba[i * 4 + 2];
    }
}

// The texture must not be null, since its size is read at once. The sprite shares ownership of it,
// and rectPosition keeps its default (0, 0).
std::shared_ptr<const RuntimeSprite> RuntimeSprite::Whole(std::shared_ptr<const RgbTexture> texture) {
    auto sprite = std::make_shared<RuntimeSprite>();
    const int w = texture->width;
    const int h = texture->height;
    sprite->rectSize = Vector2(static_cast<float>(w), static_cast<float>(h));
    // The pivot sits on a whole pixel: halves are rounded down.
    const int pivotX = w / 2;
    // Integer division does the rounding: a 5 x 3 picture gets its pivot at (2, 1), not (2.5,
    // 1.5).
    const int pivotY = h / 2;
    sprite->pivot = Vector2(static_cast<float>(pivotX), static_cast<float>(pivotY));
    // Moved last, because the parameter is empty afterwards and its size was needed above.
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
