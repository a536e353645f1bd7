/*
 * Runs a component that sets an animator trigger from a timer or on demand, and judges it by the
 * state the animator reaches. The first two tests hand the component a script of numbers in place
 * of chance. The script has to be in place before the next step, because that step draws the first
 * interval. The last test leaves the component its own generator.
 */
#include "station/visuals/VisitorAnimationTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// A visitor whose animator goes from Idle to Wave on the "Wave" trigger and to Nod on "Nod",
// and back to Idle from either when its 0.1 s clip ends.
AnimatorController VisitorAnimations() {
    AnimatorLayer layer;
    layer.States = {{"Idle", 1, {}, true, {}}, {"Wave", 0.1f, {}, false, {}}, {"Nod", 0.1f, {}, false, {}}};
    layer.Transitions = {{"Idle", "Wave", {{"Wave"}}, std::nullopt, 0},
                         {"Idle", "Nod", {{"Nod"}}, std::nullopt, 0},
                         {"Wave", "Idle", {}, 1.0f, 0},
                         {"Nod", "Idle", {}, 1.0f, 0}};
    return {{{"Wave", AnimatorParameterKind::Trigger}, {"Nod", AnimatorParameterKind::Trigger}}, {layer}};
}

class VisitorAnimationTriggerTest : public ::testing::Test {
protected:
    VisitorAnimationTriggerTest() {
        engine.Scenes().RegisterScene("Station", [](Scene&) {});
        engine.Scenes().LoadScene("Station");
        // The step lets the load take effect before FindScene's result is dereferenced below.
        Step();
        auto& visitor = engine.Scenes().FindScene("Station")->CreateObject("Visitor");
        animator = &visitor.AddComponent<Animator>(VisitorAnimations());
        trigger =
            &visitor.AddComponent<VisitorAnimationTrigger>(std::vector<std::string>{"Wave", "Nod"}, 1.f, 3.f);
    }

    void Step() { engine.Step(Time::FIXED_STEP_SECONDS); }
    // Steps until the visitor leaves Idle; the game time it did, or -1.
    double SecondsUntilMoving(double limit) {
        // The limit counts from the call, but the result is the clock's absolute time, so a caller
        // that wants a duration subtracts its own start.
        for (double t = 0; t < limit; t += Time::FIXED_STEP_SECONDS) {
            Step();
            if (animator->CurrentStateName() != "Idle") return engine.Clock().GameTime();
        }
        return -1;
    }

    Engine engine;
    Animator* animator = nullptr;
    VisitorAnimationTrigger* trigger = nullptr;
};

TEST_F(VisitorAnimationTriggerTest, TheFirstTriggerWaitsADrawnIntervalFromTheFirstUpdate) {
    ScriptedRandom intervals{2.5, 10};
    trigger->SetRandomSource(intervals);
    const double start = engine.Clock().GameTime();
    const double moved = SecondsUntilMoving(5);
    ASSERT_GT(moved, 0);
    EXPECT_NEAR(moved - start, 2.5 + 2 * Time::FIXED_STEP_SECONDS, 0.05)
        << "the interval counts from the first update; the animator takes the trigger a frame later";
    EXPECT_EQ(animator->CurrentStateName(), "Wave") << "the timer sets the first trigger";
    EXPECT_EQ(intervals.Remaining(), 0u) << "the next interval was drawn when it triggered";
}

TEST_F(VisitorAnimationTriggerTest, ARandomTriggerPicksAnyNameAndAnIndexBeyondTheListSetsNothing) {
    // The numbers are used in this order: 100 as the first interval, 1 as the index that picks
    // Nod, 100 as the interval after RandomTrigger and 100 as the one after Trigger(2). Intervals
    // of 100 seconds keep the timer out of the few steps taken here.
    ScriptedRandom draws{100, 1, 100, 100};
    trigger->SetRandomSource(draws);
    Step();
    trigger->RandomTrigger();
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Nod");
    // Nod's clip has to end first, or the Idle check after Trigger(2) could not tell an ignored
    // index from a clip still playing.
    for (int frame = 0; frame < 10; ++frame)
        Step();
    ASSERT_EQ(animator->CurrentStateName(), "Idle");
    trigger->Trigger(2);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_EQ(draws.Remaining(), 0u) << "every trigger draws the next interval";
}

TEST_F(VisitorAnimationTriggerTest, ItsOwnGeneratorLeavesTheProcesssDrawsAlone) {
    ScriptedRandom none{};
    ScopedRandomSource source(none);
    // Five seconds leave room for the longest interval of 3 and the frames around it.
    EXPECT_GT(SecondsUntilMoving(5), 0) << "it fidgets all the same";
    for (int frame = 0; frame < 600; ++frame)
        Step();
    EXPECT_EQ(none.Remaining(), 0u);
}

} // namespace
