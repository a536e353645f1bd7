#pragma once

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace quelvar {

// Ends start-up: when the logo sequence ends, loads the common sprite
// atlases and makes the first transition, into "Menu" over "Opening".
class StartupLogoManager : public platform::Component {
public:
    // Bound to the end of the logo sequence; returns at once.
    void StartLoadingGame();

private:
    platform::Routine LoadGame();
};

} // namespace quelvar
