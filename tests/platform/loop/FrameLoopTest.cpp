/*
 * Checks how the frame loop deals with failing hooks, steps it must refuse, and the clock. The
 * tests on the fixture use its engine, log and hook list, and run frames by calling Step with a
 * length in seconds. The clock test builds a new Engine for each row, so that times, frame counts
 * and fixed steps start afresh.
 */
#include "platform/scene/EngineTest.h"
#include "platform/scene/HookRecorder.h"

#include "platform/errors/EngineException.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>
#include <vector>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;

namespace {

using FrameLoopTest = EngineTest;

struct Faulty : Component {
protected:
    void Awake() override { throw std::runtime_error("no wiring"); }
    void Update() override { throw std::runtime_error("broken gear"); }
};

struct StepCounter : Component {
    int FixedSteps = 0;

protected:
    void FixedUpdate() override { ++FixedSteps; }
};

TEST_F(FrameLoopTest, HookExceptionIsLoggedWithItsContextAndTheLoopGoesOn) {
    Scene& scene = LoadNow("Main");
    scene.CreateObject("Gearbox").AddComponent<Faulty>();
    scene.CreateObject("Healthy").AddComponent<HookRecorder>(hooks, "healthy");
    for (int frame = 0; frame < 3; ++frame)
        engine.Step(FRAME_SECONDS);

    EXPECT_THAT(hooks, ElementsAre("healthy:Awake", "healthy:OnEnable", "healthy:Start", "healthy:Update",
                                   "healthy:Update", "healthy:Update"));
    const auto errors = log.Texts(LogLevel::Error);
    // One error from Awake and one from Update in each of three frames make four, so a throwing
    // Awake does not keep the component from being updated, and repeated errors are not merged.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], ::testing::MatchesRegex("Exception in Awake of .*Faulty on 'Gearbox': no wiring"));
    EXPECT_THAT(errors[1],
                ::testing::MatchesRegex("Exception in Update of .*Faulty on 'Gearbox': broken gear"));
}

TEST_F(FrameLoopTest, StepRefusesBadDeltasAndReentry) {
    const auto frames = engine.Clock().FrameCount();
    EXPECT_THROW(engine.Step(-0.01), EngineException);
    // NaN compares false with everything, so a plain test for a negative delta would let it
    // through.
    EXPECT_THROW(engine.Step(std::numeric_limits<double>::quiet_NaN()), EngineException);
    EXPECT_THROW(engine.Clock().SetTimeScale(-1), EngineException);
    EXPECT_EQ(engine.Clock().FrameCount(), frames);

    auto& recorder = LoadNow("Main").CreateObject("Nested").AddComponent<HookRecorder>(hooks, "nested");
    // The inner Step throws inside a hook, so its refusal ends in the log like any other hook
    // failure and the outer Step returns normally.
    recorder.OnUpdate = [this](HookRecorder&) { engine.Step(FRAME_SECONDS); };
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The frame loop cannot step inside a frame"));
}

TEST(FrameLoop, TimeFollowsTheScaleRealTimeDoesNot) {
    struct Case {
        double Scale;
        std::vector<double> Deltas;
        double GameTime;
        double RealTime;
        int FixedSteps;
    };
    // Game time is the sum of the deltas times the scale: 3 * 0.05 * 2 = 0.3, which makes 15 fixed
    // steps of 0.02. In the last row 0.03 gives one step and leaves 0.01; the two deltas of 0.005
    // fill that up to a second step, so the remainder must carry over between frames.
    const Case cases[] = {
        {1, {0.02, 0.02, 0.02, 0.02, 0.02}, 0.1, 0.1, 5},
        {0, {0.02, 0.02, 0.02, 0.02, 0.02}, 0, 0.1, 0},
        {2, {0.05, 0.05, 0.05}, 0.3, 0.15, 15},
        {1, {0.03, 0.005, 0.005}, 0.04, 0.04, 2},
    };
    for (const auto& c : cases) {
        Engine engine;
        engine.Scenes().RegisterScene("Main", [](Scene&) {});
        engine.Scenes().LoadScene("Main");
        // The requested scene is loaded by a frame of no length, so no time passes and no fixed
        // step is owed before the counter exists. This frame is the extra 1 in the frame count
        // checked below.
        engine.Clock().SetTimeScale(0);
        engine.Step(0);
        auto& counter =
            engine.Scenes().FindScene("Main")->CreateObject("Counter").AddComponent<StepCounter>();
        engine.Clock().SetTimeScale(c.Scale);
        for (double delta : c.Deltas)
            engine.Step(delta);

        const Time& time = engine.Clock();
        EXPECT_NEAR(time.GameTime(), c.GameTime, 1e-9) << "scale " << c.Scale;
        EXPECT_NEAR(time.RealTime(), c.RealTime, 1e-9) << "scale " << c.Scale;
        EXPECT_NEAR(time.DeltaTime(), c.Deltas.back() * c.Scale, 1e-12);
        EXPECT_EQ(time.FrameCount(), static_cast<std::int64_t>(c.Deltas.size()) + 1);
        EXPECT_EQ(counter.FixedSteps, c.FixedSteps) << "scale " << c.Scale;
    }
}

} // namespace
