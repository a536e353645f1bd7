/*
 * Drives one frame: Step refuses nested calls, opens the frame on the clock and runs the phases
 * through RunFrame, logging what escapes them.
 */
#include "platform/loop/FrameLoop.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentLifecycle.h"
#include "platform/scene/SceneManager.h"
#include "platform/threading/MainThread.h"

namespace quelvar::platform {

FrameLoop::FrameLoop(Time& time, SceneManager& scenes, ComponentLifecycle& lifecycle,
                     RoutineScheduler& routines, PhysicsWorld& physics)
    : _time(time), _scenes(scenes), _lifecycle(lifecycle), _routines(routines), _physics(physics) {}

void FrameLoop::Step(double realDeltaSeconds) {
    if (_stepping) throw EngineException("The frame loop cannot step inside a frame");
    // Runs before _stepping is set and outside the try, so a refused delta reaches the caller and
    // leaves the loop ready for another Step.
    _time.BeginFrame(realDeltaSeconds);
    _stepping = true;
    // Hooks, routines and handlers catch their own errors; this only keeps
    // anything else from leaving the loop.
    try {
        RunFrame();
    } catch (...) {
        Log::Error("Exception in frame {0}: {1}", _time.FrameCount(), MessageOf(std::current_exception()));
    }
    // Reached after a caught error too, so the next Step is not refused; the phases after the
    // throw are skipped for this frame.
    _stepping = false;
}

void FrameLoop::RunFrame() {
    main_thread::RunPending();
    _scenes.RunPendingOperations();
    _lifecycle.RunStarts();
    // May run several times or not at all in a frame; each pass finishes hooks, physics and
    // routines before the next step begins.
    while (_time.TryBeginFixedStep()) {
        _lifecycle.RunFixedUpdates();
        _physics.Step(static_cast<float>(Time::FIXED_STEP_SECONDS));
        _routines.RunPhysicsStep();
    }
    _lifecycle.RunUpdates();
    _routines.RunFrame();
    _routines.RunEndOfFrame();
    _lifecycle.RunDestruction();
}

} // namespace quelvar::platform
