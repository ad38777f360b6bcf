// Turns the bytes of a downloaded picture into RGBA pixels.
#pragma once

#include "engine/platform/RgbaPicture.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Decodes a PNG, JPEG or other stb_image format to RGBA8. Refuses pictures of more than
/// `maxPixels` pixels before decoding, so a small file cannot unpack into gigabytes. On failure
/// returns nothing and puts the reason in `error`. Safe on any thread.
std::optional<RgbaPicture> DecodeRgbaPicture(std::string_view encoded, std::size_t maxPixels,
                                             std::string& error);

}  // namespace engine
