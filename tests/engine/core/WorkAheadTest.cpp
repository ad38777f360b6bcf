/*
 * These tests check a helper that makes a numbered series of results from a function and hands
 * them out through Take. They cover order and count, a failure inside the function, and
 * destruction before the results are used up. The call counters are atomic, so the function may
 * run on other threads while the test reads them.
 */
#include "engine/core/WorkAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

TEST(WorkAheadTest, TakesEveryResultInOrderWhateverTheCount) {
    // A count of 0 skips the loop, so that round only checks that creating and destroying the
    // helper ends.
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{200}}) {
        std::atomic<int> calls{0};
        WorkAhead<std::string> work(count, [&](std::size_t i) {
            ++calls;
            return std::to_string(i * i);
        });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(work.Take(i), std::to_string(i * i)) << i;
        EXPECT_EQ(calls, static_cast<int>(count)) << "each result is made once";
    }
}

TEST(WorkAheadTest, AFailureComesOutOfItsOwnTakeAndSparesTheOthers) {
    WorkAhead<int> work(50, [](std::size_t i) {
        if (i == 7) throw std::runtime_error("no seven");
        return static_cast<int>(i);
    });
    for (std::size_t i = 0; i < 50; ++i) {
        if (i == 7) {
            EXPECT_THROW(work.Take(i), std::runtime_error);
        } else {
            EXPECT_EQ(work.Take(i), static_cast<int>(i));
        }
    }
}

TEST(WorkAheadTest, LettingGoBeforeTakingEverythingReturns) {
    std::atomic<int> calls{0};
    {
        WorkAhead<int> work(10'000, [&](std::size_t i) {
            ++calls;
            return static_cast<int>(i);
        });
        EXPECT_EQ(work.Take(0), 0);
    }
    EXPECT_GE(calls, 1);
    EXPECT_LE(calls, 10'000);
}

}  // namespace
}  // namespace engine
