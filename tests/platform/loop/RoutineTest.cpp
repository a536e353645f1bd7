/*
 * Checks when routines resume, end and fail, whether a component, a plain object or nobody owns
 * them. The coroutines at the top report through references to the tests' locals, and the tests
 * step the engine and compare. A started routine runs at once up to its first wait; after that,
 * Step resumes it at the point of the frame its wait names. The handle then tells whether it is
 * running, completed, failed or stopped.
 */
#include "platform/scene/EngineTest.h"

#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;

namespace {

using RoutineTest = EngineTest;

struct Runner : Component {};

// Notes the frame of every update and runs a one-off action in the first.
struct FrameMarker : Component {
    std::vector<std::string>* Marks = nullptr;
    std::function<void()> FirstUpdate;

protected:
    void Update() override {
        Marks->push_back("update " + std::to_string(Engine::Current().Clock().FrameCount()));
        // The member is emptied before the action is called, so the action runs once and already
        // finds the member empty.
        if (FirstUpdate) std::exchange(FirstUpdate, nullptr)();
    }
};

// Sets its flag when the routine frame holding it is freed.
struct FrameGuard {
    bool* Freed;
    ~FrameGuard() { *Freed = true; }
};

Routine SetAfterGameSeconds(double seconds, bool& done) {
    co_await WaitForSeconds(seconds);
    done = true;
}

Routine SetAfterRealSeconds(double seconds, bool& done) {
    co_await WaitForSecondsRealtime(seconds);
    done = true;
}

Routine TickForever(int& ticks, bool& freed) {
    // The guard lives in the coroutine frame, and the loop has no end of its own, so the flag
    // turns true just when the routine's frame is destroyed from outside.
    FrameGuard guard{&freed};
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

Routine WaitAFrame() {
    co_await NextFrame();
}

Routine MarkEveryWait(Component& owner, std::vector<std::string>& marks) {
    const Time& time = Engine::Current().Clock();
    auto mark = [&](const char* what) {
        marks.push_back(std::string(what) + " " + std::to_string(time.FrameCount()));
    };
    mark("started");
    co_await NextFrame();
    mark("next frame");
    co_await owner.StartRoutine(WaitAFrame());
    mark("child ended");
    co_await EndOfFrame();
    mark("end of frame");
    // Physics steps come before Update within a frame, so a wait begun at the end of frame 4
    // resumes in frame 5 ahead of its update.
    co_await NextPhysicsStep();
    mark("physics step");
    co_await WaitUntil([&time] { return time.FrameCount() >= 6; });
    mark("until");
    // Waiting zero seconds still gives up the rest of the frame: reached in frame 6, it goes on in
    // frame 7.
    co_await WaitForSeconds(0);
    mark("zero seconds");
}

Routine FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("no fuel");
}

// Starts the failing routine itself, so it awaits a routine that runs after it in the pass.
Routine CatchFailure(Runner& runner, RoutineHandle& failing, std::string& caught) {
    failing = runner.StartRoutine(FailAfterAFrame());
    try {
        // Awaiting a handle rethrows the exception that ended the awaited routine.
        co_await failing;
    } catch (const std::exception& error) {
        caught = error.what();
    }
}

// Catches nothing, so a failure of the awaited routine fails this one as well and leaves the flag
// false.
Routine AwaitThenSet(RoutineHandle awaited, bool& resumed) {
    co_await awaited;
    resumed = true;
}

TEST_F(RoutineTest, GameSecondsStandStillWhilePausedRealSecondsDoNot) {
    auto& runner = LoadNow("Main").CreateObject("Runner").AddComponent<Runner>();
    bool gameDone = false;
    bool realDone = false;
    runner.StartRoutine(SetAfterGameSeconds(1.0, gameDone));
    runner.StartRoutine(SetAfterRealSeconds(1.0, realDone));

    engine.Clock().SetTimeScale(0);
    // A frame is 0.02 seconds here, so 60 of them make 1.2 real seconds and, at scale 0, no game
    // time.
    for (int frame = 0; frame < 60; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(gameDone);

    // At double speed a frame adds 0.04 game seconds: 24 frames give 0.96, and the 25th reaches
    // the full second.
    engine.Clock().SetTimeScale(2);
    for (int frame = 0; frame < 24; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_FALSE(gameDone) << "0.96 of 1 game seconds";
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(gameDone);
}

TEST_F(RoutineTest, EachWaitResumesAtItsPointOfTheFrame) {
    std::vector<std::string> marks;
    auto& marker = LoadNow("Main").CreateObject("Marker").AddComponent<FrameMarker>();
    marker.Marks = &marks;
    // The routine starts inside the first Update and runs to its first wait before that call
    // returns, so its first mark directly follows that of the update.
    marker.FirstUpdate = [&] { marker.StartRoutine(MarkEveryWait(marker, marks)); };
    for (int frame = 0; frame < 6; ++frame)
        engine.Step(FRAME_SECONDS);
    // The child ends in the routine pass of frame 4; its awaiter goes on in that same pass.
    EXPECT_THAT(marks, ElementsAre("update 2", "started 2", "update 3", "next frame 3", "update 4",
                                   "child ended 4", "end of frame 4", "physics step 5", "update 5",
                                   "update 6", "until 6", "update 7", "zero seconds 7"));
}

TEST_F(RoutineTest, RoutineEndsWithItsComponentButNotWhenDisabled) {
    struct Case {
        const char* Name;
        std::function<void(Runner&)> End;
        bool Ends;
    };
    // Deactivating the object or its parent stops the routine just as destroying does; disabling
    // the component alone lets it run on.
    const Case cases[] = {
        {"object destroyed", [](Runner& runner) { Destroy(runner.Object()); }, true},
        {"component destroyed", [](Runner& runner) { Destroy(runner); }, true},
        {"object deactivated", [](Runner& runner) { runner.Object().SetActive(false); }, true},
        {"parent deactivated", [](Runner& runner) { runner.Object().Parent()->SetActive(false); }, true},
        {"component disabled", [](Runner& runner) { runner.SetEnabled(false); }, false},
    };
    Scene& scene = LoadNow("Main");
    for (const auto& c : cases) {
        // The runner sits below a holder so that the parent case has something to switch off.
        auto& runner = scene.CreateObject("Holder").CreateChild("Runner").AddComponent<Runner>();
        int ticks = 0;
        bool freed = false;
        RoutineHandle routine = runner.StartRoutine(TickForever(ticks, freed));
        engine.Step(FRAME_SECONDS);
        c.End(runner);
        engine.Step(FRAME_SECONDS);
        // Counted one frame after the ending action, so a tick within that frame would not matter;
        // the test is whether the next frame adds another.
        const int ticksAfterEnd = ticks;
        engine.Step(FRAME_SECONDS);
        EXPECT_EQ(ticks > ticksAfterEnd, !c.Ends) << c.Name;
        EXPECT_EQ(freed, c.Ends) << c.Name;
        EXPECT_EQ(routine.Status(), c.Ends ? RoutineStatus::Stopped : RoutineStatus::Running) << c.Name;
        // In the disabled case the routine is still running and writes to locals of this pass, so
        // it must be stopped before they go out of scope. For the other cases it is stopped
        // already.
        engine.Routines().Stop(routine);
    }
}

TEST_F(RoutineTest, RoutineOfAPlainOwnerEndsWhenTheOwnerIsGone) {
    auto owner = std::make_unique<Trackable>();
    int ticks = 0;
    bool freed = false;
    RoutineHandle routine = engine.Routines().Start(TickForever(ticks, freed), *owner, "audio service");
    owner.reset();
    engine.Step(FRAME_SECONDS);
    // The one tick comes from Start, which ran the routine up to its first wait; the step after
    // the owner's end adds none.
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(freed);
    EXPECT_EQ(routine.Status(), RoutineStatus::Stopped);
}

TEST_F(RoutineTest, InactiveObjectStartsNoRoutine) {
    SceneObject& object = LoadNow("Main").CreateObject("Asleep");
    auto& runner = object.AddComponent<Runner>();
    object.SetActive(false);
    int ticks = 0;
    bool freed = false;
    // Creating the coroutine does not run its body, so a refused start leaves the tick count at 0.
    // The refusal shows as an empty handle and a logged error, not as an exception.
    RoutineHandle routine = runner.StartRoutine(TickForever(ticks, freed));
    EXPECT_FALSE(routine);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Routine couldn't be started because the object 'Asleep' is inactive"));
}

TEST_F(RoutineTest, AwaiterReceivesTheErrorWhichIsLoggedOnce) {
    auto& runner = LoadNow("Main").CreateObject("Pump").AddComponent<Runner>();
    std::string caught;
    RoutineHandle failing;
    RoutineHandle catching = runner.StartRoutine(CatchFailure(runner, failing, caught));
    bool resumed = false;
    // The handle is already filled in here, because the routine started above ran at once and
    // stored it before its first wait.
    RoutineHandle passingOn = runner.StartRoutine(AwaitThenSet(failing, resumed));
    engine.Step(FRAME_SECONDS);

    EXPECT_EQ(caught, "no fuel") << "resumed in the frame the awaited routine failed";
    EXPECT_EQ(catching.Status(), RoutineStatus::Completed);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(passingOn.Status(), RoutineStatus::Failed);
    EXPECT_EQ(failing.Status(), RoutineStatus::Failed);
    // Two routines received the error and one of them failed with it, yet the log has a single
    // line, for the routine that threw.
    EXPECT_THAT(log.Texts(LogLevel::Error),
                ElementsAre(::testing::MatchesRegex("Routine of .*Runner on 'Pump' failed: no fuel")));
}

TEST_F(RoutineTest, AwaiterOfAStoppedRoutineNeverGoesOn) {
    auto& runner = LoadNow("Main").CreateObject("Hunt").AddComponent<Runner>();
    int ticks = 0;
    bool freed = false;
    bool resumed = false;
    RoutineHandle hunt = runner.StartRoutine(TickForever(ticks, freed));
    RoutineHandle flow = runner.StartRoutine(AwaitThenSet(hunt, resumed));
    runner.StopRoutine(hunt);
    for (int frame = 0; frame < 3; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_EQ(hunt.Status(), RoutineStatus::Stopped);
    EXPECT_FALSE(resumed);
    // A stopped routine has neither a result nor an error to pass on, so its awaiter is not
    // resumed and still counts as running.
    EXPECT_TRUE(flow.IsRunning());
}

TEST_F(RoutineTest, ThrowingConditionEndsTheRoutine) {
    bool resumed = false;
    int checks = 0;
    auto condition = [&checks]() -> bool {
        // The first check answers false, so the routine really has to wait; the exception comes
        // with the second check.
        if (++checks > 1) throw std::runtime_error("sensor gone");
        return false;
    };
    // Captures nothing on purpose: a coroutine does not keep its lambda object alive, whereas
    // parameters are stored in its frame. The condition is taken by value for the same reason.
    auto waitOn = [](std::function<bool()> until, bool& resumed) -> Routine {
        co_await WaitUntil(std::move(until));
        resumed = true;
    };
    // Started without an owner, so the logged message names none.
    RoutineHandle routine = engine.Routines().Start(waitOn(condition, resumed));
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(routine.Status(), RoutineStatus::Failed);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine failed: sensor gone"));
}

TEST_F(RoutineTest, UnownedRoutineAwaitsASceneLoad) {
    auto& scenes = engine.Scenes();
    scenes.RegisterScene("Menu", [](Scene&) {});
    auto loadMenu = [](SceneManager& scenes, bool& loaded) -> Routine {
        co_await scenes.LoadScene("Menu");
        loaded = scenes.FindScene("Menu") != nullptr;
    };
    bool loaded = false;
    RoutineHandle routine = engine.Routines().Start(loadMenu(scenes, loaded));
    // The load is not done within the call; the routine waits until the Step below carries it out.
    EXPECT_TRUE(routine.IsRunning());
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(routine.Status(), RoutineStatus::Completed);
}

} // namespace
