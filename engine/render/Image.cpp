// PNG reading and writing for RGBA8 images through stb_image and stb_image_write.
#include "engine/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

// The byte count is worked out in size_t, so large dimensions do not overflow int. A zero width or
// height gives no pixels, and IsEmpty then reports true.
Image Image::Filled(int width, int height, glm::u8vec4 colour) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::memcpy(&image.pixels[i], &colour, 4);
    return image;
}

glm::u8vec4 Image::At(int x, int y) const {
    assert(x >= 0 && x < width && y >= 0 && y < height && "pixel outside the image");
    // Rows follow each other without padding. In an image 10 wide, pixel (3, 2) starts at byte (2
    // * 10 + 3) * 4 = 92. The assert disappears when NDEBUG is defined, so callers must keep to
    // the bounds themselves.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, glm::u8vec4 colour) {
    assert(x >= 0 && x < width && y >= 0 && y < height && "pixel outside the image");
    std::memcpy(&pixels[(static_cast<std::size_t>(y) * width + x) * 4], &colour, 4);
}

void Image::FlipRows() {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Works in place, swapping rows from both ends inwards. The middle row of an odd height stays
    // where it is, and a height of 0 or 1 skips the loop.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                         pixels.begin() + bottom * rowBytes);
    }
}

RenderResult<Image> DecodeImage(std::span<const std::uint8_t> bytes, const std::string& sourceName) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, so the copy below can count on 4
    // bytes per pixel; `channels` merely receives the file's own count.
    stbi_uc* decoded =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    // Nothing was allocated when the result is null, so this path has nothing to free.
    if (!decoded) {
        return RenderResult<Image>::Fail(sourceName + ": cannot decode image (" + stbi_failure_reason() +
                                         ")");
    }
    Image image;
    image.width = width;
    image.height = height;
    // stb_image owns the decoded buffer, so the pixels are copied out before it is released.
    image.pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    return RenderResult<Image>::Ok(std::move(image));
}

RenderResult<Image> LoadImageFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on platforms that translate line endings. An empty
    // file gets past the open check and fails in DecodeImage instead.
    std::ifstream file(path, std::ios::binary);
    if (!file) return RenderResult<Image>::Fail(path + ": cannot open file");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    return DecodeImage(bytes, path);
}

// IsEmpty looks at the dimensions alone, so `pixels` must really hold width * height * 4 bytes.
// The last argument of the write is the row stride in bytes.
RenderResult<> WritePngFile(const std::string& path, const Image& image) {
    if (image.IsEmpty()) return RenderResult<>::Fail(path + ": cannot write an empty image");
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
        return RenderResult<>::Fail(path + ": cannot write PNG");
    }
    return RenderResult<>::Ok();
}

}  // namespace engine
