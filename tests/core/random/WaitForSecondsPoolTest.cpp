/*
 * Checks that waits are pooled under their duration rounded to hundredths of a second. New and
 * Store both round what they are given, so a wait stored for one duration comes back for another
 * that rounds the same. The last test steps an engine to show that a routine is held for the
 * rounded time, not the requested one.
 */
#include "core/random/WaitForSecondsPool.h"

#include "platform/scene/EngineTest.h"

#include <gtest/gtest.h>

using quelvar::WaitForSecondsPool;

namespace {
using WaitForSecondsPoolRoutine = quelvar::platform::testing::EngineTest;
} // namespace

// 0.125 and 0.375 are exact in binary, so both are true ties: 12.5 goes down to 12 and 37.5 up to
// 38, the even neighbours.
TEST(WaitForSecondsPool, DurationsRoundToHundredthsHalfToEven) {
    EXPECT_FLOAT_EQ(WaitForSecondsPool::RoundedDuration(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(WaitForSecondsPool::RoundedDuration(0.375f), 0.38f);
    EXPECT_FLOAT_EQ(WaitForSecondsPool::RoundedDuration(1.004f), 1.0f);
    EXPECT_FLOAT_EQ(WaitForSecondsPool::New(0.125f)->Seconds(), 0.12f);
}

TEST(WaitForSecondsPool, AStoredWaitIsHandedOutAgainUnderItsRoundedDuration) {
    auto wait = WaitForSecondsPool::New(0.125f);
    const auto* stored = wait.get();
    WaitForSecondsPool::Store(std::move(wait), 0.125f);
    EXPECT_NE(WaitForSecondsPool::New(0.13f).get(), stored);
    auto again = WaitForSecondsPool::New(0.12f);
    EXPECT_EQ(again.get(), stored);
    // The variable again still owns the stored wait, so the pool has to make another.
    EXPECT_NE(WaitForSecondsPool::New(0.12f).get(), stored);
}

TEST_F(WaitForSecondsPoolRoutine, AWaitFromThePoolHoldsARoutineForItsRoundedDuration) {
    auto wait = WaitForSecondsPool::New(0.125f);
    bool done = false;
    engine.Routines().Start(
        [](const quelvar::PooledWaitForSeconds& pooled, bool& flag) -> quelvar::platform::Routine {
            co_await pooled;
            co_await pooled;
            flag = true;
        }(*wait, done));
    double waited = 0;
    while (!done && waited < 1) {
        engine.Step(0.01);
        waited += 0.01;
    }
    // Two waits of 0.12 give 0.24, where unrounded ones would ask for 0.25; the tolerance is one
    // and a half steps.
    EXPECT_NEAR(waited, 0.24, 0.015);
    WaitForSecondsPool::Store(std::move(wait), 0.125f);
}
