#pragma once

#include "platform/loop/FrameLoop.h"
#include "platform/loop/RoutineScheduler.h"
#include "platform/loop/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ComponentLifecycle.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRegistry.h"

namespace quelvar::platform {

// The engine of the process: time, routines, scenes, templates and the frame
// loop. Only one lives at a time (a second throws EngineException); tests make
// a fresh one each. Its end tears down every scene, hooks included, and stops
// every routine.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws EngineException when none is running.
    static Engine& Current();

    Time& Clock() { return _time; }
    RoutineScheduler& Routines() { return _routines; }
    SceneManager& Scenes() { return _scenes; }
    TemplateRegistry& Templates() { return _templates; }
    PhysicsWorld& Physics() { return _physics; }

    void Step(double realDeltaSeconds) { _loop.Step(realDeltaSeconds); }

private:
    inline static Engine* _current = nullptr;

    Time _time;
    PhysicsWorld _physics;
    RoutineScheduler _routines;
    ComponentLifecycle _lifecycle;
    SceneManager _scenes;
    TemplateRegistry _templates;
    FrameLoop _loop;
};

} // namespace quelvar::platform
