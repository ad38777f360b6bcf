// Task: building a mission from kinds and counts.
#include "game/missions/Task.h"

#include <algorithm>

namespace game {

// Both constructors fill the same kind-to-count map, from two lists or from a single pair, and
// move the text in. Reflection exposes just the text and the reward.
Task::Task(const std::vector<NPCType>& kinds, const std::vector<int32_t>& counts, std::string text,
           int32_t reward)
    : Text(std::move(text)), Reward(reward) {
    const size_t pairs = std::min(kinds.size(), counts.size());
    // A repeated kind keeps its last count: two entries of 2 and 3 give 3, not 5.
    for (size_t i = 0; i < pairs; ++i) amount[kinds[i]] = counts[i];
}

Task::Task(NPCType kind, int32_t count, std::string text, int32_t reward)
    : Text(std::move(text)), Reward(reward) {
    amount[kind] = count;
}

void Task::Reflect(engine::TypeBuilder<Task>& t) {
    t.Field("Text", &Task::Text).Field("Reward", &Task::Reward);
}

namespace {
const engine::Registrar<Task, void> gTaskRegistrar("Task", &Task::Reflect);
}  // namespace

}  // namespace game
