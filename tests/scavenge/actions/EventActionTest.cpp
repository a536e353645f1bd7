/*
 * Tests how scavenge actions wait, repeat, chain and react to bad input. A test builds its actions
 * with Make, whose callback fills the fields, then invokes them and counts what a CountingAction
 * did, either in the call itself or after stepped frames. Time comes from the engine's clock and
 * chance from a ScriptedRandom installed for a scope, so delays and draws have exact expected
 * results. Refusals are read from the log, by message and in places by how often it came.
 */
#include "scavenge/actions/ActionFixtures.h"

#include "core/hubs/IActorBrain.h"
#include "platform/input/InputMapper.h"
#include "platform/input/InputPlayer.h"
#include "platform/input/PadRumble.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "scavenge/actions/CompositeActions.h"
#include "scavenge/actions/MiscActions.h"
#include "scavenge/actions/RepeatAction.h"
#include "scavenge/actions/TransformActions.h"
#include "scavenge/actor/ActorBrain.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace quelvar;
using quelvar::platform::LogLevel;
using quelvar::testing::CountingAction;

namespace {

struct EventActionTest : quelvar::testing::ActionTest {};

FloatOptionalRange RangeOf(float min, float max) {
    FloatOptionalRange range;
    range.FloatType = FloatType::Range;
    range.UseRange = true;
    range.RangeValue = Range(min, max);
    return range;
}

TEST_F(EventActionTest, DelaysActInTheCallOrAfterTheFramesTheyCount) {
    struct Case {
        const char* name;
        FloatOptionalRange delay;
        bool unscaled;
        double timeScale;
        int actsInCall;
        int framesUntilAct; // -1: not within ten frames
    };
    const Case cases[] = {
        {"no delay", FloatOptionalRange::FromValue(0), false, 1, 1, 0},
        {"negative", FloatOptionalRange::FromValue(-1), false, 1, 1, 0},
        // The calling frame's 1/60 s counts: 0.0233, 0.0067, -0.01, act.
        {"0.04 s at 60 fps", FloatOptionalRange::FromValue(0.04f), false, 1, 0, 3},
        {"paused game time", FloatOptionalRange::FromValue(0.04f), false, 0, 0, -1},
        {"paused, real time", FloatOptionalRange::FromValue(0.04f), true, 0, 0, 3},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        engine.Clock().SetTimeScale(entry.timeScale);
        // The scale is set first and a frame is stepped after it, because the calling frame's own
        // time counts towards the delay. At a scale of 0 that frame adds no game time, yet the
        // unscaled row still gets its 1/60 s.
        engine.Step(FRAME_60);
        auto& action = Make<CountingAction>(entry.name, [&](CountingAction& made) {
            made.NewDelay = entry.delay;
            made.DelayUseUnscaledTime = entry.unscaled;
        });
        action.ForceInvoke();
        EXPECT_EQ(action.Acts, entry.actsInCall);
        int frames = 0;
        // An act inside the call skips the loop and leaves frames at 0, as the first two rows
        // expect. Ten frames without an act also end it, and the conditional below turns that into
        // -1.
        while (action.Acts == 0 && frames < 10) {
            engine.Step(FRAME_60);
            ++frames;
        }
        EXPECT_EQ(action.Acts == 0 ? -1 : frames, entry.framesUntilAct);
    }
}

TEST_F(EventActionTest, ARandomDelayIsDrawnAgainWhenItsFirstDrawIsPositive) {
    struct Case {
        std::initializer_list<double> draws;
        bool actsInCall;
    };
    // A first draw of -0.5 or 0 is not positive and acts at once, without a second draw. After 0.5
    // the delay is drawn again: -0.2 acts in the call, 0.3 leaves the action waiting.
    const Case cases[] = {{{-0.5}, true}, {{0.0}, true}, {{0.5, -0.2}, true}, {{0.5, 0.3}, false}};
    for (const auto& entry : cases) {
        platform::ScriptedRandom draws(entry.draws);
        platform::ScopedRandomSource scoped(draws);
        auto& action =
            Make<CountingAction>("Ranged", [](CountingAction& made) { made.NewDelay = RangeOf(-1, 1); });
        action.ForceInvoke();
        EXPECT_EQ(action.Acts == 1, entry.actsInCall);
        // An empty script proves that the rows starting with 0.5 really took their second draw.
        EXPECT_EQ(draws.Remaining(), 0u);
    }
}

TEST_F(EventActionTest, AOneTimeActionInvokedAgainWhileItWaitsActsOnceWhenItsDelayEnds) {
    auto& action = Make<CountingAction>("Once", [](CountingAction& made) {
        made.OneTime = true;
        made.NewDelay = FloatOptionalRange::FromValue(0.05f);
    });
    action.ForceInvoke();
    // This call comes while the first is still waiting and must not start a wait of its own, or
    // the count would reach 2.
    action.ForceInvoke();
    EXPECT_TRUE(action.Called());
    Frames(10);
    EXPECT_EQ(action.Acts, 1);
    action.ForceInvoke();
    Frames(10);
    EXPECT_EQ(action.Acts, 1);
}

TEST_F(EventActionTest, APendingActDiesWithItsObject) {
    auto& action = Make<CountingAction>(
        "Doomed", [](CountingAction& made) { made.NewDelay = FloatOptionalRange::FromValue(0.05f); });
    action.ForceInvoke();
    // Switching the object off drops the waiting act, and switching it on again does not bring it
    // back. Ten frames are otherwise enough for a delay of 0.05 s.
    action.Object().SetActive(false);
    action.Object().SetActive(true);
    Frames(10);
    EXPECT_EQ(action.Acts, 0);
}

TEST_F(EventActionTest, LegacyFieldsBecomeConstantsOnceAndTurnToNaN) {
    auto& repeat = Make<RepeatAction>("Legacy", [](RepeatAction& made) {
        made.Interval = 0.25f;
        made.Duration = INFINITY;
        made.DelayStop = -1;
        // NaN marks a legacy field as already moved. Delay starts with that mark, so loading must
        // leave the 2 in NewDelay alone, while infinity and -1 are ordinary values to carry over.
        made.Delay = EventAction::NOT_A_NUMBER;
        made.NewDelay = FloatOptionalRange::FromValue(2);
    });
    repeat.OnAfterLoad();
    EXPECT_FLOAT_EQ(repeat.NewInterval.Evaluate(), 0.25f);
    EXPECT_TRUE(std::isinf(repeat.NewDuration.Evaluate()));
    EXPECT_FLOAT_EQ(repeat.NewDelayStop.Evaluate(), -1);
    // An already migrated field keeps its authored replacement.
    EXPECT_FLOAT_EQ(repeat.NewDelay.Evaluate(), 2);
    EXPECT_TRUE(std::isnan(repeat.Interval) && std::isnan(repeat.Duration) && std::isnan(repeat.DelayStop));
}

TEST_F(EventActionTest, ARepeatWithoutDurationRunsEveryFrameFromTheCallUntilStopped) {
    auto& counter = Make<CountingAction>("Counter");
    auto& repeat = Make<RepeatAction>("Repeat", [&](RepeatAction& made) {
        made.NewDuration = FloatOptionalRange::FromValue(-1);
        made.NewInterval = FloatOptionalRange::FromValue(0);
        // The repeat lists itself before the counter, so the counter advances only if the refused
        // entry does not end the repetition.
        made.Actions = {&made, &counter};
    });
    repeat.ForceInvoke();
    EXPECT_EQ(counter.Acts, 1);
    Frames(3);
    EXPECT_EQ(counter.Acts, 4);
    // Listing itself is reported at every repetition; the other entries still run.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "RepeatAction set to repeat itself. Circular reference."));
    repeat.InvokeStop(nullptr);
    Frames(3);
    EXPECT_EQ(counter.Acts, 4);
}

TEST_F(EventActionTest, ASecondActRestartsTheRepetitions) {
    auto& counter = Make<CountingAction>("Counter");
    auto& repeat = Make<RepeatAction>("Repeat", [&](RepeatAction& made) {
        made.NewDuration = FloatOptionalRange::FromValue(0.09f);
        made.NewInterval = FloatOptionalRange::FromValue(0);
        made.Actions = {&counter};
    });
    repeat.ForceInvoke();
    Frames(2);
    EXPECT_EQ(counter.Acts, 3);
    // Three of the five acts that fit into 0.09 s are done. The second act drops the two still due
    // and begins a new run of five, so the total is 3 + 5 = 8; two runs side by side would give
    // 10.
    repeat.ForceInvoke();
    Frames(20);
    // Five more: at 0, 0.02, 0.04, 0.06 and 0.08 s after the second act.
    EXPECT_EQ(counter.Acts, 8);
}

TEST_F(EventActionTest, ActionsThatInvokeEachOtherInACircleStopWithAnErrorInsteadOfOverflowing) {
    auto& first = Make<InvokeActionsAction>("First");
    auto& second = Make<InvokeActionsAction>("Second");
    auto& counter = Make<CountingAction>("Counter");
    // The lists are filled once both actions exist, since each needs the other's address. First
    // invokes Second, Second tries First again and is refused with the one error, then control
    // returns to First, which goes on to the counter.
    first.Actions = {&second, &counter};
    second.Actions = {&first};
    first.ForceInvoke();
    EXPECT_EQ(counter.Acts, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "on 'First'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Circular reference"));
}

