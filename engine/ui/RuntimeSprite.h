// Sprites made while the game runs, from pictures held in memory (a downloaded banner).
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// A picture of 24-bit RGB pixels without alpha and without mipmaps, rows from the top.
struct RgbTexture {
    /// A width x height texture, every pixel black.
    RgbTexture(int width, int height);

    int width = 0;
    int height = 0;
    /// width * height * 3 bytes.
    std::vector<std::uint8_t> pixels;

    /// Takes the size and content of a decoded RGBA8 picture; its alpha is dropped.
    void LoadRgba(int pictureWidth, int pictureHeight, const std::vector<std::uint8_t>& rgba);
};

/// A rectangle of a texture shown by a UiImage in place of its named sprite.
struct RuntimeSprite {
    std::shared_ptr<const RgbTexture> texture;
    /// The rectangle in texels: x, y from the texture's bottom-left corner, then width and height.
    Vector2 rectPosition{0};
    Vector2 rectSize{0};
    /// The sprite's pivot in texels, from the rectangle's bottom-left corner.
    Vector2 pivot{0};

    /// The rectangle (0, 0, width, height) of the whole texture, pivot at its centre (halves rounded
    /// down).
    static std::shared_ptr<const RuntimeSprite> Whole(std::shared_ptr<const RgbTexture> texture);
};

}  // namespace engine
