/*
 * Checks that the history reaches back at most five bounces before the latest: after 20 records
 * the oldest is 15, while up to six keep the first.
 */
#include "play/bounce_history.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(BounceHistory, GoesBackFiveBouncesAtMost) {
    BounceHistory history;
    for (const auto& [bounces, oldest] : {std::pair{1, 1}, {6, 1}, {7, 2}, {20, 15}}) {
        history.clear();
        EXPECT_EQ(history.oldest(), nullptr);
        for (int bounce = 1; bounce <= bounces; ++bounce) history.record({.reflections = bounce});
        EXPECT_EQ(history.oldest()->reflections, oldest) << "after " << bounces;
    }
}

}  // namespace
}  // namespace zorbel