TEST_F(EventActionTest, CompositeActionsDrawAndUseUpTheirLists) {
    auto& a = Make<CountingAction>("A");
    auto& b = Make<CountingAction>("B");
    {
        // Chance 0 acts only on a draw of exactly 0.
        platform::ScriptedRandom draws({0.001, 0.0});
        platform::ScopedRandomSource scoped(draws);
        auto& chance = Make<InvokeActionsAction>("Chance", [&](InvokeActionsAction& made) {
            made.Chance = 0;
            made.Actions = {&a};
        });
        // 0.001 is above the chance of 0 and does nothing; the draw of exactly 0 acts. The inner
        // block ends this random source before the next one is installed.
        chance.ForceInvoke();
        chance.ForceInvoke();
        EXPECT_EQ(a.Acts, 1);
    }
    platform::ScriptedRandom draws({1});
    platform::ScopedRandomSource scoped(draws);
    auto& random = Make<InvokeRandomActionAction>("Random", [&](InvokeRandomActionAction& made) {
        made.Actions = {&a, &b};
        made.PickRandom = true;
        made.RemoveAfterUse = true;
    });
    random.ForceInvoke();
    EXPECT_EQ(b.Acts, 1);
    // The draw of 1 picked and removed the second entry. Without random picking the first one left
    // is taken, which was already counted once in the block above, hence 2.
    random.PickRandom = false;
    random.ForceInvoke();
    EXPECT_EQ(a.Acts, 2);
    random.ForceInvoke();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No actions defined."));
}

