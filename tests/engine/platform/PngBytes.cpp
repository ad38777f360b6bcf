// EncodePng through stb_image_write's memory callback.
#include "PngBytes.h"

#include <stb/stb_image_write.h>

namespace engine::test {

// Builds a PNG in memory: stb calls the lambda with pieces of the file, which are appended in
// order to the string passed as context. `rgba` must hold width * height * 4 bytes; a row two
// pixels wide takes 8.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
        },
        &png, width, height, 4, rgba.data(), width * 4);
    return png;
}

}  // namespace engine::test
