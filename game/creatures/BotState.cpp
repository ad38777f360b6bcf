// The motion states' names, so scene files may write "Idle" as well as 0.
#include "game/creatures/BotState.h"

#include "engine/core/Reflect.h"

namespace game {
namespace {

const bool gBotStateNames = [] {
    engine::TypeRegistry::Get().AddEnum(typeid(BotState),
                                        {{"Idle", 0}, {"Walk", 1}, {"Run", 2}, {"Attack", 3}, {"Death", 4}});
    return true;
}();

}  // namespace
}  // namespace game
