// What makes a village lived in: houses, fences, wheat fields, water barrels and villagers.
#pragma once

#include "tools/worldgen/WorldLayout.h"
#include "tools/worldslice/JsonLayout.h"

namespace worldslice {

/// A wheat field ("FOODWheatField<number>", tagged "food") on the ground at `p`, facing `towards`;
/// its position is taken relative to `origin`.
Json WheatField(const worldgen::WorldLayout& layout, int number, engine::Vector2 p, engine::Vector2 towards,
                engine::Vector3 origin);

/// A water barrel ("FOODWaterBarrel<number>", tagged "water", with its water_barrel) on the ground at `p`,
/// relative to `origin`.
Json WaterBarrel(const worldgen::WorldLayout& layout, int number, engine::Vector2 p, engine::Vector3 origin);

/// Everything inside one village, placed under its marker: houses round the square (tagged "Prop"),
/// wheat fields behind a fence on the side toward the start, water barrels before them, and villagers
/// (tagged "Villager") idling about the square.
Json VillageContent(const worldgen::WorldLayout& layout, const worldgen::Village& village);

/// "SurvivalCaches": extra wheat and water in the wild that exist only in survival mode.
Json SurvivalCachesTemplate(const worldgen::WorldLayout& layout);

/// Where the survival cache guarded by the mountain pass's wizards lies, world x, z.
engine::Vector2 MountainPass();

}  // namespace worldslice