TEST_F(EventActionTest, DebugLinesKeepTheirSeparatorsForMissingParts) {
    auto& brain = Make<ActorBrain>("Captain");
    auto& debug = Make<DebugAction>("Debug", [](DebugAction& made) {
        made.Message = "hello";
        made.DebugMessageType = DebugMessageType::Warning;
    });
    const EventActionArgs args(nullptr, &brain);
    debug.Invoke(args);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "hello : Captain : "));
    debug.DebugMessageType = static_cast<DebugMessageType>(7);
    // The warning logged above would still be found, so the log is emptied before the check that a
    // type without a log level writes nothing.
    log.Clear();
    debug.Invoke(args);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(EventActionTest, VibrationStartsOnlyAboveTheStrongestRunningMotor) {
    platform::InputMapper mapper(platform::InputConfiguration{});
    mapper.Players().emplace_back(0, "Player0");
    const int pad = mapper.ConnectJoystick({});
    mapper.Players().back().joystickIds = {pad};
    auto& rumble = platform::PadRumble::Instance();
    rumble.Connected(pad, true);
    rumble.NoteActivity(pad);
    std::vector<float> started;
    rumble.SetOutput([&](int, float speed, float) { started.push_back(speed); });

    platform::InputPlayer player(0, "Player0");
    auto& brain = Make<ActorBrain>("Captain");
    auto& vibrate = Make<VibrateAction>("Vibrate", [](VibrateAction& made) {
        made.VibrationSetting = {0.5f, 1};
    });
    // This direct start is the 0.8 recorded in started. The action's 0.5 stays below it and is not
    // passed on, while the later 0.9 exceeds it and is.
    rumble.SetVibration(pad, 0.8f, 10);
    vibrate.Invoke(EventActionArgs(nullptr, &brain));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "VibrateAction args.Actor.Player is null"));
    brain.SetPlayer(&player);
    vibrate.Invoke(EventActionArgs(nullptr, &brain));
    vibrate.VibrationSetting.MotorSpeed = 0.9f;
    vibrate.Invoke(EventActionArgs(nullptr, &brain));
    EXPECT_EQ(started, (std::vector<float>{0.8f, 0.9f}));
    vibrate.Invoke(nullptr);
    vibrate.Invoke(EventActionArgs());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "VibrateAction args are null"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "VibrateAction args.Actor is null"));
    // PadRumble is a shared instance and the callback refers to the local vector, so it has to be
    // taken out before the vector goes.
    rumble.SetOutput({});
    rumble.Disconnected(pad);
}

TEST_F(EventActionTest, RandomTransformsMapTheAuthoredAxesOntoTheFloorAndHeight) {
    platform::ScriptedRandom draws({2, 3, 4, 5, 0.75, 0.25, 0.6});
    platform::ScopedRandomSource scoped(draws);
    auto& position = Make<SetRandomLocalPositionAction>(
        "Position", [](auto& made) { made.useX = made.useY = made.useZ = true; });
    position.ForceInvoke();
    // The draws 2, 3 and 4 arrive as 2, 4, 3: the second one ends up in the third component and
    // the third one in the second.
    EXPECT_EQ(position.Object().Transform().LocalPosition, (platform::Vector3{2, 4, 3}));
    auto& scale = Make<SetRandomScaleAction>("Scale", [](auto& made) {
        made.useX = true;
        // Uniform scaling takes a single draw, so the 5 lands in both components.
        made.useUniform = true;
    });
    scale.ForceInvoke();
    EXPECT_EQ(scale.Object().Transform().LocalScale, (platform::Vector2{5, 5}));
    auto& flip =
        Make<SetRandomFlipAction>("Flip", [](auto& made) { made.flipX = made.flipY = made.flipZ = true; });
    flip.Test();
    const auto& turned = flip.Object().Transform();
    EXPECT_TRUE(turned.MirrorY);
    EXPECT_FALSE(turned.MirrorX);
    EXPECT_FLOAT_EQ(std::abs(turned.Angle()), 180);
}

} // namespace
