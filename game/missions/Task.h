// A mission in general form: creature kinds with the number of each to kill, a text and a reward.
#pragma once

#include "engine/core/Reflect.h"
#include "game/core/NPCType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

class Task {
public:
    Task() = default;
    /// One pair per index that both lists have (a kind without a count, or the reverse, is dropped).
    Task(const std::vector<NPCType>& kinds, const std::vector<int32_t>& counts, std::string text,
         int32_t reward);
    Task(NPCType kind, int32_t count, std::string text, int32_t reward);

    static void Reflect(engine::TypeBuilder<Task>& t);

    /// How many of each kind the mission asks for.
    std::map<NPCType, int32_t> amount;
    std::string Text;
    int32_t Reward = 0;
};

}  // namespace game
