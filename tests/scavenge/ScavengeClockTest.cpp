/*
 * Runs the clock frame by frame and compares what it showed at the moment of its events. A hub
 * handler stores the event name, game time, hand and fill as they stand when an event is raised,
 * since later ticks change them. One test covers the sixty-tick count with the red fill, the other
 * a short count that begins below zero.
 */
#include "scavenge/run/ScavengeClock.h"
#include "platform/loop/Engine.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

class ScavengeClockTest : public quelvar::platform::testing::EngineTest {
protected:
    ScavengeClockTest() {
        auto& object = LoadNow("Clock").CreateObject("Clock");
        clock = &object.AddComponent<ScavengeClock>();
        clock->Hand = &hand;
        clock->RedIndicator = &red;
        clock->EventHub().Add(ScavengeClock::Hub::Handler::FromFunction(
            [this](ScavengeClock*, const EventHubArgument<ClockEvents>& record) {
                ticks.push_back({EventKeyName(record.Event()), engine.Clock().GameTime(), hand.Rotation(),
                                 red.FillAmount()});
            }));
    }

    struct Tick {
        std::string Event;
        double Time;
        float Hand;
        float Fill;
    };

    Image hand;
    Image red;
    ScavengeClock* clock = nullptr;
    std::vector<Tick> ticks;
};

TEST_F(ScavengeClockTest, TheHuntTicksSixtyTimesFirstAtOnceWithTheFillInSixtieths) {
    const auto count = clock->StartCount(0, 60, true);
    ASSERT_FALSE(ticks.empty()) << "the first tick comes at once";
    EXPECT_EQ(ticks.front().Time, engine.Clock().GameTime());
    for (int frame = 0; frame < 3100 && count.IsRunning(); ++frame)
        engine.Step(FRAME_SECONDS);
    ASSERT_EQ(ticks.size(), 60u);
    float fill = 0;
    for (size_t i = 0; i < ticks.size(); ++i) {
        // Added up step by step because the fill is compared exactly: (i + 1) / 60 could round
        // differently in the last bits.
        fill += 1.0f / 60.0f;
        EXPECT_EQ(ticks[i].Event, "Tick");
        // Measured from the first tick, so delays must not add up: the last one is due 59 seconds
        // later, give or take 0.021.
        EXPECT_NEAR(ticks[i].Time - ticks.front().Time, static_cast<double>(i), 0.021) << i;
        EXPECT_FLOAT_EQ(ticks[i].Hand, -6.0f * static_cast<float>(i + 1)) << i;
        EXPECT_EQ(ticks[i].Fill, std::min(fill, 1.0f)) << i;
    }
    EXPECT_EQ(clock->CurrentTime(), 0);
    EXPECT_FALSE(count.IsRunning());
}

TEST_F(ScavengeClockTest, ExplorationStartsBeforeTwelveAndAlternatesItsTicks) {
    // Filled beforehand so that the reset to 0 shows.
    red.SetFillAmount(0.5f);
    const auto count = clock->StartCount(-3, 3, false);
    for (int frame = 0; frame < 200 && count.IsRunning(); ++frame)
        engine.Step(FRAME_SECONDS);
    std::vector<std::string> kinds;
    for (const auto& tick : ticks)
        kinds.push_back(tick.Event);
    EXPECT_THAT(kinds, ::testing::ElementsAre("Tick", "TickAExploration", "Tick", "TickBExploration", "Tick",
                                              "TickAExploration"));
    // The count starts at -3 and the first tick brings the hand to -2: -6 * -2 = 12. The third
    // brings it to 0.
    EXPECT_FLOAT_EQ(ticks.front().Hand, 12.0f);
    EXPECT_FLOAT_EQ(hand.Rotation(), 0.0f);
    EXPECT_EQ(red.FillAmount(), 0.0f) << "reset, and not grown without the red indicator";
}

} // namespace
