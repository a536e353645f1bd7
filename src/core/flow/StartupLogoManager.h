#pragma once

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace quelvar {

class IBoolFlag;

// Ends start-up: when the logo sequence ends, loads the common sprite
// atlases and makes the first transition, into "Menu" over "Opening".
class StartupLogoManager : public platform::Component {
public:
    // The cross-scene flag the menu reads to tell its first visit after start-up.
    explicit StartupLogoManager(IBoolFlag* fromStartup) : _fromStartup(fromStartup) {}

    // Bound to the end of the logo sequence; returns at once.
    void StartLoadingGame();

protected:
    void Awake() override;

private:
    platform::Routine LoadGame();

    IBoolFlag* _fromStartup;
};

} // namespace quelvar
