// PNG files made in memory, for tests that serve pictures from the loopback server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

/// The bytes of a PNG of `width` x `height` RGBA8 pixels, rows from the top.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::test
