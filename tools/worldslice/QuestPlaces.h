// The quest items of levels 3 and 9, and the wizard camps that guard places of the world.
#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldslice/JsonLayout.h"

namespace worldslice {

/// Where the magic flower of level 3 grows: in the Northern Village, beyond its square. World x, z.
engine::Vector2 FlowerSpot(const worldgen::WorldLayout& layout);
/// Where the big fish of level 9 swims: on the Lake, east of its middle. World x, z.
engine::Vector2 FishSpot(const worldgen::WorldLayout& layout);
/// The camp in the woods on the Lake's eastern shore. World x, z.
engine::Vector2 LakeWoods(const worldgen::WorldLayout& layout);

/// "QuestItems": the magic flower (level 3) and the big fish (level 9), each a trigger that wins its
/// level when the owl's forward probe touches it, with a tall beam that shows it from the air; each is
/// there only on its own level.
Json QuestItemsTemplate(const worldgen::WorldLayout& layout);

/// "WizardCamps": wizard groups, each a zone that switches its group on while the owl is inside and
/// brings dead wizards back: round the magic flower (level 3), in the woods by the Lake (level 9) and
/// at the mountain pass to the Eastern Village, guarding a survival cache (survival).
Json WizardCampsTemplate(const worldgen::WorldLayout& layout);

}  // namespace worldslice
