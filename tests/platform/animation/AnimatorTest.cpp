/*
 * Steps an engine frame by frame and checks which state and clip an animator reports, and when its
 * events fire. Play and parameter changes are only requests: they show after the next engine step,
 * so the tests step between a change and its check. Transitions start either when a clip has
 * played through or when their conditions hold, and a blend keeps reporting the old state until it
 * ends.
 */
#include "platform/animation/Animator.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using AnimatorTest = EngineTest;

// A curtain: hidden, moving in for 0.09 s, covered (looping); "Open" fades it
// back out over 0.07 s, "Knock" jumps to a state without clip.
AnimatorController Curtain() {
    AnimatorLayer layer;
    layer.States = {{"Hidden", 1, "Hidden", true, {}},
                    {"Show", 0.09f, "Show", false, {}},
                    {"Visible", 1, "Visible", true, {}},
                    {"Knocked", 0.5f, std::nullopt, false, {}}};
    // The first transition has no condition and starts at exit time 1, the end of the clip. The
    // last one names no source state, so it can start from Hidden as well, but it needs both the
    // Knock trigger and a Level above 2.
    layer.Transitions = {{"Show", "Visible", {}, 1.0f, 0},
                         {"Visible", "Hidden", {{"Open", ConditionMode::If, 0}}, std::nullopt, 0.07f},
                         {"",
                          "Knocked",
                          {{"Knock", ConditionMode::If, 0}, {"Level", ConditionMode::Greater, 2}},
                          std::nullopt,
                          0}};
    return {{{"Open", AnimatorParameterKind::Bool, 0},
             {"Knock", AnimatorParameterKind::Trigger, 0},
             {"Level", AnimatorParameterKind::Int, 0}},
            {layer}};
}

// Calls must be set before Mark runs, because Mark uses the pointer unchecked.
struct Listener : Component {
    std::vector<std::string>* Calls = nullptr;
    void Mark(std::string text) { Calls->push_back(text); }
};

} // namespace

TEST_F(AnimatorTest, AStateSwitchShowsAtTheNextUpdate) {
    Animator* animator = nullptr;
    LoadNow("Curtain", [&](Scene& scene) {
        animator = &scene.CreateObject("Curtain").AddComponent<Animator>(Curtain());
    });
    EXPECT_THAT(animator->CurrentClipNames(), ElementsAre("Hidden"));

    // The request alone changes nothing visible; the clip is still Hidden until the step.
    animator->Play("Show");
    EXPECT_THAT(animator->CurrentClipNames(), ElementsAre("Hidden"));
    engine.Step(FRAME_SECONDS);
    EXPECT_THAT(animator->CurrentClipNames(), ElementsAre("Show"));
    EXPECT_EQ(animator->CurrentStateName(), "Show");

    // The exit-time transition follows once the clip has played through.
    for (int frame = 0; frame < 4; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    // Show lasts 0.09 s: four further frames leave it playing, and this fifth one carries it past
    // its end.
    engine.Step(FRAME_SECONDS);
    EXPECT_THAT(animator->CurrentClipNames(), ElementsAre("Visible"));
    EXPECT_FALSE(animator->IsInTransition());

    // A routine that switches and reads in one frame still sees the old clip.
    std::vector<std::string> seen;
    auto& runner = animator->Object().AddComponent<Listener>();
    // The animator and the list are passed as parameters, not captured. The lambda object dies at
    // the end of this statement while the routine resumes a frame later, and only parameters live
    // on in the routine.
    runner.StartRoutine([](Animator& target, std::vector<std::string>& clips) -> Routine {
        target.Play("Show");
        clips.push_back(target.CurrentClipNames().front());
        co_await NextFrame();
        clips.push_back(target.CurrentClipNames().front());
    }(*animator, seen));
    engine.Step(FRAME_SECONDS);
    EXPECT_THAT(seen, ElementsAre("Visible", "Show"));
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreUsedUp) {
    Animator* animator = nullptr;
    LoadNow("Curtain", [&](Scene& scene) {
        animator = &scene.CreateObject("Curtain").AddComponent<Animator>(Curtain());
    });
    animator->Play("Visible");
    engine.Step(FRAME_SECONDS);

    animator->SetBool("Open", true);
    EXPECT_TRUE(animator->GetBool("Open"));
    // The fade takes 0.07 s. During it the animator is in transition but still names Visible, and
    // Hidden is reported only after further frames.
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Visible");
    for (int frame = 0; frame < 4; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");

    // A trigger waits until its transition can run, then is spent.
    animator->SetTrigger("Knock");
    // Level is still 0, so the trigger alone cannot start the transition and stays set.
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    // The comparison is strictly greater, so 3 passes against the limit of 2, and the waiting
    // trigger now takes effect.
    animator->SetInteger("Level", 3);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(animator->CurrentStateName(), "Knocked");
    EXPECT_THAT(animator->CurrentClipNames(), IsEmpty());
    // Level is still 3, so a trigger that was not used up would send the animator straight back to
    // Knocked. Two frames give it the chance to do so.
    animator->Play("Hidden");
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");

    // Knock exists but is a trigger, so setting it as a bool only logs a warning. An unknown state
    // name is reported the same way.
    animator->SetBool("Knock", true);
    animator->Play("Nowhere");
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no bool parameter Knock"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state Nowhere"));
}

TEST_F(AnimatorTest, EventsCallTheirComponentAsTheStatePassesThem) {
    std::vector<std::string> calls;
    Animator* animator = nullptr;
    Listener* listener = nullptr;
    LoadNow("Stage", [&](Scene& scene) {
        auto& object = scene.CreateObject("Stage");
        listener = &object.AddComponent<Listener>();
        listener->Calls = &calls;
        AnimatorLayer layer;
        layer.States = {{"Idle", 0.1f, "Idle", true, {}}};
        // One event sits at the very start and one in the middle of a looping state of 0.1 s, so
        // each pass must fire both once and in order.
        layer.States[0].Events = {
            AnimationEvent::Calling<&Listener::Mark>(*listener, 0, std::string("start")),
            AnimationEvent::Calling<&Listener::Mark>(*listener, 0.05f, std::string("middle"))};
        animator = &object.AddComponent<Animator>(AnimatorController{{}, {layer}});
    });
    for (int frame = 0; frame < 3; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_THAT(calls, ElementsAre("start", "middle"));
    for (int frame = 0; frame < 5; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_THAT(calls, ElementsAre("start", "middle", "start", "middle"));

    // The events are bound to this component. Once it is destroyed they must no longer call it,
    // while the animator itself carries on in Idle.
    Destroy(*listener);
    engine.Step(FRAME_SECONDS);
    // Cleared after the step, so that only calls made once the listener is gone would count.
    calls.clear();
    for (int frame = 0; frame < 10; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}
