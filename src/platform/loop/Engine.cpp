#include "platform/loop/Engine.h"

#include "platform/errors/EngineException.h"
#include "platform/threading/MainThread.h"

namespace quelvar::platform {

// The scene manager refuses to exist twice, so a second engine fails before
// it could replace the first.
Engine::Engine()
    : _routines(_time), _lifecycle(_routines), _scenes(_lifecycle), _templates(_lifecycle),
      _loop(_time, _scenes, _lifecycle, _routines, _physics) {
    _current = this;
    main_thread::MarkCurrentThread();
}

Engine::~Engine() {
    _scenes.UnloadAll();
    _routines.StopAll();
    main_thread::DropPending();
    _current = nullptr;
}

Engine& Engine::Current() {
    if (!_current) throw EngineException("No engine is running");
    return *_current;
}

} // namespace quelvar::platform
