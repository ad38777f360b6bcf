// The eagles' spawn points and the creatures that levels 5, 6 and 11 to 15 are won on.
#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldslice/JsonLayout.h"

namespace worldslice {

/// "EagleSpawners": eagle spawn points high over the open country and over the mountains.
Json EagleSpawnersTemplate(const worldgen::WorldLayout& layout);

/// "LevelCreatures": one group per level, each there only while its level is played: level 5's
/// chickens in the Southern Village, level 6's eagles (one of them carrying the zone), the Giant Bear,
/// the flock of eagles, the Giant Snake, the pack of bears near the Lake and the Giant Wolf.
Json LevelCreaturesTemplate(const worldgen::WorldLayout& layout);

}  // namespace worldslice
