#pragma once

#include "platform/input/IInput.h"

#include <memory>
#include <vector>

struct _SDL_GameController;

namespace quelvar::platform {

class SdlSystem;

// Keyboard, mouse, game controller and window events from SDL; controllers added and removed
// while running join and leave the current input map. Touches arrive as SDL's mouse events, so
// a finger and the left mouse button both drive the pointer; the pointer is in reference coordinates once an
// SdlRenderer has set up the window.
class SdlInput : public IInput {
public:
    // Throws EngineException when SDL cannot start.
    SdlInput();
    ~SdlInput() override;

protected:
    void CollectEvents() override;

private:
    struct OpenController {
        _SDL_GameController* Controller = nullptr;
        int InstanceId = 0;
        // The input map's joystick id; -1 without a map.
        int MapperId = -1;
    };

    void Open(int deviceIndex);
    void Close(int instanceId);
    // The input map's joystick id of an open controller; -1 for one without a map or not open.
    int MapperIdOf(int instanceId) const;
    void NoteActivity(int instanceId);

    std::shared_ptr<SdlSystem> _system;
    bool _controllers = false;
    std::vector<OpenController> _openControllers;
};

} // namespace quelvar::platform
