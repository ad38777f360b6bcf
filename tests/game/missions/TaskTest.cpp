// Task: the general-form mission's constructors.
#include "game/missions/Task.h"

#include <gtest/gtest.h>

namespace {

using game::NPCType;
using game::Task;

// Pairing stops at the end of the shorter list: Rat and Wolf with the single count 2 give only
// Rat, and Fox with counts 1 and 7 drops the 7. Neither mismatch is an error.
TEST(TaskTest, KindsAndCountsArePairedByIndex) {
    struct Case {
        std::vector<NPCType> kinds;
        std::vector<int32_t> counts;
        std::map<NPCType, int32_t> amount;
    } cases[] = {
        {{NPCType::Rat, NPCType::Wolf}, {2, 5}, {{NPCType::Rat, 2}, {NPCType::Wolf, 5}}},
        {{NPCType::Rat, NPCType::Wolf}, {2}, {{NPCType::Rat, 2}}},
        {{NPCType::Fox}, {1, 7}, {{NPCType::Fox, 1}}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        const Task task(c.kinds, c.counts, "Hunt", 300);
        EXPECT_EQ(task.amount, c.amount);
        EXPECT_EQ(task.Text, "Hunt");
        EXPECT_EQ(task.Reward, 300);
    }
}

// A single kind becomes a map with one entry, and a default task has no kinds and a reward of 0.
TEST(TaskTest, OneKindOrNothing) {
    const Task one(NPCType::EagleGang, 5, "Flock", 900);
    EXPECT_EQ(one.amount, (std::map<NPCType, int32_t>{{NPCType::EagleGang, 5}}));
    EXPECT_EQ(one.Reward, 900);
    const Task empty;
    EXPECT_TRUE(empty.amount.empty());
    EXPECT_EQ(empty.Reward, 0);
}

}  // namespace
