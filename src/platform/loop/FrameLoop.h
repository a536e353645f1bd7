#pragma once

namespace quelvar::platform {

class ComponentLifecycle;
class PhysicsWorld;
class RoutineScheduler;
class SceneManager;
class Time;

// Runs one frame per Step, in this order: actions other threads queued for the
// main thread; the scene loads and unloads asked
// for earlier; Start of components enabled since the last frame; each physics
// step due (FixedUpdate, the physics world's step, then routines waiting for it); Update; routines;
// end-of-frame routines; deferred destruction. Nothing thrown escapes it.
class FrameLoop {
public:
    FrameLoop(Time& time, SceneManager& scenes, ComponentLifecycle& lifecycle, RoutineScheduler& routines,
              PhysicsWorld& physics);

    // Throws EngineException, running nothing, for a negative or non-finite
    // delta or when called inside a frame.
    void Step(double realDeltaSeconds);

private:
    void RunFrame();

    Time& _time;
    SceneManager& _scenes;
    ComponentLifecycle& _lifecycle;
    RoutineScheduler& _routines;
    PhysicsWorld& _physics;
    bool _stepping = false;
};

} // namespace quelvar::platform
