// A decoded picture in memory, as the HTTP client hands it to the game.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Eight bits per channel, red-green-blue-alpha, rows from top to bottom without padding.
struct RgbaPicture {
    /// Pixels per row.
    int width = 0;
    /// Number of rows.
    int height = 0;
    /// width * height * 4 bytes.
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
