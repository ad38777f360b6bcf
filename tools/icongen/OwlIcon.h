// The game's icon: an owl face on a dusk-blue tile, drawn from simple shapes at any pixel size.
#pragma once

#include <cstdint>
#include <vector>

namespace icongen {

/// The icon as `size` × `size` RGBA pixels, rows from the top, anti-aliased by supersampling; outside
/// the rounded tile the pixels are transparent.
std::vector<uint8_t> DrawOwlIcon(int size);

/// The square sizes of the hicolor theme that the icon is made at, smallest first.
const std::vector<int>& IconSizes();

}  // namespace icongen
