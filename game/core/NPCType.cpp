// The creature kinds' names, so scene files may write "Rabbit" as well as 1.
#include "game/core/NPCType.h"

#include "engine/core/Reflect.h"

namespace game {
namespace {

const bool gNpcTypeNames = [] {
    engine::TypeRegistry::Get().AddEnum(
        typeid(NPCType),
        {{"Rat", 0},      {"Rabbit", 1},     {"Alcatraz", 2}, {"Stag", 3},    {"Raven", 4},  {"Magpie", 5},
         {"Fox", 6},      {"Boar", 7},       {"Bear", 8},     {"Wolf", 9},    {"Horse", 10}, {"Snake", 11},
         {"Chicken", 12}, {"Goat", 13},      {"Man", 14},     {"Wizard", 15}, {"Eagle", 16}, {"WolfGang", 17},
         {"FoxGang", 18}, {"EagleGang", 19}, {"BearGang", 20}});
    return true;
}();

}  // namespace
}  // namespace game
