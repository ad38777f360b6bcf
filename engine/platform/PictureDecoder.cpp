// Turns the bytes of a downloaded picture into RGBA pixels.
#include "engine/platform/PictureDecoder.h"

#include <stb/stb_image.h>

#include <climits>
#include <memory>

namespace engine {

// Reads the picture's dimensions from its header first and decodes the pixels only if they fit the
// limit. Each failure fills the error text and returns nothing, so the caller gets either a
// complete picture or a reason. The decoded buffer belongs to stb_image and is copied into the
// result before it is released.
std::optional<RgbaPicture> DecodeRgbaPicture(std::string_view encoded, std::size_t maxPixels,
                                             std::string& error) {
    // stb_image takes the length as an int, so a longer input could not be passed on correctly.
    if (encoded.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the picture file is too large to decode";
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const stbi_uc*>(encoded.data());
    const int length = static_cast<int>(encoded.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(bytes, length, &width, &height, &channels) == 0) {
        error = std::string("cannot decode the picture: ") + stbi_failure_reason();
        return std::nullopt;
    }
    // Widened before multiplying, since 65536 x 65536 would overflow an int.
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > maxPixels) {
        error = "the picture has " + std::to_string(width) + "x" + std::to_string(height) +
                " pixels, more than " + std::to_string(maxPixels);
        return std::nullopt;
    }
    // The flip flag is global in stb_image; pin it for this thread so the renderer's choice never
    // turns downloaded pictures upside down.
    stbi_set_flip_vertically_on_load_thread(0);
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(bytes, length, &width, &height, &channels, 4), &stbi_image_free);
    if (!pixels) {
        error = std::string("cannot decode the picture: ") + stbi_failure_reason();
        return std::nullopt;
    }
    RgbaPicture picture;
    picture.width = width;
    picture.height = height;
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    picture.pixels.assign(pixels.get(), pixels.get() + size);
    return picture;
}

}  // namespace engine
