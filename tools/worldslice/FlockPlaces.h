// The flock's places in the world: neutral owls, the villages' mission givers and the baby template.
#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldslice/JsonLayout.h"

namespace worldslice {

/// "Flock": neutral owls by the meadow, along the ways to the villages and at each village, a mission
/// giver in each village, and the switched-off baby template that recruiting and restoring copy.
Json FlockTemplate(const worldgen::WorldLayout& layout);

}  // namespace worldslice
