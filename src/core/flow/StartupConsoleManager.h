#pragma once

#include "core/events/GenericEvent.h"
#include "platform/input/InputPlayer.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace quelvar {

// Opens the save store for the local user on its first update, which loads
// "settings" and "GlobalGameData", then starts the localisation library.
class StartupConsoleManager : public platform::Component {
public:
    static constexpr int NOT_LOGGED_CONSOLE_USER_ID = 0;
    static constexpr int LOCAL_CONSOLE_USER_ID = -1;

    // Wired in the scene.
    GenericEvent<> onStart;
    GenericEvent<> onStartOrFailed;
    GenericEvent<> onWait;
    GenericEvent<> onComplete;

protected:
    void Start() override;
    void Update() override;

private:
    platform::Routine CompleteInitialization();

    // Player 0, the first gamepad's player; taken at start.
    const platform::InputPlayer* _inputPlayer = nullptr;
    // Never cleared: the store opens once per instance.
    bool _isLoading = false;
};

} // namespace quelvar
