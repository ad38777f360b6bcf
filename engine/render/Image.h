// RGBA8 pixel images in memory, PNG decoding and encoding.
#pragma once

#include "engine/render/RenderResult.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Pixels in rows from the top, 4 bytes each (straight, not premultiplied, alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// A width x height image filled with one colour.
    static Image Filled(int width, int height, glm::u8vec4 colour);

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 colour);
    /// Reverses the row order (OpenGL reads framebuffers bottom row first).
    void FlipRows();
};

/// Decodes a PNG (or any format stb_image reads) into RGBA8. `sourceName` names it in the error.
RenderResult<Image> DecodeImage(std::span<const std::uint8_t> bytes, const std::string& sourceName);
/// Reads and decodes an image file.
RenderResult<Image> LoadImageFile(const std::string& path);
/// Writes the image as a PNG file.
RenderResult<> WritePngFile(const std::string& path, const Image& image);

}  // namespace engine
