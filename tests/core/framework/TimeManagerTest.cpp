/*
 * Checks the timers that a time manager keeps by identifier: adding, advancing, comparing and
 * removing them. The fixture loads a scene with one manager and clears the log, so a test sees
 * only its own messages. A timer reads as its time multiplied by its factor, and a missing timer
 * gives harmless answers instead of failing.
 */
#include "core/framework/TimeManager.h"
#include "core/framework/DebugManager.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quelvar;
using namespace quelvar::framework;
using quelvar::platform::LogLevel;

namespace {

class TimeManagerTest : public platform::testing::EngineTest {
protected:
    void SetUp() override {
        LoadNow("Main", [&](platform::Scene& scene) {
            timers = &scene.CreateObject("Time").AddComponent<TimeManager>();
        });
        log.Clear();
    }

    TimeManager* timers = nullptr;
};

TEST_F(TimeManagerTest, ADuplicateIdentifierIsRefusedWithAnErrorAndLeavesOneTimer) {
    // The arguments are the identifier, whether it starts paused, its start time, its multiplier
    // and its tags.
    EXPECT_TRUE(timers->AddTimer("GameTimer", false, 0, 1, {}));
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Timer GameTimer added."});
    // The second timer would start paused at 9, so finding an unpaused timer below shows that the
    // first was kept and not replaced.
    EXPECT_FALSE(timers->AddTimer("GameTimer", true, 9, 1, {}));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{timers->Describe() + ": Timer GameTimer already exists."});
    ASSERT_EQ(timers->Data().Timers().size(), 1u);
    EXPECT_FALSE(timers->Data().Timers()[0].Paused());
}

TEST_F(TimeManagerTest, RunningTimersFollowGameTimeTimesTheirMultiplierAndPausedOnesStandStill) {
    timers->AddTimer("running", false, 0, 1, {});
    timers->AddTimer("paused", true, 5, 2, {});
    timers->AddTimer("fast", false, 1, 3, {"tagged"});
    // Half speed: the 100 frames add up to one second of game time.
    engine.Clock().SetTimeScale(0.5);
    for (int frame = 0; frame < 100; ++frame)
        engine.Step(FRAME_SECONDS);

    EXPECT_NEAR(timers->GetTime("running"), 1.0f, 1e-4);
    // Nothing is accumulated while paused, so the value is exactly 5 * 2 = 10.
    EXPECT_EQ(timers->GetTime("paused"), 10.0f);
    // The multiplier applies to the start time too: (1 + 1) * 3 = 6.
    EXPECT_NEAR(timers->GetTime("fast"), 6.0f, 1e-3);
    EXPECT_EQ(timers->Data().GetTimers("tagged"), std::vector<const Timer*>{timers->Data().Find("fast")});
    EXPECT_TRUE(timers->Data().GetTimers("other").empty());
}

TEST_F(TimeManagerTest, ComparisonsAgainstATimer) {
    timers->AddTimer("clock", true, 5, 1, {});
    // The question is whether the given time lies after the timer: 6 is later than 5, 4 is
    // earlier, and 5 itself is not later. NAN compares false.
    EXPECT_TRUE(timers->IsLater("clock", 6));
    EXPECT_FALSE(timers->IsLater("clock", 5));
    EXPECT_TRUE(timers->IsEarlier("clock", 4));
    EXPECT_FALSE(timers->IsEarlier("clock", NAN));
    // A missing timer is neither before nor after anything. Comparing with the 0 that GetTime
    // returns for it would not do, as 1e30 would then count as later.
    for (const float time : {-1e30f, 0.0f, 1e30f, INFINITY}) {
        EXPECT_FALSE(timers->IsLater("missing", time)) << time;
        EXPECT_FALSE(timers->IsEarlier("missing", time)) << time;
    }
    EXPECT_EQ(timers->GetTime("missing"), 0.0f);
}

TEST_F(TimeManagerTest, RemovingTakesTheTimerOutOnceAndThenReportsItMissing) {
    timers->AddTimer("clock", true, 5, 1, {});
    // Drops the message about adding, so only the removal is left to compare.
    log.Clear();
    EXPECT_TRUE(timers->RemoveTimer("clock"));
    EXPECT_FALSE(timers->RemoveTimer("clock"));
    EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"Timer clock removed."});
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{timers->Describe() + ": Timer clock does not exist."});
}

} // namespace
